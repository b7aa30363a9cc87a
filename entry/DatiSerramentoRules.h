#pragma once

#include "job/Commessa.h"

#include <wx/string.h>

// The range checks that open a recompute: the message of the first size outside what the
// hardware system is made for, or empty. A size not entered yet (0) is not checked.
wxString ControlloIntervalli(const CSerramento& s);

// What the confirmation says when the choice with this window id has nothing selected; empty
// for an id that is no choice.
wxString SceltaMancante(int choiceId);
