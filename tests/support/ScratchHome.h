#pragma once

// The home folder a test program gives itself, so that no test reads or writes the real
// user's settings. It is named after the process and removed when the program ends, however
// it ends: all tests run, some failed, an early return or exit(), Ctrl+C, a kill or an
// abort. One that a run killed outright (SIGKILL, a test runner's timeout) left behind goes at
// the start of the next run; the folders of runs still going stay.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scratch_home
{

// Fixed storage: the signal handler may read nothing that needs the heap.
inline char g_path[4096] = {};
// A child forked by a test inherits the handlers; only the program that made the folder
// removes it.
inline pid_t g_owner = 0;

// Gives the owner back its rights on every folder below (a test may have made one read-only),
// then removes everything.
inline void RemoveTree(const char* path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root(path);
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    {
        std::error_code ignored;
        if (it->is_directory(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(root, ec);
}

inline void RemoveAtExit()
{
    if (g_path[0] && getpid() == g_owner)
        RemoveTree(g_path);
    g_path[0] = '\0';
}

// Only calls that are safe in a signal handler: "rm" in a child does the work.
extern "C" inline void RemoveOnSignal(int signal)
{
    if (g_path[0] && getpid() == g_owner)
    {
        const pid_t child = fork();
        if (child == 0)
        {
            execl("/bin/chmod", "chmod", "-R", "u+rwx", g_path, static_cast<char*>(nullptr));
            _exit(127);
        }
        if (child > 0)
            waitpid(child, nullptr, 0);
        const pid_t remover = fork();
        if (remover == 0)
        {
            execl("/bin/rm", "rm", "-rf", "--", g_path, static_cast<char*>(nullptr));
            _exit(127);
        }
        if (remover > 0)
            waitpid(remover, nullptr, 0);
        g_path[0] = '\0';
    }
    // The handler was reset on entry: the signal now ends the program as it would have.
    raise(signal);
}

// Folders named prefix-PID-XXXXXX of this user whose process is gone.
inline void RemoveStale(const std::string& folder, const std::string& prefix)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    const std::string start = prefix + "-";
    while (const dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name.compare(0, start.size(), start) != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + start.size(), &end, 10);
        if (pid <= 0 || end == name.c_str() + start.size() || *end != '-')
            continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const std::string path = folder + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid())
            RemoveTree(path.c_str());
    }
    closedir(dir);
}

} // namespace scratch_home

// Makes the folder under the temporary folder and arranges its removal; empty when it could
// not be made.
inline std::string MakeScratchHome(const std::string& prefix)
{
    using namespace scratch_home;
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp ? tmp : "/tmp";
    RemoveStale(folder, prefix);
    std::string pattern = folder + "/" + prefix + "-" + std::to_string(getpid()) + "-XXXXXX";
    if (pattern.size() >= sizeof g_path || !mkdtemp(pattern.data()))
        return std::string();
    std::strcpy(g_path, pattern.c_str());
    g_owner = getpid();
    std::atexit(&RemoveAtExit);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
    {
        struct sigaction action = {};
        action.sa_handler = &RemoveOnSignal;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
    return pattern;
}
