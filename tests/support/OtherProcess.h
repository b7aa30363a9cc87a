#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Another real process of this host: one that sleeps while the test runs, or the id of one that
// has ended.
class CSleepingProcess
{
public:
    CSleepingProcess()
    {
        char sleep[] = "sleep";
        char seconds[] = "300";
        char* argv[] = {sleep, seconds, nullptr};
        if (posix_spawnp(&m_pid, "sleep", nullptr, nullptr, argv, environ) != 0)
            m_pid = -1;
    }
    ~CSleepingProcess()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    CSleepingProcess(const CSleepingProcess&) = delete;
    CSleepingProcess& operator=(const CSleepingProcess&) = delete;

    long Pid() const { return static_cast<long>(m_pid); }

private:
    pid_t m_pid = -1;
};

// The id of a process that has come and gone.
inline long EndedProcessId()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return static_cast<long>(pid);
}
