#include "reports/TotaliArticoli.h"

#include "job/Commessa.h"

#include <climits>
#include <string>
#include <unordered_map>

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
    // Lines are gathered by the job's own UTF-8 texts, and each article becomes the toolkit's
    // strings once rather than once per line. Valid UTF-8 maps one to one onto the strings, so
    // the same lines fall together.
    struct Gruppo
    {
        const CArticolo* prima;
        int totale;
    };
    std::unordered_map<std::string, Gruppo> gruppi;
    std::string key;
    for (const CSerramento& e : commessa.Serramenti)
    {
        for (const CArticolo& l : e.Articoli)
        {
            const int totale = TotaleRiga(l, e);
            if (l.Codice.empty() || totale <= 0)
                continue;
            key.assign(l.Codice.Utf8()).append("!F!").append(l.Finitura.Utf8());
            const auto [it, nuovo] = gruppi.try_emplace(key, Gruppo{&l, totale});
            if (!nuovo)
                it->second.totale = Limitato(static_cast<long long>(it->second.totale) + totale);
        }
    }
    for (const auto& [utf8, g] : gruppi)
        totali.emplace(
            wxString::FromUTF8(utf8.data(), utf8.size()),
            TotaleArticolo{g.prima->Codice, g.prima->DescrCorta, g.prima->Finitura, g.prima->NPezzi, g.totale});
}
