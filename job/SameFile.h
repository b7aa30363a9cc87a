#pragma once

#include <wx/string.h>

#include <vector>

// The path a chain of symbolic links ends at: relative links are taken from the folder that
// holds them, and the end need not exist (a dangling link names where a file would be made).
// False, with the system's error code, for a loop or a link that cannot be read.
bool ResolveLinks(const wxString& path, wxString& end, int& error);

// Which of `files` writing at `target` would replace, through any links: the same device and
// inode when both exist, the same place in the folders when they do not (yet). -1 when none
// is; empty names are no file.
int SameFileAs(const wxString& target, const std::vector<wxString>& files);
