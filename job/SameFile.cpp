/*
 * Works out which file a path really reaches, and whether writing at one path would replace a file
 * from a list. On Unix SameFileAs turns both names into an Identity, by way of ResolveLinks, stat
 * and Place, and Same compares the two. Elsewhere links are not followed and wxFileName compares
 * the names.
 */
#include "job/SameFile.h"

#include <wx/filename.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#ifdef __UNIX__
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef __UNIX__

bool ResolveLinks(const wxString& path, wxString& end, int& error)
{
    std::string current(path.fn_str());
    // The system's own bound on a chain of links.
    for (int hop = 0; hop < 40; ++hop)
    {
        struct stat st;
        // A name that cannot be examined ends the chain as a success, which is how a dangling link
        // yields the path of a file not yet made.
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        {
            end = wxString(current.c_str(), *wxConvFileName);
            return true;
        }
        // st_size is the length of the link's text; 255 stands in when it is reported as 0. The
        // spare byte reveals a cut text: a 10-byte link gets a buffer of 11, and a read that fills
        // all 11 is refused.
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(current.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<size_t>(length) >= link.size())
        {
            error = length < 0 ? errno : EIO;
            return false;
        }
        link.resize(static_cast<size_t>(length));
        const size_t slash = current.rfind('/');
        // "/a/b" linking to "c/d" goes on at "/a/c/d"; an absolute link replaces the whole path.
        current = link[0] == '/' || slash == std::string::npos ? link : current.substr(0, slash + 1) + link;
    }
    error = ELOOP;
    return false;
}

namespace
{

// Where a path lies once links and "." or ".." in its folders are taken away; the name itself
// need not exist. Empty when the folder cannot be found.
std::string Place(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    char resolved[PATH_MAX];
    if (realpath(folder.c_str(), resolved) == nullptr)
        return std::string();
    // A name in the root comes out as "//name", which does no harm: places are only compared with
    // one another.
    return std::string(resolved) + "/" + path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// The end of the chain of links and, when it exists, its identity.
struct Identity
{
    bool known = false;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string place;
};

Identity IdentityOf(const wxString& path)
{
    Identity id;
    wxString end;
    int error = 0;
    if (path.empty() || !ResolveLinks(path, end, error))
        return id;
    const std::string name(end.fn_str());
    struct stat st;
    if (stat(name.c_str(), &st) == 0)
    {
        id.exists = true;
        id.device = st.st_dev;
        id.inode = st.st_ino;
    }
    id.place = Place(name);
    // An unknown identity matches nothing, not even another unknown one.
    id.known = id.exists || !id.place.empty();
    return id;
}

bool Same(const Identity& a, const Identity& b)
{
    if (!a.known || !b.known || a.exists != b.exists)
        return false;
    if (a.exists)
        return a.device == b.device && a.inode == b.inode;
    return a.place == b.place;
}

} // namespace

int SameFileAs(const wxString& target, const std::vector<wxString>& files)
{
    const Identity written = IdentityOf(target);
    for (size_t i = 0; i < files.size(); ++i)
        if (Same(written, IdentityOf(files[i])))
            return static_cast<int>(i);
    return -1;
}

#else

bool ResolveLinks(const wxString& path, wxString& end, int&)
{
    end = path;
    return true;
}

int SameFileAs(const wxString& target, const std::vector<wxString>& files)
{
    for (size_t i = 0; i < files.size(); ++i)
        if (!target.empty() && !files[i].empty() && wxFileName(target).SameAs(wxFileName(files[i])))
            return static_cast<int>(i);
    return -1;
}

#endif
