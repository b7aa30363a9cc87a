// A check's results follow their windows through the order's changes.

#include "mainframe/ColonneSerramenti.h"

#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

namespace
{

CSerramento S(char nome)
{
    CSerramento s;
    s.Nome = wxString(nome, 1);
    s.Quantita = 1;
    return s;
}

// One window per letter; each checked window's result names it, so a result that lands on
// another window shows.
std::vector<CSerramento> Finestre(const std::string& nomi)
{
    std::vector<CSerramento> finestre;
    for (const char c : nomi)
        finestre.push_back(S(c));
    return finestre;
}

// The results as the letters of the windows they were given for, '-' for none.
std::string Letti(const std::vector<EsitoVerifica>& esiti)
{
    std::string letti;
    for (const EsitoVerifica& e : esiti)
        letti += e.stato == EsitoVerifica::NonVerificato ? '-' : static_cast<char>(e.motivo[0].GetValue());
    return letti;
}

} // namespace

TEST(EsitiRiallineati, EachResultStaysWithItsWindowOrIsForgotten)
{
    struct Case
    {
        const char* azione;
        std::string prima;
        std::string dopo;
        std::string attesi;
    };
    // Upper case: the windows a check saw; 'x' and lower case: put in or changed since.
    const Case cases[] = {
        {"nothing", "ABCD", "ABCD", "ABCD"},
        {"added at the end", "ABCD", "ABCDx", "ABCD-"},
        {"imported", "ABCD", "ABCDxyz", "ABCD---"},
        {"deleted in the middle", "ABCD", "ABD", "ABD"},
        {"deleted the first", "ABCD", "BCD", "BCD"},
        {"deleted the last", "ABCD", "ABC", "ABC"},
        {"duplicated, the copy below", "ABCD", "ABxCD", "AB-CD"},
        {"two duplicated", "ABCD", "AxBCyD", "A-BC-D"},
        {"edited", "ABCD", "AbCD", "A-CD"},
        {"group change", "ABCD", "aBcD", "-B-D"},
        {"a deletion undone", "ABD", "ABxD", "AB-D"},
        {"a copy taken back", "ABxCD", "ABCD", "ABCD"},
        {"emptied", "ABCD", "", ""},
        {"an identical window put in", "AB", "AAB", "A-B"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.azione);
        const std::vector<CSerramento> prima = Finestre(c.prima);
        std::vector<EsitoVerifica> esiti(prima.size());
        for (size_t i = 0; i < prima.size(); ++i)
        {
            esiti[i].stato = EsitoVerifica::Rifiutato;
            esiti[i].motivo = prima[i].Nome;
        }
        EXPECT_EQ(c.attesi, Letti(EsitiRiallineati(prima, esiti, Finestre(c.dopo))));
    }
}

TEST(EsitiRiallineati, FewerResultsThanWindowsGiveNoneToTheRest)
{
    std::vector<EsitoVerifica> esiti(1);
    esiti[0].stato = EsitoVerifica::DaAggiornare;
    esiti[0].motivo = wxS("A");
    EXPECT_EQ("A--", Letti(EsitiRiallineati(Finestre("ABC"), esiti, Finestre("ABC"))));
    EXPECT_EQ("", Letti(EsitiRiallineati({}, {}, {})));
}
