#include "app/CommandLine.h"
#include "app/ui/Kolmexa4App.h"

#include <wx/filename.h>

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(Kolmexa4App);

namespace {

// The folder the program works from (the start-up enters it), found as the toolkit finds it
// once it runs; empty when the system does not say.
wxString ProgramFolder()
{
    char exe[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0)
        return wxString();
    return wxFileName(wxString(exe, *wxConvFileName, static_cast<size_t>(length))).GetPath(wxPATH_GET_VOLUME);
}

} // namespace

int main(int argc, char** argv)
{
    // Over a file-size limit a save or an export then fails with its error and a message, and
    // the safe write removes its temporary file, instead of the signal killing the program
    // with the order unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Answered before the toolkit starts: no display is needed, no window opens and the
    // settings are neither read nor written.
    const CommandLineAnswer answer = AnswerCommandLine(argc, argv, stdout, stderr);
    if (answer.ends)
        return answer.status;
    Kolmexa4App::CommandLine() = answer;
    // The order named on the command line is read while the toolkit and the windows start,
    // which takes about as long. Should this guess of the path differ from the one the
    // start-up settles on, the order is simply read again then.
    if (answer.jobFile)
    {
        const wxString folder = ProgramFolder();
        if (!folder.empty())
            Kolmexa4App::StartupRead().Start(StartupFilePath(wxString(answer.jobFile, wxConvLocal), folder));
    }
    return wxEntry(argc, argv);
}
