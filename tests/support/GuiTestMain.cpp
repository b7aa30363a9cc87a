#include "support/GuiTest.h"
#include "support/ScratchHome.h"

#include "app/ui/Kolmexa4App.h"
#include "base/AppInfo.h"
#include "catalogue/Catalogue.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <cstring>

namespace {

// Cancels, and fails the test for, any modal dialog shown outside wxTEST_DIALOG.
class CUnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (CTestModalHook::ActiveCount() > 0)
            return wxID_NONE;
        wxString what = dialog->GetTitle();
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
            what = box->GetMessage();
        ADD_FAILURE() << "Unexpected modal dialog: " << what.utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert in " << func.utf8_string() << ": " << cond.utf8_string()
                                          << " " << msg.utf8_string();
}

// The application as the GUI tests need it: settings in a scratch store, the demo
// catalogue open, Italian texts; each test makes the windows it needs.
class CTestApp : public Kolmexa4App
{
public:
    bool OnInit() override
    {
        SetVendorName(GetVendorName());
        SetAppName(GetAppTitle());
        wxConfigBase::Set(new wxFileConfig(GetAppTitle(), GetVendorName(), ScratchConfigPath()));
        LoadSettings();
        CreatePrinting();
        RegisterImageHandlers();
        CreatePictures();
        m_settings.LanguageID = 1;
        if (!::OpenCatalogue(m_db, KM4_DEMO_CATALOGUE, m_serviceText, m_reporter))
            return false;
        m_cataloguePath = KM4_DEMO_CATALOGUE;
        NewCommessa();
        return true;
    }
    int OnExit() override
    {
        ReleaseAll();
        delete wxConfigBase::Set(nullptr);
        return 0;
    }

    static wxString ScratchConfigPath() { return wxFileName::GetTempDir() + wxS("/km4gui-test-settings.conf"); }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(CTestApp);

void PumpEvents()
{
    for (int i = 0; i < 5; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does it to discover them) needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    const std::string scratch = MakeScratchHome("km4-guitest-home");
    if (!scratch.empty())
    {
        const char* home = scratch.c_str();
        setenv("HOME", home, 1);
        setenv("XDG_CONFIG_HOME", home, 1);
        setenv("TMPDIR", home, 1);
        // Recovery copies under the scratch home, never the user's.
        unsetenv("XDG_STATE_HOME");
        unsetenv("XDG_DATA_HOME");
    }

    if (!wxEntryStart(argc, argv))
        return 2;
    wxSetAssertHandler(FailOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    CUnexpectedDialogHook unexpected;
    unexpected.Register();
    if (!wxTheApp->CallOnInit())
        return 2;
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
