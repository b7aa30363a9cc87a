#pragma once

// The options of the kolmexa4 program, read before anything else starts: "--help" and
// "--version" answer on the terminal and end the program, an unknown option is refused with
// the usage; neither opens a window nor touches the settings. Everything else (the job file
// to open) is left to the start-up.

#include <wx/string.h>

#include <cstdio>

// What the command line asks for; `status` is the exit status when the program ends here.
struct CommandLineAnswer
{
    bool ends = false;
    int status = 0;
    // The one argument that is not an option, as given: the job file, when it goes on. Null
    // without one, and with more than one (the start-up refuses those).
    const char* jobFile = nullptr;
    // Where that argument stands in argv (0 without one), so that the start-up can take it
    // as the toolkit converted it instead of reading the command line a second time.
    int jobFileIndex = 0;
    // The folder the program was started in, before the start-up enters its own: a relative
    // job file is where the user's shell sees it.
    wxString startFolder;
};

// Reads argv[1..]; "--" ends the options, so a job file whose name begins with "-" can
// still be given after it. Prints to `out` (help, version) or `err` (a refused option).
CommandLineAnswer AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// A job file argument as the program opens it: made absolute from the folder the program was
// started in (not the program's own, where it then works).
wxString StartupFilePath(const wxString& argument, const wxString& startFolder);

// The process's working folder as the system gives it, before anything changes it; empty
// when the system does not say.
wxString CurrentFolder();

// The usage text, translated where a catalogue is loaded.
wxString ProgramUsage();
