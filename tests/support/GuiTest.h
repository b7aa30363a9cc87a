#pragma once

// Every test that shows a modal dialog wraps the call in wxTEST_DIALOG. A dialog nobody
// expected fails the test and is cancelled instead of blocking the run.

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>

class CTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS CTestModalHook
#include <wx/testing.h>

class CTestModalHook : public wxTestingModalHook
{
public:
    CTestModalHook(const char* file = nullptr, int line = 0, const char* func = nullptr)
        : wxTestingModalHook(file, line, func)
    {
        ++ActiveCount();
    }
    ~CTestModalHook() override { --ActiveCount(); }

    static int& ActiveCount()
    {
        static int count = 0;
        return count;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        const int result = wxTestingModalHook::Enter(dialog);
        return result == wxID_NONE ? wxID_CANCEL : result;
    }
    void ReportFailure(const wxString& message) override { ADD_FAILURE() << message.utf8_string(); }
};

// Pumps pending events and idle processing a few times, as the main loop would.
void PumpEvents();
