#pragma once

#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

// What one run of the km4 program gave: its exit status (-1 when it did not exit normally)
// and everything it wrote.
struct Km4Run
{
    int status = -1;
    std::string out;
    std::string err;
};

// One word for the shell, whatever it holds.
inline std::string ShellQuote(const std::string& s)
{
    std::string quoted = "'";
    for (char c : s)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Where km4 runs: the working folder and the home folder (its settings store), when given,
// and the largest file it may write, in the shell's `ulimit -f` blocks (0: no limit of ours).
struct Km4Place
{
    std::string folder;
    std::string home;
    int fileSizeBlocks = 0;
    std::string program = KM4_PROGRAM_DIR "/km4"; // a copy elsewhere finds its catalogue there
    std::string prefix = std::string();           // words before the program: variables, setpriv
};

// Runs km4 with `args`, the rest of a shell command line (words already quoted where they
// need it).
inline Km4Run RunKm4(const std::string& args, const Km4Place& place = {})
{
    CTempDir dir;
    const std::string out = dir.File(wxS("out.txt")).utf8_string();
    const std::string err = dir.File(wxS("err.txt")).utf8_string();
    std::string command;
    if (!place.folder.empty())
        command += "cd " + ShellQuote(place.folder) + " && ";
    if (place.fileSizeBlocks > 0)
        command += "ulimit -f " + std::to_string(place.fileSizeBlocks) + " && ";
    if (!place.home.empty())
        command += "HOME=" + ShellQuote(place.home) + " ";
    command += place.prefix + ShellQuote(place.program) + " " + args + " >" + ShellQuote(out) + " 2>" + ShellQuote(err);
    Km4Run run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFileBytes(out);
    run.err = ReadFileBytes(err);
    return run;
}

// The same with every argument one word.
inline Km4Run RunKm4(const std::vector<std::string>& args, const Km4Place& place = {})
{
    std::string line;
    for (const std::string& a : args)
        line += (line.empty() ? "" : " ") + ShellQuote(a);
    return RunKm4(line, place);
}
