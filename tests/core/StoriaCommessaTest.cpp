// The order's undo history: every action goes back and forth exactly, a step keeps only what
// it changed, undoing to the save leaves the order unmodified, and the history has its limits.

#include "job/StoriaCommessa.h"

#include "entry/RicalcoloCommessa.h"
#include "job/Commessa.h"
#include "mainframe/MainFrameFlows.h"

#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

CSerramento Finestra(int i)
{
    CSerramento s;
    s.Nome = wxString::Format(wxS("Finestra %d"), i);
    s.Quantita = 1 + i % 3;
    s.LarghezzaAnta = 600 + 10 * i;
    s.AltezzaAnta = 1200;
    s.Articoli = {CArticolo(wxS("A1"), wxString(), wxS("Cerniera"), 1, wxS("BI"), 2),
                  CArticolo(wxString::Format(wxS("B%d"), i), wxString(), wxS("Asta"), 1, wxS("AR"), 1)};
    return s;
}

// A saved order of `n` windows, with a history that starts from it.
CCommessa Ordine(size_t n)
{
    CCommessa c;
    c.Estrusore = 2;
    c.Profilo = 202;
    for (size_t i = 0; i < n; ++i)
        c.Append(Finestra(static_cast<int>(i)));
    return c;
}

// The order's state as the history sees it: entries, extruder and profile.
struct Stato
{
    std::vector<CSerramento> serramenti;
    int estrusore;
    int profilo;
    bool operator==(const Stato&) const = default;
};

Stato Di(const CCommessa& c)
{
    return {c.Serramenti, c.Estrusore, c.Profilo};
}

// Marks the order modified as the window does after every action.
void Fatto(CCommessa& c)
{
    c.Modificata = true;
}

RicalcoloCommessa Ricalcolo(const CCommessa& c, const std::vector<size_t>& cambiati)
{
    RicalcoloCommessa r;
    for (size_t i = 0; i < c.Serramenti.size(); ++i)
    {
        SerramentoRicalcolato s;
        s.indice = i;
        s.serramento = c.Serramenti[i];
        s.esito = RecomputeResult::Computed;
        r.serramenti.push_back(s);
    }
    for (const size_t i : cambiati)
        r.serramenti[i].serramento.Articoli.push_back(
            CArticolo(wxS("NUOVO"), wxString(), wxS("Nuovo"), 1, wxS("BI"), 1));
    return r;
}

struct Azione
{
    const char* nome;
    std::vector<size_t> tocca; // what the action says it may change or take out
    std::function<void(CCommessa&, CRegistraPasso&)> fai;
    size_t tolti; // entries the step keeps as they were
    size_t messi; // entries the step keeps as they became
};

} // namespace

