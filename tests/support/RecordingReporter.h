/*
 * Stands in for the user in tests: calls made through IReporter append their text to one list in
 * call order, and questions take their replies from queues the test fills beforehand. Yes/no
 * replies and button choices wait in separate queues, each used up from the front.
 */
#pragma once

#include "base/Reporter.h"
#include "support/WxStringPrint.h"

#include <deque>
#include <string>
#include <vector>

// Records what the core would have shown the user; answers questions from a queue.
class CRecordingReporter : public IReporter
{
public:
    struct Message
    {
        enum Kind { Info, Error, Question } kind;
        wxString text;
    };

    void ShowInfo(const wxString& text) override { messages.push_back({Message::Info, text}); }
    void ShowError(const wxString& text) override { messages.push_back({Message::Error, text}); }
    bool AskYesNo(const wxString& text) override
    {
        messages.push_back({Message::Question, text});
        // With no reply queued the answer is No; the question has already been recorded by then.
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    int Choose(const wxString& text, const std::vector<wxString>& buttons, int preferred) override
    {
        // Recorded as a Question, like AskYesNo; the buttons and the preferred index are not kept.
        messages.push_back({Message::Question, text});
        if (choices.empty())
            return -1;
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }

    std::vector<wxString> Errors() const { return TextsOf(Message::Error); }
    std::vector<wxString> Infos() const { return TextsOf(Message::Info); }
    // Forgets the recorded messages only: replies still queued stay for later questions.
    void Clear() { messages.clear(); }

    std::vector<Message> messages;
    std::deque<bool> answers;
    std::deque<int> choices; // answers to Choose: the index of a button, -1 for none

private:
    std::vector<wxString> TextsOf(Message::Kind kind) const
    {
        std::vector<wxString> texts;
        for (const Message& m : messages)
            if (m.kind == kind)
                texts.push_back(m.text);
        return texts;
    }
};
