#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

struct stat;

// What a job file looked like when this program last read or wrote it: enough to tell, before
// writing over it, whether someone else has written it since.
struct JobFileStamp
{
    bool known = false;
    std::uint64_t size = 0;
    std::int64_t mtimeSec = 0;
    std::int64_t mtimeNsec = 0;
    std::size_t hash = 0;

    bool operator==(const JobFileStamp&) const = default;
};

// The stamp of a file whose whole contents are `bytes` and whose status is `status`.
JobFileStamp StampOf(std::string_view bytes, const struct stat& status);
// The stamp of the file at `path` as it is now; not known when it cannot be read.
JobFileStamp StampFile(const wxString& path);

enum class JobFileChange
{
    // As stamped, or never stamped: nothing to ask.
    None,
    // Its size, time or bytes differ from the stamp.
    Changed,
    // Gone since: writing it again loses nothing.
    Deleted,
};

// How the file at `path` stands against `stamp`.
JobFileChange CompareStamp(const wxString& path, const JobFileStamp& stamp);
