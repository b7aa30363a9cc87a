// A check's results follow their windows through the order's changes, as the undo history
// records each action.

#include "mainframe/ColonneSerramenti.h"

#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Two calls with the same letter build equal windows, so a test can compare whole orders made from
// letters.
CSerramento S(char nome)
{
    CSerramento s;
    s.Nome = wxString(nome, 1);
    s.Quantita = 1;
    return s;
}

// One window per letter.
CCommessa Finestre(const std::string& nomi)
{
    CCommessa commessa;
    for (const char c : nomi)
        commessa.Append(S(c));
    return commessa;
}

// Each window's result names it, so a result that lands on another window shows.
std::vector<EsitoVerifica> Esiti(const CCommessa& commessa)
{
    std::vector<EsitoVerifica> esiti(commessa.GetCount());
    for (size_t i = 0; i < esiti.size(); ++i)
    {
        // Rifiutato stands here for a state other than NonVerificato, so that Letti prints the
        // letter kept in motivo and not '-'.
        esiti[i].stato = EsitoVerifica::Rifiutato;
        esiti[i].motivo = commessa.Serramenti[i].Nome;
    }
    return esiti;
}

// The results as the letters of the windows they were given for, '-' for none.
std::string Letti(const std::vector<EsitoVerifica>& esiti)
{
    std::string letti;
    // Results for A, none and C read "A-C". motivo[0] is read only when a result was given, so an
    // unverified one may have an empty motivo.
    for (const EsitoVerifica& e : esiti)
        letti += e.stato == EsitoVerifica::NonVerificato ? '-' : static_cast<char>(e.motivo[0].GetValue());
    return letti;
}

// The new window ends up at index at and the later ones move up by one; at may be at most the
// window count.
void Inserisci(CCommessa& c, size_t at, char nome)
{
    c.Serramenti.insert(c.Serramenti.begin() + static_cast<std::ptrdiff_t>(at), S(nome));
}

} // namespace

TEST(EsitiRiallineati, EachResultStaysWithItsWindowOrIsForgotten)
{
    using Azione = std::function<void(CCommessa&, CRegistraPasso&)>;
    struct Case
    {
        const char* azione;
        std::string prima;
        // Positions in the order before the action. Windows put in are not listed here: they are
        // appended, or announced with Messi.
        std::vector<size_t> tocca;
        Azione fai;
        std::string dopo;
        std::string attesi;
    };
    // Lower case: put in or changed by the action.
    const Case cases[] = {
        {"nothing", "ABCD", {}, [](CCommessa&, CRegistraPasso&) {}, "ABCD", "ABCD"},
        {"added at the end", "ABCD", {}, [](CCommessa& c, CRegistraPasso&) { c.Append(S('x')); }, "ABCDx", "ABCD-"},
        {"imported",
         "ABCD",
         {},
         [](CCommessa& c, CRegistraPasso&)
         {
             for (const char n : {'x', 'y', 'z'})
                 c.Append(S(n));
         },
         "ABCDxyz",
         "ABCD---"},
        {"deleted in the middle",
         "ABCD",
         {2},
         [](CCommessa& c, CRegistraPasso&) { c.RemoveSerramento(2); },
         "ABD",
         "ABD"},
        {"deleted the first", "ABCD", {0}, [](CCommessa& c, CRegistraPasso&) { c.RemoveSerramento(0); }, "BCD", "BCD"},
        {"deleted the last", "ABCD", {3}, [](CCommessa& c, CRegistraPasso&) { c.RemoveSerramento(3); }, "ABC", "ABC"},
        {"duplicated, the copy below",
         "ABCD",
         {},
         [](CCommessa& c, CRegistraPasso& p)
         {
             // x lands at 2 between B and C, so the results of C and D have to move from 2 and 3
             // to 3 and 4.
             Inserisci(c, 2, 'x');
             p.Messi({2});
         },
         "ABxCD",
         "AB-CD"},
        {"two duplicated",
         "ABCD",
         {},
         [](CCommessa& c, CRegistraPasso& p)
         {
             Inserisci(c, 1, 'x');
             // With x in, the order is AxBCD, so index 4 puts y between C and D. Messi takes
             // positions in the finished order, here 1 and 4 of AxBCyD.
             Inserisci(c, 4, 'y');
             p.Messi({1, 4});
         },
         "AxBCyD",
         "A-BC-D"},
        {"edited", "ABCD", {1}, [](CCommessa& c, CRegistraPasso&) { c.Serramenti[1] = S('b'); }, "AbCD", "A-CD"},
        {"group change",
         "ABCD",
         {0, 2},
         [](CCommessa& c, CRegistraPasso&)
         {
             c.Serramenti[0] = S('a');
             c.Serramenti[2] = S('c');
         },
         "aBcD",
         "-B-D"},
        {"group change that left a window as it was",
         "ABCD",
         {0, 1, 2},
         [](CCommessa& c, CRegistraPasso&) { c.Serramenti[2] = S('c'); },
         "ABcD",
         "AB-D"},
        {"emptied", "ABCD", {0, 1, 2, 3}, [](CCommessa& c, CRegistraPasso&) { c.Serramenti.clear(); }, "", ""},
        {"an identical window put in",
         "AB",
         {},
         [](CCommessa& c, CRegistraPasso& p)
         {
             // The two A windows are equal, so their contents can't tell which one is new.
             // Messi({1}) does, and the old result stays with the first.
             Inserisci(c, 1, 'A');
             p.Messi({1});
         },
         "AAB",
         "A-B"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.azione);
        CCommessa commessa = Finestre(c.prima);
        const std::vector<EsitoVerifica> esiti = Esiti(commessa);
        CStoriaCommessa storia;
        {
            // The recorder is built before the action and destroyed after it, at the end of this
            // block, so the history is read only once the step is over.
            CRegistraPasso passo(storia, commessa, wxS("azione"), c.tocca);
            c.fai(commessa, passo);
        }
        // attesi holds only for the order in dopo, so an action that gave another one ends the
        // test here.
        ASSERT_EQ(Finestre(c.dopo).Serramenti, commessa.Serramenti);
        EXPECT_EQ(c.attesi, Letti(EsitiRiallineati(esiti, storia.UltimoCambio())));
    }
}

