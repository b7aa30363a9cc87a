// The order checked and recomputed against a catalogue that changed after its lists were made:
// what the list's status column says, what a recompute asks and changes, and km4 check's lines.

#include "entry/RicalcoloCommessa.h"
#include "mainframe/ColonneSerramenti.h"
#include "mainframe/MainFrameFlows.h"

#include "base/NumberFormat.h"
#include "support/CatalogoCambiato.h"
#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/wxsqlite3.h>

using namespace catalogo_cambiato;

namespace
{

// Gives each test its own catalogue file and an order of three windows, one per outcome: stale,
// refused and good. Tests may change commessa freely, since SetUp builds it anew.
class VerificaCommessa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        catalogo = dir.File(wxS("cambiato.km4data"));
        commessa = CommessaCatalogoCambiato(catalogo, reporter);
        // Must follow the call above, which makes the file: a read-only open does not create one.
        db.Open(catalogo, wxString(), WXSQLITE_OPEN_READONLY);
    }
    void TearDown() override { db.Close(); }

    // Built on each call, so it takes Estrusore and Profilo from commessa as they stand at that
    // moment.
    EntryContext Context() { return EntryContext{db, reporter, 1, false, commessa.Estrusore, commessa.Profilo}; }

    // The status column of each window after a check of `indici` (all when empty).
    std::vector<wxString> Stati(const std::vector<size_t>& indici = {})
    {
        std::vector<EsitoVerifica> esiti;
        // The window count is passed along because esiti is read by window position below, even
        // when indici names only some of them.
        EsitiDaRicalcolo(RicalcolaCommessa(commessa, Context(), indici), commessa.GetCount(), esiti);
        std::vector<wxString> stati;
        for (size_t i = 0; i < commessa.GetCount(); ++i)
            stati.push_back(TestoColonna(commessa.GetSerramento(i), ColonnaStato, NomiCatalogo(), esiti[i]) +
                            (StatoInRosso(commessa.GetSerramento(i), esiti[i]) ? wxS(" (red)") : wxS("")));
        return stati;
    }

    CTempDir dir;
    wxString catalogo;
    CRecordingReporter reporter;
    CCommessa commessa;
    wxSQLite3Database db;
};

} // namespace

TEST_F(VerificaCommessa, OneWindowStaleOneRefusedOneGood)
{
    const std::vector<CSerramento> prima = commessa.Serramenti;
    const RicalcoloCommessa ricalcolo = RicalcolaCommessa(commessa, Context());
    EXPECT_EQ(prima, commessa.Serramenti); // a check changes nothing
    // An assert, not an expect, because the lines below index into this vector.
    ASSERT_EQ(3u, ricalcolo.serramenti.size());
    EXPECT_TRUE(ricalcolo.serramenti[kDaAggiornare].rifiuto.empty());
    EXPECT_GT(ricalcolo.serramenti[kDaAggiornare].righeDiverse, 0u);
    EXPECT_EQ(wxString(kRifiuto), ricalcolo.serramenti[kRifiutato].rifiuto);
    EXPECT_TRUE(ricalcolo.serramenti[kBuono].rifiuto.empty());
    EXPECT_EQ(0u, ricalcolo.serramenti[kBuono].righeDiverse);
    EXPECT_TRUE(reporter.messages.empty());

    EXPECT_EQ((std::vector<wxString>{wxS("Distinta da aggiornare"), wxString(kRifiuto) + wxS(" (red)"), wxString()}),
              Stati());
    // Only the windows asked for are checked; the others keep no result.
    EXPECT_EQ((std::vector<wxString>{wxString(), wxString(kRifiuto) + wxS(" (red)"), wxString()}),
              Stati({kRifiutato, kBuono}));
}

