#pragma once

// Where the file exports write: the overwrite question, a trial that the file can be made,
// and the safe replacement of the old file.

#include "job/SafeFile.h"

#include <wx/string.h>

#include <string>

class IReporter;

// False, after telling the user, when writing the export at path would replace, directly or
// through links, the job file it is made from or the catalogue in use: an export must never
// take the place of what it reads. Either name may be empty (an order never saved).
bool ControllaFileInUso(const wxString& path, const wxString& commessa, const wxString& catalogo, IReporter& reporter);

// True when an export may be written at path. An existing file is kept (it is replaced only
// by a complete new one) once the user agrees to replace it, read-only or not; a folder that
// cannot take the file, or a target that is no file, is reported as "Impossibile creare il
// file".
bool ControllaFileDestinazione(const wxString& path, IReporter& reporter);

// Writes the bytes beside the target and renames them over it. On failure the old file is
// left as it was, the user is told "Impossibile creare il file", and the result is false.
// A read-only file is replaced only when `sostituisciSolaLettura` (the user said so).
bool ScriviFileEsportazione(const wxString& path, const std::string& bytes, IReporter& reporter,
                            bool sostituisciSolaLettura = false);
// The same, the export written as it is made. When `scrivi` gives up, nothing is written or
// said: the caller tells why.
bool ScriviFileEsportazione(const wxString& path, const ScriviContenuto& scrivi, IReporter& reporter,
                            bool sostituisciSolaLettura = false);
