// Placeholder: the job file reader and writer arrive with the job file work.
#include "job/Commessa.h"

bool CCommessa::Save(const wxString&, IReporter&) { return false; }
bool CCommessa::Load(const wxString&, IReporter&) { return false; }
