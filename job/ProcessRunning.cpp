/*
 * Probes a process id with signal 0, which checks without delivering anything.
 */
#include "job/ProcessRunning.h"

#include <signal.h>

#include <cerrno>
#include <limits>

bool ProcessRunning(long pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}
