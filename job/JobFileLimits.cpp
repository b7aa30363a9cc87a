/*
 * Measures an order against the job file's bounds before it is saved and answers with the first
 * bound it breaks, as a translated phrase, or with an empty text when it breaks none.
 */
#include "job/JobFileLimits.h"

#include "base/NumberFormat.h"
#include "job/Commessa.h"

#include <wx/intl.h>

wxString FuoriLimitiFileCommessa(const CCommessa& commessa)
{
    if (commessa.Serramenti.size() > static_cast<size_t>(kMaxSerramenti))
        return wxString::Format(_("la commessa ha piu' di %s serramenti"), IntToString(kMaxSerramenti));
    long long righe = 0;
    for (size_t i = 0; i < commessa.Serramenti.size(); ++i)
    {
        const CSerramento& s = commessa.Serramenti[i];
        if (s.Articoli.size() > static_cast<size_t>(kMaxArticoliPerSerramento))
            return wxString::Format(_("il serramento %s (%s) ha piu' di %s righe di distinta"),
                                    IntToString(static_cast<int>(i + 1)), s.Nome.Get(),
                                    IntToString(kMaxArticoliPerSerramento));
        // Entries that each pass can still be too many together: 51 entries of 10000 lines make
        // 510000, over the 500000 tested after the loop.
        righe += static_cast<long long>(s.Articoli.size());
    }
    if (righe > kMaxArticoliPerCommessa)
        return wxString::Format(_("la commessa ha piu' di %s righe di distinta"),
                                IntToString(static_cast<int>(kMaxArticoliPerCommessa)));
    return wxString();
}
