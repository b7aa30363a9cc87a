#include "tools/km4/Command.h"

#include "job/JobFileLock.h"

#include <cstdio>

bool MayWriteJobFile(const wxString& path, bool force)
{
    JobFileLockHolder holder;
    if (force || !LockedByLiveProgram(path, holder))
        return true;
    // Written under the program's feet, the file would be lost at its next save.
    std::fprintf(stderr,
                 "km4: %s is open in another program (user %s on %s, process %ld, since %s); nothing was written "
                 "(--force writes anyway)\n",
                 path.utf8_str().data(), holder.user.utf8_str().data(), holder.host.utf8_str().data(), holder.pid,
                 holder.time.utf8_str().data());
    return false;
}
