#include "app/CommandLine.h"
#include "app/ui/FontsAhead.h"
#include "app/ui/Kolmexa4App.h"

#include <csignal>
#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(Kolmexa4App);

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
    ReadFontsAhead();
    CommandLineAnswer& commandLine = Kolmexa4App::CommandLine();
    commandLine = answer;
    // Taken before the start-up enters the program's folder; the read-ahead and the start-up
    // both resolve the job file against it.
    commandLine.startFolder = CurrentFolder();
    // The order named on the command line is read while the toolkit and the windows start,
    // which takes about as long. Should the name's conversion here differ from the toolkit's,
    // the order is simply read again at start-up.
    if (answer.jobFile && !commandLine.startFolder.empty())
        Kolmexa4App::StartupRead().Start(
            StartupFilePath(wxString(answer.jobFile, wxConvLocal), commandLine.startFolder));
    return wxEntry(argc, argv);
}
