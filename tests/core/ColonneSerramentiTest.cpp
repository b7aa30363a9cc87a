// The order list's texts, order and search, apart from any window.

#include "mainframe/ColonneSerramenti.h"

#include "job/SerramentoFacts.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Builds one window entry. What is not passed in is fixed, so the tests can expect "2" as the
// quantity, "24" as the glass and the names that Nomi() gives for handle 1117 and hinge finish 2.
CSerramento Finestra(const char* nome, int tipologia, int apertura, int larghezza, int altezza, int affiancata,
                     size_t righe)
{
    CSerramento s;
    s.Nome = wxString::FromUTF8(nome);
    s.Quantita = 2;
    s.Tipologia = tipologia;
    s.Apertura = apertura;
    s.LarghezzaAnta = larghezza;
    s.AltezzaAnta = altezza;
    s.LarghezzaAntaAffiancata = affiancata;
    s.SpessoreVetro = 24;
    s.TipoCerniera = TipoCernieraSormonto110;
    s.CodiceComandoID = 1117;
    s.FinituraCernieraID = 2;
    // Each article line gets its own code, counted from zero: righe 3 gives A0, A1 and A2. A
    // search for a code therefore finds just the windows long enough to have it.
    for (size_t i = 0; i < righe; ++i)
        s.Articoli.emplace_back(wxString::Format(wxS("A%zu"), i), wxString(), wxS("x"), 1, wxString(), 1);
    return s;
}

// Names only the two ids that Finestra stores. An id missing here plays one that is gone from the
// catalogue.
NomiCatalogo Nomi()
{
    NomiCatalogo nomi;
    nomi.comandi[1117] = wxS("4701.L");
    nomi.finiture[2] = wxS("BI");
    return nomi;
}

} // namespace

TEST(ColonneSerramenti, TextsOfEachKindOfWindow)
{
    EsitoVerifica rifiutato;
    rifiutato.stato = EsitoVerifica::Rifiutato;
    rifiutato.motivo = wxS("NON ESEGUIBILE: spessore massimo del vetro (mm): 6");
    EsitoVerifica vecchio;
    vecchio.stato = EsitoVerifica::DaAggiornare;
    vecchio.righeDiverse = 2;
    struct Case
    {
        CSerramento serramento;
        EsitoVerifica esito;
        const char* anta;
        const char* misure;
        const char* righe;
        const char* stato;
        bool rosso;
    };
    // The second sash's width is appended for a double window only: 700 x 1500 + 650 against 800 x
    // 1200. The third window has no article lines, which the state column reports in red without
    // any verdict. A refusal shows its reason word for word and is red too; an outdated list is
    // not.
    const Case cases[] = {
        {Finestra("Cucina", TipologiaSingola, AperturaSinistra, 800, 1200, 0, 3), {}, "Mono anta, sinistra",
         "800 x 1200", "3", "", false},
        {Finestra("Sala", TipologiaDoppia, AperturaDestra, 700, 1500, 650, 5), {}, "Doppia anta, destra",
         "700 x 1500 + 650", "5", "", false},
        {Finestra("Bagno", TipologiaSingola, AperturaDestra, 600, 900, 0, 0), {}, "Mono anta, destra", "600 x 900",
         "0", "Senza distinta", true},
        {Finestra("Scala", TipologiaSingola, AperturaSinistra, 800, 1200, 0, 3), rifiutato, "Mono anta, sinistra",
         "800 x 1200", "3", "NON ESEGUIBILE: spessore massimo del vetro (mm): 6", true},
        {Finestra("Studio", TipologiaSingola, AperturaSinistra, 800, 1200, 0, 3), vecchio, "Mono anta, sinistra",
         "800 x 1200", "3", "Distinta da aggiornare", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.serramento.Nome.utf8_string());
        const NomiCatalogo nomi = Nomi();
        EXPECT_EQ(c.serramento.Nome, TestoColonna(c.serramento, ColonnaNome, nomi, c.esito));
        EXPECT_EQ(wxS("2"), TestoColonna(c.serramento, ColonnaQuantita, nomi, c.esito));
        EXPECT_EQ(wxString(c.anta), TestoColonna(c.serramento, ColonnaAnta, nomi, c.esito));
        EXPECT_EQ(wxString(c.misure), TestoColonna(c.serramento, ColonnaMisure, nomi, c.esito));
        EXPECT_EQ(wxS("24"), TestoColonna(c.serramento, ColonnaVetro, nomi, c.esito));
        EXPECT_EQ(wxS("4701.L"), TestoColonna(c.serramento, ColonnaComando, nomi, c.esito));
        EXPECT_EQ(wxS("BI"), TestoColonna(c.serramento, ColonnaFinituraCerniera, nomi, c.esito));
        EXPECT_FALSE(TestoColonna(c.serramento, ColonnaCerniera, nomi, c.esito).empty());
        EXPECT_EQ(wxString(c.righe), TestoColonna(c.serramento, ColonnaRighe, nomi, c.esito));
        EXPECT_EQ(wxString(c.stato), TestoColonna(c.serramento, ColonnaStato, nomi, c.esito));
        EXPECT_EQ(c.rosso, StatoInRosso(c.serramento, c.esito));
    }
    // A code the catalogue no longer has, and no handle at all.
    CSerramento senza = Finestra("X", 0, 0, 1, 1, 0, 1);
    senza.CodiceComandoID = 999;
    senza.FinituraCernieraID = NessunaScelta;
    EXPECT_EQ(wxString(), TestoColonna(senza, ColonnaComando, Nomi(), {}));
    EXPECT_EQ(wxString(), TestoColonna(senza, ColonnaFinituraCerniera, Nomi(), {}));
    // Choosing no handle has a text of its own, unlike an id whose name cannot be found.
    senza.CodiceComandoID = ComandoNessuno;
    EXPECT_EQ(wxS("Nessuna"), TestoColonna(senza, ColonnaComando, Nomi(), {}));
}

