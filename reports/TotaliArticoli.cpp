#include "reports/TotaliArticoli.h"

#include "job/Commessa.h"

#include <climits>

namespace {

int Limitato(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

int TotaleRiga(const CArticolo& riga, const CSerramento& serramento)
{
    return Limitato(static_cast<long long>(riga.Quantita) * serramento.Quantita);
}

void RaggruppaArticoli(const CCommessa& commessa, TotaliArticoli& totali)
{
    totali.clear();
    for (const CSerramento& e : commessa.Serramenti)
    {
        for (const CArticolo& l : e.Articoli)
        {
            const int totale = TotaleRiga(l, e);
            if (l.Codice.empty() || totale <= 0)
                continue;
            const wxString key = l.Codice + wxS("!F!") + l.Finitura;
            auto it = totali.find(key);
            if (it == totali.end())
                totali.emplace(key, TotaleArticolo{l.Codice, l.DescrCorta, l.Finitura, l.NPezzi, totale});
            else
                it->second.Totale = Limitato(static_cast<long long>(it->second.Totale) + totale);
        }
    }
}
