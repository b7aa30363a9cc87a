// An order's parts lists after a catalogue update: recomputed only when the user says so, with
// the entries that would lose their list named first.

#include "entry/RicalcoloCommessa.h"
#include "mainframe/MainFrameFlows.h"

#include "catalogue/Catalogue.h"
#include "support/CatalogueFixture.h"
#include "support/Messages.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/wxsqlite3.h>

namespace
{

// The list stored in the order before the update. Nothing in the fixture's catalogue can produce
// it, so finding it after a run means the entry was left alone.
const CArticolo kStale(wxS("KEEP"), wxString(), wxS("stored"), 1, wxString(), 1);

// A catalogue every query reads a row of nothing from: no entry gets a parts list from it.
class RicalcoloDopoAggiornamento : public ::testing::Test
{
protected:
    // Makes three entries: Cucina and Bagno hold the stale list, and the one between them has
    // none. The middle one shows that an entry with nothing to lose is not named, yet still counts
    // in the numbering.
    void SetUp() override
    {
        const wxString path = dir.File(wxS("nulls.km4data"));
        BuildCatalogue(path, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20261201')"});
        db.Open(path, wxString());
        // DATI_SERVIZIO already got its row when the catalogue was built, so only the other tables
        // receive one of defaults.
        for (const CatalogueTable& table : CatalogueTables())
            if (std::string(table.name) != "DATI_SERVIZIO")
                db.ExecuteUpdate(wxString::Format(wxS("INSERT INTO %s DEFAULT VALUES"), table.name));

        commessa.Estrusore = EstrusoreNonSpecificato;
        CSerramento s;
        s.Nome = wxS("Cucina");
        s.Quantita = 1;
        s.LarghezzaAnta = 800;
        s.AltezzaAnta = 1200;
        s.SpessoreVetro = 24;
        s.TipoCerniera = 1;
        s.Articoli = {kStale};
        commessa.Append(s);
        // Copied before s is renamed, so clearing this copy's list leaves s with its own for
        // Bagno.
        CSerramento none = s;
        none.Nome = wxS("Senza distinta");
        none.Articoli.clear();
        commessa.Append(none);
        s.Nome = wxS("Bagno");
        commessa.Append(s);
    }
    void TearDown() override { db.Close(); }

    // Built anew on each call, so it takes the Estrusore and Profilo that commessa has at that
    // moment.
    EntryContext Context() { return EntryContext{db, reporter, 1, false, commessa.Estrusore, commessa.Profilo}; }

    CTempDir dir;
    wxSQLite3Database db;
    CRecordingReporter reporter;
    CCommessa commessa;
};

} // namespace

// RicalcolaCommessa returns its results beside the order and asks nothing. The names from
// SenzaDistinta start with the entry's position counted from 1, so Bagno is 3 although only two
// entries are listed.
TEST_F(RicalcoloDopoAggiornamento, ComputesWithoutTouchingTheOrder)
{
    const std::vector<CSerramento> before = commessa.Serramenti;
    const RicalcoloCommessa ricalcolo = RicalcolaCommessa(commessa, Context());
    EXPECT_EQ(before, commessa.Serramenti);
    ASSERT_EQ(3u, ricalcolo.serramenti.size());
    EXPECT_TRUE(ricalcolo.errori.empty());
    EXPECT_EQ((std::vector<wxString>{wxS("1 Cucina"), wxS("3 Bagno")}), ricalcolo.SenzaDistinta());
    // This entry gets no list either, but it had none before, so it does not count as losing one.
    EXPECT_FALSE(ricalcolo.serramenti[1].perdeDistinta);
    EXPECT_TRUE(reporter.messages.empty());
}

// Only answer 0 replaces lists that would become empty. Answer 1 spares those entries, and since
// no other entry here gains a list, nothing changes and Modificata stays false, as with 2 and -1.
TEST_F(RicalcoloDopoAggiornamento, TheAnswerSaysWhichListsAreReplaced)
{
    struct Case
    {
        int choice;
        bool changed;
        bool cucinaKeepsItsList;
    };
    // "Ricalcola tutti", "Ricalcola gli altri", "Non ricalcolare", the box closed.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, false, true}, {-1, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.choice);
        // Each case works on a fresh copy, because answer 0 overwrites the lists in the order it
        // is given.
        CCommessa order = commessa;
        reporter.Clear();
        reporter.choices = {c.choice};
        EXPECT_EQ(c.changed, RicalcolaDopoAggiornamento(order, Context(), reporter));
        EXPECT_EQ(c.changed, order.Modificata);
        ASSERT_EQ(1u, reporter.messages.size());
        const wxString question = reporter.messages[0].text;
        EXPECT_NE(wxNOT_FOUND, question.Find(wxS("Vuoi ricalcolarle con il nuovo catalogo?")));
        EXPECT_TRUE(question.EndsWith(wxS("resterebbero senza distinta:\n1 Cucina\n3 Bagno"))) << question;
        EXPECT_EQ(c.cucinaKeepsItsList, order.GetSerramento(0).Articoli == std::vector<CArticolo>{kStale});
        EXPECT_EQ(c.cucinaKeepsItsList, order.GetSerramento(2).Articoli == std::vector<CArticolo>{kStale});
    }
}

TEST_F(RicalcoloDopoAggiornamento, AnOrderWithoutEntriesOrAnUnreadableCatalogueAsksNothing)
{
    CCommessa empty;
    EXPECT_FALSE(RicalcolaDopoAggiornamento(empty, Context(), reporter));
    EXPECT_TRUE(reporter.messages.empty());

    // Every article lookup breaks: one message, the lists as they were.
    db.ExecuteUpdate(wxS("DROP TABLE T_ARTICLES"));
    const std::vector<CSerramento> before = commessa.Serramenti;
    // The queued answer is the one that would replace every list, so unchanged entries show that
    // it was not acted on.
    reporter.choices = {0};
    EXPECT_FALSE(RicalcolaDopoAggiornamento(commessa, Context(), reporter));
    EXPECT_EQ(before, commessa.Serramenti);
    EXPECT_FALSE(commessa.Modificata);
    ASSERT_EQ(1u, reporter.Errors().size());
    EXPECT_TRUE(reporter.Errors()[0].StartsWith(wxS("Le distinte della commessa non possono essere ricalcolate")));
    // The message also carries the underlying data access error, not just the general sentence.
    EXPECT_NE(wxNOT_FOUND, reporter.Errors()[0].Find(kDataAccessPrefix));
}
