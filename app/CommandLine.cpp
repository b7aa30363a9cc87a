/*
 * Scans argv by hand so that help, version and a refused option are answered without the toolkit,
 * and otherwise hands back the single file argument with its index. A result with `ends` set
 * carries the exit status: 0 after an answer, 2 after a refusal. CurrentFolder and StartupFilePath
 * work apart from that scan: the first names the working folder, the second resolves a relative
 * path against a folder it is given.
 */
#include "app/CommandLine.h"

#include "base/AppInfo.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// Writes UTF-8 whatever the terminal's encoding is, and adds no line end, so callers supply their
// own.
void Print(std::FILE* stream, const wxString& text)
{
    std::fputs(text.utf8_str().data(), stream);
}

} // namespace

wxString ProgramUsage()
{
    return _("Uso: kolmexa4 [FILE.km4]\n"
             "     kolmexa4 --help\n"
             "     kolmexa4 --version\n"
             "\n"
             "  FILE.km4    la commessa da aprire all'avvio\n"
             "  --help      mostra questo aiuto ed esce\n"
             "  --version   mostra la versione del programma ed esce\n");
}

CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    CommandLineAnswer answer;
    int files = 0;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i)
    {
        const char* arg = argv[i];
        if (!optionsEnded)
        {
            if (std::strcmp(arg, "--") == 0)
            {
                optionsEnded = true;
                continue;
            }
            if (std::strcmp(arg, "--help") == 0)
            {
                // Options act in the order given: "--help --bad" prints the help with status 0,
                // while "--bad --help" is refused with status 2.
                Print(out, ProgramUsage());
                return {true, 0};
            }
            if (std::strcmp(arg, "--version") == 0)
            {
                Print(out, GetAppTitle() + wxS(" ") + GetProgramVersion() + wxS("\n"));
                return {true, 0};
            }
            // A lone "-" is a file name like any other.
            if (arg[0] == '-' && arg[1] != '\0')
            {
                Print(err, wxString::Format(_("kolmexa4: opzione sconosciuta '%s'"), wxString::FromUTF8(arg)) + wxS("\n"));
                Print(err, ProgramUsage());
                return {true, 2};
            }
        }
        // Counting goes on past the first file, so that "a.km4 b.km4" ends at 2 and is cleared
        // below.
        if (++files == 1)
        {
            // Points into argv instead of copying, so it is valid only as long as argv is.
            answer.jobFile = arg;
            answer.jobFileIndex = i;
        }
    }
    // More than one file is not a start-up file: the start-up opens a new order then.
    if (files != 1)
    {
        answer.jobFile = nullptr;
        answer.jobFileIndex = 0;
    }
    return answer;
}

wxString StartupFilePath(const wxString& argument, const wxString& startFolder)
{
    wxFileName file(argument);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG, startFolder);
    return file.GetFullPath();
}

wxString CurrentFolder()
{
    // Plain getcwd: this runs before the toolkit, and a folder deleted under the shell has no
    // name to give.
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size()))
    {
        // ERANGE means that the name did not fit. The buffer doubles from 4096 bytes, and the last
        // attempt is made with 2 MiB.
        if (errno != ERANGE || buffer.size() > (size_t(1) << 20))
            return wxString();
        buffer.resize(buffer.size() * 2);
    }
    return wxString(buffer.data(), *wxConvFileName);
}
