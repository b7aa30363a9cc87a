// The program's windows measured on screen (run under Xvfb): the application as the program
// sets it up, on the demo catalogue, with settings of its own in a temporary file.

#include "app/ui/Kolmexa4App.h"
#include "base/AppInfo.h"
#include "catalogue/Catalogue.h"

#include <benchmark/benchmark.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdio>

namespace
{

class CBenchApp : public Kolmexa4App
{
public:
    bool OnInit() override
    {
        SetAppName(GetAppTitle());
        // The user's own settings are neither read nor written.
        wxConfigBase::Set(new wxFileConfig(GetAppTitle(), wxString(), wxFileName::CreateTempFileName(wxS("km4bench"))));
        RegisterImageHandlers();
        CreatePictures();
        if (!::OpenCatalogue(m_db, KM4_DEMO_CATALOGUE, m_serviceText, m_reporter))
            return false;
        NewCommessa();
        m_commessa->Estrusore = EstrusoreNonSpecificato;
        return true;
    }
    int OnExit() override
    {
        ReleaseAll();
        delete wxConfigBase::Set(nullptr);
        return 0;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(CBenchApp);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "km4gui_bench needs a display (run it under xvfb-run)\n");
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (!wxTheApp->CallOnInit())
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
