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
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<wxString> Errors() const { return TextsOf(Message::Error); }
    std::vector<wxString> Infos() const { return TextsOf(Message::Info); }
    void Clear() { messages.clear(); }

    std::vector<Message> messages;
    std::deque<bool> answers;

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