// Undo and redo move the results as the actions did.
TEST(EsitiRiallineati, UndoAndRedoCarryTheResultsToo)
{
    CCommessa commessa = Finestre("ABCD");
    CStoriaCommessa storia;
    {
        const CRegistraPasso passo(storia, commessa, wxS("Elimina"), {2});
        commessa.RemoveSerramento(2);
    }
    ASSERT_TRUE(storia.Annulla(commessa));
    // Undo puts C back at 2. The three results of ABD spread over four windows, and the restored
    // one has none.
    EXPECT_EQ("AB-D", Letti(EsitiRiallineati(Esiti(Finestre("ABD")), storia.UltimoCambio())));
    ASSERT_TRUE(storia.Ripeti(commessa));
    EXPECT_EQ("ABD", Letti(EsitiRiallineati(Esiti(Finestre("ABCD")), storia.UltimoCambio())));
}

TEST(EsitiRiallineati, NoResultsOrAnUnknownChangeGiveNone)
{
    CCommessa commessa = Finestre("ABC");
    CStoriaCommessa storia;
    {
        const CRegistraPasso passo(storia, commessa, wxS("Aggiungi"));
        commessa.Append(S('x'));
    }
    EXPECT_EQ("", Letti(EsitiRiallineati({}, storia.UltimoCambio())));
    // Emptying the history makes the last change unknown, and then even results that match the
    // order in number are dropped.
    storia.Svuota();
    EXPECT_FALSE(storia.UltimoCambio().noto);
    EXPECT_EQ("", Letti(EsitiRiallineati(Esiti(commessa), storia.UltimoCambio())));
    // Results for an order of another size than the change speaks of are not carried over.
    CambioPosizioni cambio;
    cambio.messi = {3};
    // A window put in at 3 needs three windows before it: two results can't fill positions 0 to 2,
    // while three can and give "ABC-".
    EXPECT_EQ("", Letti(EsitiRiallineati(Esiti(Finestre("AB")), cambio)));
    EXPECT_EQ("ABC-", Letti(EsitiRiallineati(Esiti(Finestre("ABC")), cambio)));
}