TEST(ColonneSerramenti, SearchIgnoresCaseAndAccents)
{
    // A search works only if both sides are folded the same way, so that CITTA finds Città.
    // Cyrillic is folded as well: Ё becomes е, not ё.
    EXPECT_EQ(wxString::FromUTF8("citta perche e"), TestoDiRicerca(wxString::FromUTF8("CITTÀ Perché É")));
    EXPECT_EQ(wxString::FromUTF8("окно ежик"), TestoDiRicerca(wxString::FromUTF8("ОКНО ЁЖИК")));
}

TEST(ColonneSerramenti, StoredColumnsReadBackAndBadTextGivesDefaults)
{
    ColonneVisibili colonne;
    colonne.visibile[ColonnaComando] = false;
    colonne.larghezza[ColonnaStato] = 333;
    const ColonneVisibili letto = ColonneVisibili::Leggi(colonne.Scrivi());
    EXPECT_FALSE(letto.visibile[ColonnaComando]);
    EXPECT_TRUE(letto.visibile[ColonnaStato]);
    EXPECT_EQ(333, letto.larghezza[ColonnaStato]);
    // Text that is empty, not numeric, negative, far too large or made of bare commas must still
    // give a usable table.
    for (const char* bad : {"", "x,y", "-5,-5,-5", "99999,1", ",,,,,,,,,,,,,,"})
    {
        const ColonneVisibili d = ColonneVisibili::Leggi(wxString(bad));
        EXPECT_TRUE(d.visibile[ColonnaNome]) << bad;
        EXPECT_TRUE(d.visibile[ColonnaQuantita]) << bad; // never hidden
        EXPECT_GT(d.larghezza[ColonnaStato], 0) << bad;
    }
}

