#pragma once

#include <wx/string.h>

// The folder of the report pictures and logos: "images" beside the program file.
wxString CartellaImmagini();
