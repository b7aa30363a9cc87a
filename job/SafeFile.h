#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <string_view>

class wxFile;

// Replaces the file at a path by new contents without ever leaving it half written: the bytes
// go to a new file in the same folder, which takes the old one's place only once it is
// completely written and flushed. On failure the old file and the folder are as they were,
// and `reason` holds the explanation. Through symbolic links the file at the end of the chain
// is replaced and the links stay; a folder, pipe or device at the path is refused untouched.
// Temporary files that an earlier write cut short left beside the target (their process is
// gone) are removed first. A write over the process's file-size limit fails with its error
// only where the program ignores SIGXFSZ, as both programs do from their start.
// A file the user may not write is refused, unless `sostituisciSolaLettura` says the user
// agreed to replace it: then the new file takes its place as a newly made one would, with
// the default permissions, and the old one still stays until the new one is complete.
bool ReplaceFileContents(const wxString& path, const std::string& bytes, wxString& reason,
                         bool sostituisciSolaLettura = false);

// Appends bytes to the file being written; false once a write has failed.
using AggiungiBytes = std::function<bool(std::string_view bytes)>;
// Gathers what is appended in `bytes` (which must outlive it), for a caller that wants it whole.
inline AggiungiBytes AccodaA(std::string& bytes)
{
    return [&bytes](std::string_view parte)
    {
        bytes.append(parte);
        return true;
    };
}
// Makes the new contents piece by piece through `aggiungi`, so that a large file is never held
// whole in memory; false when it gives up (then nothing is replaced and `reason` is empty).
using ScriviContenuto = std::function<bool(const AggiungiBytes& aggiungi)>;

// The same, the contents written as they are made.
bool ReplaceFileContents(const wxString& path, const ScriviContenuto& scrivi, wxString& reason,
                         bool sostituisciSolaLettura = false);

// A new file beside target, named target.PID-N.tmp (what the clean-up above knows), created
// exclusively with the permissions every new file of the user gets (the umask applies). On
// failure `error` holds errno: the folder cannot take a file.
bool CreateSibling(const wxString& target, wxFile& file, wxString& tempPath, int& error);