// A large order sorted and searched: the view maps rows to entries both ways, and the order
// itself keeps the order of entry.
TEST(ColonneSerramenti, SortAndSearchOnALargeOrder)
{
    CCommessa commessa;
    // The widths are 400 + (i * 37) % 1200, so they run from 400 to 1599 out of order and repeat
    // after 1200 entries, which puts equal widths in the sort. Every seventh entry from 0 is a
    // Città, and the lines per window go round from 0 to 3.
    for (int i = 0; i < 2000; ++i)
        commessa.Append(Finestra(i % 7 == 0 ? "Città" : "Cucina", i % 2, 0, 400 + (i * 37) % 1200, 1000, 500,
                                 static_cast<size_t>(i % 4)));
    const std::vector<CSerramento> prima = commessa.Serramenti;
    CVistaSerramenti vista;
    vista.Aggiorna(commessa, Nomi(), {});
    ASSERT_EQ(2000u, vista.GetCount());

    // Sizes must compare as numbers, since as text 1000 would come before 400. Neighbouring rows
    // may be equal because widths repeat.
    vista.Ordina(ColonnaMisure);
    for (size_t r = 1; r < vista.GetCount(); ++r)
        EXPECT_LE(commessa.Serramenti[vista.Indice(r - 1)].LarghezzaAnta,
                  commessa.Serramenti[vista.Indice(r)].LarghezzaAnta);
    vista.Ordina(ColonnaMisure); // again: the other way
    EXPECT_FALSE(vista.Crescente());
    for (size_t r = 1; r < vista.GetCount(); ++r)
        EXPECT_GE(commessa.Serramenti[vista.Indice(r - 1)].LarghezzaAnta,
                  commessa.Serramenti[vista.Indice(r)].LarghezzaAnta);

    vista.Filtra(wxS("CITTA"));
    // The multiples of 7 from 0 to 1995 make 285 + 1 = 286 entries.
    EXPECT_EQ(286u, vista.GetCount());
    for (size_t r = 0; r < vista.GetCount(); ++r)
    {
        EXPECT_EQ(0u, vista.Indice(r) % 7);
        EXPECT_EQ(static_cast<long>(r), vista.Riga(vista.Indice(r)));
    }
    EXPECT_EQ(-1, vista.Riga(1)); // hidden by the search
    // An article code finds its windows too; the filter stays after the order changes.
    vista.Filtra(wxS("a2"));
    // Code A2 needs three lines, which only entries with i % 4 == 3 have: 2000 / 4 = 500.
    EXPECT_EQ(500u, vista.GetCount());
    // Entry 3 has three lines and so is among those found. Removing it takes one from the filtered
    // count and one from the total, and Aggiorna keeps the filter without being told again.
    commessa.RemoveSerramento(3);
    vista.Aggiorna(commessa, Nomi(), {});
    EXPECT_EQ(499u, vista.GetCount());
    EXPECT_EQ(1999u, vista.Totale());
    vista.Filtra(wxString());
    EXPECT_EQ(1999u, vista.GetCount());
    // Put back at the place it was taken from, the entry must restore the order exactly.
    commessa.Serramenti.insert(commessa.Serramenti.begin() + 3, prima[3]);
    EXPECT_EQ(prima, commessa.Serramenti);
}

