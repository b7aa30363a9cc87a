/*
 * Takes a fingerprint of a file from its size, modification time and content hash, and later
 * compares the file with it. StampFile reads the disk and hands bytes and status to StampOf;
 * CompareStamp reads the contents again only when size and time still match.
 */
#include "job/JobFileStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

JobFileStamp StampOf(std::string_view bytes, const struct stat& status)
{
    JobFileStamp stamp;
    stamp.known = true;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.mtimeSec = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    stamp.mtimeNsec = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    // Only ever compared within one run, so the library's fast hash serves.
    stamp.hash = std::hash<std::string_view>{}(bytes);
    return stamp;
}

JobFileStamp StampFile(const wxString& path)
{
    const int fd = open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    JobFileStamp stamp;
    struct stat status;
    // Anything but a regular file leaves the stamp not known.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
    {
        std::string bytes;
        char buffer[65536];
        bool whole = true;
        for (;;)
        {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                whole = false;
            if (got <= 0)
                break;
            bytes.append(buffer, static_cast<size_t>(got));
        }
        // After a read error the bytes are only a part, and their hash would not stand for the
        // file.
        if (whole)
            stamp = StampOf(bytes, status);
    }
    close(fd);
    return stamp;
}

JobFileChange CompareStamp(const wxString& path, const JobFileStamp& stamp)
{
    if (!stamp.known)
        return JobFileChange::None;
    struct stat status;
    if (stat(path.fn_str(), &status) != 0)
        return errno == ENOENT ? JobFileChange::Deleted : JobFileChange::Changed;
    // Size and time first: they tell most changes without reading a byte.
    if (static_cast<std::uint64_t>(status.st_size) != stamp.size || status.st_mtim.tv_sec != stamp.mtimeSec ||
        status.st_mtim.tv_nsec != stamp.mtimeNsec)
        return JobFileChange::Changed;
    // A file that cannot be read now gives a stamp with known false, which never equals a known
    // one, so it counts as Changed.
    return StampFile(path) == stamp ? JobFileChange::None : JobFileChange::Changed;
}