TEST_F(VerificaCommessa, RecomputeAsksBeforeTheRefusedWindowLosesItsList)
{
    const std::vector<CArticolo> rifiutato = commessa.GetSerramento(kRifiutato).Articoli;
    const std::vector<CArticolo> buono = commessa.GetSerramento(kBuono).Articoli;
    // The list expected after a recompute, taken from a check's result without applying it to
    // commessa.
    const std::vector<CArticolo> nuovo =
        RicalcolaCommessa(commessa, Context()).serramenti[kDaAggiornare].serramento.Articoli;
    struct Case
    {
        int scelta; // "Ricalcola tutti", "Ricalcola gli altri", "Non ricalcolare", the box closed
        bool cambiata;
        bool rifiutatoTieneLista;
    };
    // With choice 0 the stale window gets its new list and the refused one loses its own; with 1
    // the stale window is still updated but the refused one keeps its list. Choice 2 and a closed
    // box (-1) both leave the order as it was.
    const Case cases[] = {{0, true, false}, {1, true, true}, {2, false, true}, {-1, false, true}};
    const CCommessa originale = commessa;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scelta);
        // A new copy per case, so a list replaced under choice 0 cannot leak into the next one.
        CCommessa order = originale;
        reporter.Clear();
        reporter.choices = {c.scelta};
        EXPECT_EQ(c.cambiata, RicalcolaDistinte(order, RicalcolaCommessa(order, Context()), reporter));
        ASSERT_EQ(1u, reporter.messages.size());
        // Windows are named by position counted from 1, so index 1 appears as "2 Ingresso".
        // Matching the end of the text also proves that no other window is listed after it.
        EXPECT_TRUE(reporter.messages[0].text.EndsWith(wxS("resterebbero senza distinta:\n2 Ingresso")))
            << reporter.messages[0].text;
        EXPECT_EQ(c.cambiata, order.Modificata);
        EXPECT_EQ(c.cambiata ? nuovo : originale.GetSerramento(kDaAggiornare).Articoli,
                  order.GetSerramento(kDaAggiornare).Articoli);
        // Compares against the old list only: for choice 0 it has to differ, and what it holds
        // instead is not checked.
        EXPECT_EQ(c.rifiutatoTieneLista, order.GetSerramento(kRifiutato).Articoli == rifiutato);
        EXPECT_EQ(buono, order.GetSerramento(kBuono).Articoli);
    }

    // The selected windows only: the stale one alone loses nothing, so nothing is asked.
    reporter.Clear();
    CCommessa order = originale;
    EXPECT_TRUE(RicalcolaDistinte(order, RicalcolaCommessa(order, Context(), {kDaAggiornare}), reporter));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(nuovo, order.GetSerramento(kDaAggiornare).Articoli);
    EXPECT_EQ(rifiutato, order.GetSerramento(kRifiutato).Articoli);
    // Recomputed, it is stale no more.
    commessa = order;
    // Stati works on commessa, which is why the recomputed order is copied there first. The
    // refused window is still refused, as its list was never touched.
    EXPECT_EQ((std::vector<wxString>{wxString(), wxString(kRifiuto) + wxS(" (red)"), wxString()}), Stati());
}

TEST_F(VerificaCommessa, Km4CheckSaysWhichWindowIsStaleOrRefused)
{
    // Taken from a recompute instead of a fixed number, so the expected output follows the test
    // catalogue if that changes.
    const size_t diverse = RicalcolaCommessa(commessa, Context()).serramenti[kDaAggiornare].righeDiverse;
    const wxString path = dir.File(wxS("job.km4"));
    ASSERT_TRUE(commessa.Save(path, reporter));
    const std::string before = ReadFileBytes(path);

    const Km4Run run = RunKm4({"check", path.utf8_string(), "--catalogue", catalogo.utf8_string()});
    // A stale or refused window is a result, not an error: it sets the exit status to 1 and is
    // reported on standard output, leaving the error stream empty.
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.err);
    // One line per window with tabs between position, name and result. If 3 lines differed, the
    // first would read 1, Cucina, "stored list differs: 3 lines".
    EXPECT_EQ("1\tCucina\tstored list differs: " + std::to_string(diverse) + " lines\n" + "2\tIngresso\t" + kRifiuto +
                  "\n3\tBagno\tOK\n",
              run.out);
    // The check must leave the order file as it was, byte for byte, even when it finds stale
    // lists.
    EXPECT_EQ(before, ReadFileBytes(path));

    // Against the catalogue the lists came from, every window is as it should be.
    const Km4Run clean = RunKm4({"check", path.utf8_string(), "--catalogue", KM4_DEMO_CATALOGUE});
    // Same order file, other catalogue: only the catalogue decides between status 1 and 0 here.
    EXPECT_EQ(0, clean.status) << clean.err;
    EXPECT_EQ("1\tCucina\tOK\n2\tIngresso\tOK\n3\tBagno\tOK\n", clean.out);
}