// A view told only what an action changed shows exactly what a view built afresh on the order
// shows: the same rows in the same places, sorted by a text or a number column, searched or not.
TEST(ColonneSerramenti, AChangeShownAsItWasMadeMatchesAViewBuiltAfresh)
{
    using Azione = std::function<void(CCommessa&, CRegistraPasso&)>;
    // tocca is given to the recorder before the action runs and names the existing entries that it
    // may change or remove. An added entry has no position yet, so the list is empty there.
    const struct
    {
        const char* azione;
        std::vector<size_t> tocca;
        Azione fai;
    } azioni[] = {
        {"added", {}, [](CCommessa& c, CRegistraPasso&) { c.Append(Finestra("Città nuova", 1, 0, 900, 900, 500, 1)); }},
        {"edited", {5}, [](CCommessa& c, CRegistraPasso&) { c.Serramenti[5].Nome = wxS("Bagno"); }},
        {"edited out of the search", {7}, [](CCommessa& c, CRegistraPasso&) { c.Serramenti[7].Nome = wxS("Zeta"); }},
        {"deleted", {3}, [](CCommessa& c, CRegistraPasso&) { c.RemoveSerramento(3); }},
        {"duplicated",
         {},
         [](CCommessa& c, CRegistraPasso& p)
         {
             // The copy equals its neighbour, so the contents alone cannot tell which of the two
             // is new; Messi is given the position.
             c.Serramenti.insert(c.Serramenti.begin() + 2, c.Serramenti[1]);
             p.Messi({2});
         }},
        {"group change",
         {0, 4, 9},
         [](CCommessa& c, CRegistraPasso&)
         {
             // Entry 0 goes from the smallest width, 400, to 1400 and has to move past many rows
             // when sorted by size. Entry 4 is listed as touched although it stays the same.
             c.Serramenti[0].LarghezzaAnta = 1400;
             c.Serramenti[9].Tipologia = 1;
         }},
    };
    const struct
    {
        int colonna; // -1: not sorted
        bool ancora; // sorted the other way
        const char* cerca;
    } viste[] = {{-1, false, ""},
                 {-1, false, "citta"},
                 {ColonnaNome, false, ""},
                 {ColonnaNome, true, "a1"},
                 {ColonnaMisure, false, ""},
                 {ColonnaAnta, true, "cucina"},
                 {ColonnaMisure, true, "citta"}};
    // Asking for the same column again turns the sort round, so the second call is made only for
    // the reversed cases.
    const auto prepara = [](CVistaSerramenti& vista, int colonna, bool ancora, const char* cerca)
    {
        vista.Ordina(colonna);
        if (ancora)
            vista.Ordina(colonna);
        vista.Filtra(wxString::FromUTF8(cerca));
    };
    for (const auto& a : azioni)
        for (const auto& v : viste)
        {
            SCOPED_TRACE(std::string(a.azione) + " / column " + std::to_string(v.colonna) + " / " + v.cerca);
            CCommessa commessa;
            // The 12 widths are all different, but ColonnaAnta has only two texts among these
            // entries, so many rows tie in that sort and must still fall in the same order in both
            // views.
            for (int i = 0; i < 12; ++i)
                commessa.Append(Finestra(i % 3 == 0 ? "Città" : "Cucina", i % 2, i % 2, 400 + (i * 370) % 1200, 1000,
                                         500, static_cast<size_t>(i % 4)));
            CVistaSerramenti seguita;
            seguita.Aggiorna(commessa, Nomi(), {});
            prepara(seguita, v.colonna, v.ancora, v.cerca);
            CStoriaCommessa storia;
            {
                // The recorder lives only in this block, so it is finished before UltimoCambio is
                // read.
                CRegistraPasso passo(storia, commessa, wxS("azione"), a.tocca);
                a.fai(commessa, passo);
            }
            seguita.AggiornaCambiati(commessa, Nomi(), storia.UltimoCambio());

            CVistaSerramenti nuova;
            nuova.Aggiorna(commessa, Nomi(), {});
            prepara(nuova, v.colonna, v.ancora, v.cerca);
            ASSERT_EQ(nuova.GetCount(), seguita.GetCount());
            ASSERT_EQ(nuova.Totale(), seguita.Totale());
            for (size_t r = 0; r < nuova.GetCount(); ++r)
                EXPECT_EQ(nuova.Indice(r), seguita.Indice(r)) << "row " << r;
            // Goes through entries, not rows, so that those hidden by the search are compared too.
            for (size_t i = 0; i < commessa.GetCount(); ++i)
                EXPECT_EQ(nuova.Riga(i), seguita.Riga(i)) << "entry " << i;
        }
}
