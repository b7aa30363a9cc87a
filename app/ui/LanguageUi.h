#pragma once

// The language the user picked from the list, or wxLANGUAGE_UNKNOWN when cancelled.
int ScegliLingua();
// Lets the user pick the interface language, stores it and says it applies at the next start.
void CambiaLingua();