TEST(StoriaCommessa, EveryActionGoesBackAndForthKeepingOnlyWhatItChanged)
{
    const Azione azioni[] = {
        {"Aggiungi serramento", {}, [](CCommessa& c, CRegistraPasso&) { c.Append(Finestra(99)); }, 0, 1},
        {"Modifica serramento",
         {3},
         [](CCommessa& c, CRegistraPasso&) { c.GetSerramento(3).SpessoreVetro = 40; },
         1,
         1},
        {"Duplica serramento",
         {},
         [](CCommessa& c, CRegistraPasso& passo) {
             passo.Messi(DuplicaSerramenti(c, {0, 4, 9}));
         },
         0,
         3},
        {"Elimina serramento", {5}, [](CCommessa& c, CRegistraPasso&) { c.RemoveSerramento(5); }, 1, 0},
        {"Elimina il primo", {0}, [](CCommessa& c, CRegistraPasso&) { c.RemoveSerramento(0); }, 1, 0},
        {"Elimina l'ultimo", {9}, [](CCommessa& c, CRegistraPasso&) { c.RemoveSerramento(9); }, 1, 0},
        {"Ricalcola distinte", TutteLeVoci(Ordine(10)),
         [](CCommessa& c, CRegistraPasso&) {
             ApplicaRicalcolo(c, Ricalcolo(c, {1, 8}), true);
         },
         2, 2},
        {"Modifica serramenti selezionati",
         {7, 2, 3},
         [](CCommessa& c, CRegistraPasso&)
         {
             for (const size_t i : {2u, 3u, 7u})
                 c.GetSerramento(i).Quantita = 10;
         },
         3,
         3},
        {"Cambia estrusore",
         {},
         [](CCommessa& c, CRegistraPasso&)
         {
             c.Estrusore = EstrusoreNonSpecificato;
             c.Profilo = NessunaScelta;
         },
         0,
         0},
        {"Cambia profilo", {}, [](CCommessa& c, CRegistraPasso&) { c.Profilo = 203; }, 0, 0},
        {"Importa elenco serramenti",
         {},
         [](CCommessa& c, CRegistraPasso&)
         {
             for (int i = 20; i < 23; ++i)
                 c.Append(Finestra(i));
         },
         0,
         3},
        // Copies put in among entries that change in place: each old entry found at its new place.
        {"Duplica e modifica",
         {1, 5, 9},
         [](CCommessa& c, CRegistraPasso& passo)
         {
             passo.Messi(DuplicaSerramenti(c, {0, 5}));
             c.GetSerramento(2).Quantita = 8; // the old 1
             c.GetSerramento(6).Quantita = 8; // the old 5
         },
         2,
         4},
        // Taken out and put in at once, where it says.
        {"Elimina e aggiungi",
         {6},
         [](CCommessa& c, CRegistraPasso& passo)
         {
             c.RemoveSerramento(6);
             c.Append(Finestra(50));
             c.Append(Finestra(51));
             passo.Messi({9, 10});
         },
         1,
         2},
    };
    for (const Azione& azione : azioni)
    {
        SCOPED_TRACE(azione.nome);
        CCommessa commessa = Ordine(10);
        CStoriaCommessa storia;
        const Stato prima = Di(commessa);
        {
            CRegistraPasso passo(storia, commessa, wxString::FromUTF8(azione.nome), azione.tocca);
            azione.fai(commessa, passo);
            Fatto(commessa);
        }
        const Stato dopo = Di(commessa);
        ASSERT_TRUE(storia.PuoAnnullare());
        EXPECT_FALSE(storia.PuoRipetere());
        EXPECT_EQ(storia.NomeAnnulla(), wxString::FromUTF8(azione.nome));

        for (int volta = 0; volta < 2; ++volta)
        {
            ASSERT_TRUE(storia.Annulla(commessa));
            EXPECT_EQ(Di(commessa), prima);
            EXPECT_FALSE(commessa.Modificata);
            EXPECT_FALSE(storia.PuoAnnullare());
            // What the step keeps, seen through what undo and redo put back.
            EXPECT_EQ(storia.UltimiToccati().size(), azione.tolti);
            EXPECT_EQ(storia.NomeRipeti(), wxString::FromUTF8(azione.nome));
            ASSERT_TRUE(storia.Ripeti(commessa));
            EXPECT_EQ(Di(commessa), dopo);
            EXPECT_TRUE(commessa.Modificata);
            EXPECT_EQ(storia.UltimiToccati().size(), azione.messi);
        }
    }
}

// An action that goes beyond what it said it touches leaves a history that cannot undo it
// wrongly: the history is dropped and the order stays as it is.
TEST(StoriaCommessa, AnActionBeyondWhatItSaidDropsTheHistory)
{
    const struct
    {
        const char* caso;
        std::vector<size_t> tocca;
        std::function<void(CCommessa&, CRegistraPasso&)> fai;
    } casi[] = {
        {"took out one it did not name",
         {1},
         [](CCommessa& c, CRegistraPasso&)
         {
             c.RemoveSerramento(2);
             c.RemoveSerramento(1);
         }},
        {"put in more than it said",
         {},
         [](CCommessa& c, CRegistraPasso& p)
         {
             c.Append(Finestra(8));
             c.Append(Finestra(9));
             p.Messi({4});
         }},
        {"said a place past the end",
         {},
         [](CCommessa& c, CRegistraPasso& p)
         {
             c.Append(Finestra(8));
             p.Messi({7});
         }},
    };
    for (const auto& caso : casi)
    {
        SCOPED_TRACE(caso.caso);
        CCommessa commessa = Ordine(4);
        CStoriaCommessa storia;
        {
            const CRegistraPasso passo(storia, commessa, wxS("Aggiungi serramento"));
            commessa.Append(Finestra(7));
        }
        ASSERT_TRUE(storia.PuoAnnullare());
        {
            CRegistraPasso passo(storia, commessa, wxS("x"), caso.tocca);
            caso.fai(commessa, passo);
        }
        const Stato adesso = Di(commessa);
        EXPECT_FALSE(storia.PuoAnnullare());
        EXPECT_FALSE(storia.Annulla(commessa));
        EXPECT_EQ(Di(commessa), adesso);
    }
}

TEST(StoriaCommessa, ActionsThatChangeNothingLeaveNoStep)
{
    CCommessa commessa = Ordine(3);
    CStoriaCommessa storia;
    {
        // A dialog cancelled, or an edit confirmed without a change.
        const CRegistraPasso passo(storia, commessa, wxS("Modifica serramento"), {1});
        commessa.GetSerramento(1) = Finestra(1);
    }
    EXPECT_FALSE(storia.PuoAnnullare());
    EXPECT_EQ(storia.NomeAnnulla(), wxString());
}

