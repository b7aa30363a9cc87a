#pragma once

// Tests of "a user who may not change the program folder". Root ignores file permissions, and
// CI runs as root: there the test thread acts on files as the user nobody (its file-system ids
// only: the rest of the process, and other threads, stay root), and km4 runs as nobody
// through setpriv. As an ordinary user the permissions alone do it.

#include <wx/string.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

constexpr unsigned kNobody = 65534;

inline bool RunningAsRoot()
{
    return geteuid() == 0;
}

// A folder the unprivileged side must write: nobody's own when the tests run as root.
inline void GiveToUnprivileged(const wxString& folder)
{
    namespace fs = std::filesystem;
    chmod(folder.fn_str(), 0755);
    if (!RunningAsRoot())
        return;
    std::error_code ec;
    const fs::path root(folder.utf8_string());
    (void)chown(root.c_str(), kNobody, kNobody);
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        (void)lchown(it->path().c_str(), kNobody, kNobody);
}

// Makes `folder` one the unprivileged side can read and not change.
inline void MakeReadOnlyFor(const wxString& folder)
{
    chmod(folder.fn_str(), 0555);
}

// While it lives, this thread opens, creates and renames files as nobody when the process is
// root. Active() is false when the switch did not happen (no right to change ids).
class CUnprivilegedFiles
{
public:
    CUnprivilegedFiles()
    {
        if (!RunningAsRoot())
        {
            m_active = true;
            return;
        }
        setfsgid(kNobody);
        setfsuid(kNobody);
        // setfsuid answers with the id in force, whatever it is given.
        m_switched = static_cast<unsigned>(setfsuid(static_cast<uid_t>(-1))) == kNobody;
        m_active = m_switched;
    }
    ~CUnprivilegedFiles()
    {
        if (m_switched)
        {
            setfsuid(0);
            setfsgid(0);
        }
    }
    CUnprivilegedFiles(const CUnprivilegedFiles&) = delete;
    CUnprivilegedFiles& operator=(const CUnprivilegedFiles&) = delete;

    bool Active() const { return m_active; }

private:
    bool m_switched = false;
    bool m_active = false;
};

// The words that start a command as nobody when the tests run as root; nothing otherwise.
inline std::string UnprivilegedPrefix()
{
    return RunningAsRoot() ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

// Sets an environment variable for the life of the object.
class CEnvVar
{
public:
    CEnvVar(const char* name, const wxString& value) : m_name(name)
    {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (m_had)
            m_old = old;
        setenv(name, value.utf8_str(), 1);
    }
    ~CEnvVar()
    {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }
    CEnvVar(const CEnvVar&) = delete;
    CEnvVar& operator=(const CEnvVar&) = delete;

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};