TEST(StoriaCommessa, UndoingToTheSaveLeavesTheOrderUnmodified)
{
    CCommessa commessa = Ordine(4);
    CStoriaCommessa storia;
    const auto fai = [&](const wxString& nome, const std::function<void()>& azione)
    {
        const CRegistraPasso passo(storia, commessa, nome, {0});
        azione();
        Fatto(commessa);
    };
    fai(wxS("Aggiungi serramento"), [&] { commessa.Append(Finestra(7)); });
    // Saved here: the history stays, the saved point moves.
    commessa.Modificata = false;
    storia.Salvata();
    const Stato salvato = Di(commessa);
    fai(wxS("Elimina serramento"), [&] { commessa.RemoveSerramento(0); });
    EXPECT_EQ(storia.NomeAnnulla(), wxS("Elimina serramento"));

    ASSERT_TRUE(storia.Annulla(commessa));
    EXPECT_EQ(Di(commessa), salvato);
    EXPECT_FALSE(commessa.Modificata);
    ASSERT_TRUE(storia.Annulla(commessa));
    EXPECT_TRUE(commessa.Modificata) << "before the save is not the saved state";
    EXPECT_EQ(commessa.GetCount(), 4u);
    ASSERT_TRUE(storia.Ripeti(commessa));
    EXPECT_FALSE(commessa.Modificata);
    ASSERT_TRUE(storia.Ripeti(commessa));
    EXPECT_TRUE(commessa.Modificata);

    // A new action after undoing past the save: the saved state can never come back.
    ASSERT_TRUE(storia.Annulla(commessa));
    ASSERT_TRUE(storia.Annulla(commessa));
    fai(wxS("Modifica serramento"), [&] { commessa.GetSerramento(0).Quantita = 9; });
    EXPECT_FALSE(storia.PuoRipetere());
    ASSERT_TRUE(storia.Annulla(commessa));
    EXPECT_TRUE(commessa.Modificata);
}

TEST(StoriaCommessa, AnotherOrderStartsWithoutHistoryAndAsSaved)
{
    CCommessa commessa = Ordine(2);
    CStoriaCommessa storia;
    {
        const CRegistraPasso passo(storia, commessa, wxS("Aggiungi serramento"));
        commessa.Append(Finestra(5));
    }
    storia.Svuota();
    EXPECT_FALSE(storia.PuoAnnullare());
    EXPECT_FALSE(storia.PuoRipetere());
    EXPECT_TRUE(storia.AlSalvataggio());

    // Work restored after a crash is not the file's: undoing its next step must not make it
    // look saved.
    storia.Dimentica();
    {
        const CRegistraPasso passo(storia, commessa, wxS("Aggiungi serramento"));
        commessa.Append(Finestra(6));
        Fatto(commessa);
    }
    ASSERT_TRUE(storia.Annulla(commessa));
    EXPECT_TRUE(commessa.Modificata);
}

TEST(StoriaCommessa, KeepsTheLastHundredStepsWhateverTheirSize)
{
    CCommessa commessa = Ordine(3);
    CStoriaCommessa storia;
    std::vector<Stato> stati{Di(commessa)};
    for (int i = 0; i < 150; ++i)
    {
        CRegistraPasso passo(storia, commessa, wxS("Duplica serramento"));
        passo.Messi(DuplicaSerramenti(commessa, {static_cast<size_t>(i % 3)}));
        stati.push_back(Di(commessa));
    }
    EXPECT_EQ(storia.Passi(), CStoriaCommessa::kPassiMassimi);
    for (size_t i = 0; i < CStoriaCommessa::kPassiMassimi; ++i)
        ASSERT_TRUE(storia.Annulla(commessa)) << i;
    EXPECT_FALSE(storia.PuoAnnullare());
    EXPECT_EQ(Di(commessa), stati[150 - CStoriaCommessa::kPassiMassimi]);
    // The saved state went out of reach with the oldest steps.
    EXPECT_TRUE(commessa.Modificata);
    while (storia.Ripeti(commessa))
    {
    }
    EXPECT_EQ(Di(commessa), stati.back());
}

TEST(StoriaCommessa, AnOrderChangedBehindTheHistorysBackIsLeftAsItIs)
{
    CCommessa commessa = Ordine(3);
    CStoriaCommessa storia;
    {
        const CRegistraPasso passo(storia, commessa, wxS("Modifica serramento"), {2});
        commessa.GetSerramento(2).Quantita = 7;
    }
    {
        const CRegistraPasso passo(storia, commessa, wxS("Aggiungi serramento"));
        commessa.Append(Finestra(8));
    }
    // Changed without a step: the entry the last step added is gone.
    commessa.RemoveSerramento(3);
    const Stato adesso = Di(commessa);
    EXPECT_FALSE(storia.Annulla(commessa));
    EXPECT_EQ(Di(commessa), adesso);
    EXPECT_FALSE(storia.PuoAnnullare()) << "a history that no longer fits is dropped whole";
    EXPECT_FALSE(storia.AlSalvataggio());
}
