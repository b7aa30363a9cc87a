/*
 * Checks that settings, recent files and window placements survive being written to a wxFileConfig
 * and read back, and that missing or malformed values fall back to defaults. The fixture opens its
 * store on first use inside a scratch folder. Tests that must prove something reached the disk
 * call Reopen between saving and loading; the others read back through the same open store. The
 * check of plausible window bounds is pure arithmetic and uses no store.
 */
#include "app/Settings.h"
#include "base/WindowLayout.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/wfstream.h>

namespace {

// A settings store in a scratch file, never the user's.
class SettingsStore : public ::testing::Test
{
protected:
    // Opens the file on the first call and again on the first call after Reopen. A reference
    // obtained before Reopen is dead afterwards, so the tests call Store() each time instead of
    // keeping one.
    wxFileConfig& Store()
    {
        if (!m_config)
            m_config = std::make_unique<wxFileConfig>(wxS("Kolmexa4"), wxS("Tarvo"), m_dir.File(wxS("settings.conf")));
        return *m_config;
    }
    // Writes pending changes and drops the object, so the next Store() has to parse the file. It
    // needs a store that is already open, as it uses m_config without checking.
    void Reopen()
    {
        m_config->Flush();
        m_config.reset();
    }

    // Declared before m_config so that it is destroyed after it: wxFileConfig writes unsaved
    // changes when it goes, and the folder must still be there.
    CTempDir m_dir;
    std::unique_ptr<wxFileConfig> m_config;
};

} // namespace

TEST_F(SettingsStore, EmptyStoreGivesTheDefaults)
{
    CSettings s;
    s.x = s.y = s.w = s.h = 12345; // prove Load sets them
    s.Load(Store());
    EXPECT_EQ(s.x, 50);
    EXPECT_EQ(s.y, 50);
    EXPECT_EQ(s.w, 600);
    EXPECT_EQ(s.h, 400);
    EXPECT_FALSE(s.Maximized);
    EXPECT_EQ(s.FileHistory.GetCount(), 0u);
    EXPECT_EQ(s.RagioneSociale, "");
    EXPECT_EQ(s.UltimaCartella, "");
    EXPECT_EQ(s.Manovra, 0);
    EXPECT_EQ(s.Fulcro, 0);
    EXPECT_EQ(s.Apertura, 0);
    EXPECT_EQ(s.Confezionamento, 0);
    EXPECT_EQ(s.TipoCerniera, 0);
    EXPECT_EQ(s.TipoComando, 0);
    // The catalogue keys default to -1 and not to 0, unlike the plain choices above them.
    EXPECT_EQ(s.FinituraCernieraID, -1);
    EXPECT_EQ(s.CodiceComandoID, -1);
    EXPECT_EQ(s.FinituraComandoID, -1);
    EXPECT_EQ(s.EstrusoreID, -1);
    EXPECT_EQ(s.ProfiloID, -1);
    EXPECT_EQ(s.UrlAggiornamenti, DefaultUrlAggiornamenti());
    EXPECT_TRUE(s.UrlAggiornamenti.EndsWith(wxS("version/")));
}

TEST_F(SettingsStore, UpdateAddressComesFromTheStoreWhenItNamesOne)
{
    Store().Write(wxS("/Settings/UrlAggiornamenti"), wxS("https://aggiornamenti.example/kolmexa4/version/"));
    CSettings s;
    s.Load(Store());
    EXPECT_EQ(s.UrlAggiornamenti, wxS("https://aggiornamenti.example/kolmexa4/version/"));
}

TEST_F(SettingsStore, SaveAndLoadRoundTrip)
{
    CSettings s;
    s.Load(Store());
    s.x = 120; s.y = 80; s.w = 900; s.h = 700;
    // The line break and the characters outside Latin-1 are there to test the escaping and
    // encoding of a text file that keeps one value to a line.
    s.RagioneSociale = wxString::FromUTF8("Serramenti Rossi S.r.l.\nVia Po 3, Torino — Ж");
    s.Manovra = 1; s.Fulcro = 1; s.Apertura = 1; s.Confezionamento = 1; s.TipoCerniera = 3;
    // Other negative keys, here -100 and -1000, must come back as they are and not be mistaken for
    // the default -1.
    s.FinituraCernieraID = 12; s.TipoComando = 1; s.CodiceComandoID = -100; s.FinituraComandoID = 4;
    s.EstrusoreID = -1000; s.ProfiloID = 77;
    s.FileHistory.AddFile(wxS("/jobs/b.km4"));
    s.FileHistory.AddFile(wxS("/jobs/a.km4"));
    s.UltimaCartella = wxString::FromUTF8("/jobs/2026 — cantiere");
    s.Save(Store());
    Reopen();

    CSettings back;
    back.Load(Store());
    EXPECT_EQ(back, s);
    ASSERT_EQ(back.FileHistory.GetCount(), 2u);
    // The file added last comes first, so a.km4 leads after b.km4 and the order must survive the
    // round trip.
    EXPECT_EQ(back.FileHistory.GetFile(0), "/jobs/a.km4");
}

TEST_F(SettingsStore, MaximisedWindowKeepsItsPreviousPlacement)
{
    CSettings s;
    s.Load(Store());
    s.x = 100; s.y = 100; s.w = 800; s.h = 600;
    s.Save(Store());
    s.x = 0; s.y = 0; s.w = 1920; s.h = 1080; s.Maximized = true;
    // Saving while maximised stores the flag but leaves the placement from the first save, so 100
    // and 800 are expected back, not 0 and 1920.
    s.Save(Store());
    Reopen();

    CSettings back;
    back.Load(Store());
    EXPECT_TRUE(back.Maximized);
    EXPECT_EQ(back.x, 100);
    EXPECT_EQ(back.w, 800);
}

TEST_F(SettingsStore, UnreadableValuesGiveTheDefaults)
{
    // The values fail in different ways: a word, a number with text after it, a word for a flag,
    // an empty value, and a number too large for a 32-bit int. Only the last, " 1 ", is accepted,
    // since blanks around a number do no harm.
    Store().Write(wxS("/Mainframe/Layout/x"), wxS("left"));
    Store().Write(wxS("/Mainframe/Layout/w"), wxS("12px"));
    Store().Write(wxS("/Mainframe/Layout/Maximized"), wxS("perhaps"));
    Store().Write(wxS("/Settings/DefaultSerramenti/TipoCerniera"), wxS(""));
    Store().Write(wxS("/Settings/DefaultSerramenti/ProfiloID"), wxS("99999999999999"));
    Store().Write(wxS("/Settings/DefaultSerramenti/Manovra"), wxS(" 1 "));
    CSettings s;
    s.Load(Store());
    EXPECT_EQ(s.x, 50);
    EXPECT_EQ(s.w, 600);
    EXPECT_FALSE(s.Maximized);
    EXPECT_EQ(s.TipoCerniera, 0);
    EXPECT_EQ(s.ProfiloID, -1);
    EXPECT_EQ(s.Manovra, 1);
}

TEST_F(SettingsStore, RecentFilesMoveToTopAndStopAtNine)
{
    CRecentFiles files;
    // Eleven files go into a list of nine: the newest, 11, is on top, 1 and 2 have dropped out,
    // and 3 is last.
    for (int i = 1; i <= 11; ++i)
        files.AddFile(wxString::Format(wxS("/jobs/%d.km4"), i));
    ASSERT_EQ(files.GetCount(), 9u);
    EXPECT_EQ(files.GetFile(0), "/jobs/11.km4");
    EXPECT_EQ(files.GetFile(8), "/jobs/3.km4");

    files.AddFile(wxS("/jobs/5.km4"));
    EXPECT_EQ(files.GetCount(), 9u);
    EXPECT_EQ(files.GetFile(0), "/jobs/5.km4");
    EXPECT_EQ(files.GetFile(1), "/jobs/11.km4");

    files.RemoveFile(0);
    // An index past the end is ignored, so the count falls by one only, from 9 to 8.
    files.RemoveFile(42);
    EXPECT_EQ(files.GetFile(0), "/jobs/11.km4");
    EXPECT_EQ(files.GetCount(), 8u);

    // A shorter list saved over a longer one leaves no stale entry behind.
    files.Save(Store());
    CRecentFiles shorter;
    shorter.AddFile(wxS("/only.km4"));
    shorter.Save(Store());
    CRecentFiles back;
    back.Load(Store());
    ASSERT_EQ(back.GetCount(), 1u);
    EXPECT_EQ(back.GetFile(0), "/only.km4");
}

TEST(LayoutPlausibile, Bounds)
{
    // On this display x may run from 0 to 1280 - 200 = 1080 and y from 50 to 1024 - 200 = 824,
    // with width and height at least 100. The size has no upper limit here: 800 x 600 at the far
    // corner is accepted although it reaches past the edge.
    const int W = 1280, H = 1024;
    struct Case { int x, y, w, h; bool expected; };
    const Case cases[] = {
        {0, 50, 100, 100, true},          // every lower bound exactly
        {W - 200, H - 200, 800, 600, true}, // upper bounds exactly
        {-1, 50, 100, 100, false},
        {0, 49, 100, 100, false},
        {0, 40, 500, 400, false},
        {W - 199, 50, 100, 100, false},
        {0, H - 199, 100, 100, false},
        {0, 50, 99, 100, false},
        {0, 50, 100, 99, false},
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutPlausibile(c.x, c.y, c.w, c.h, W, H), c.expected)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
    // Extreme display sizes must not overflow the subtraction.
    EXPECT_FALSE(LayoutPlausibile(INT_MAX, 50, 100, 100, INT_MIN, INT_MIN));
}

TEST_F(SettingsStore, DialogLayoutIsKeptUnderItsWindowId)
{
    EXPECT_FALSE(ReadStoredLayout(Store(), 10026).IsComplete());
    WriteStoredLayout(Store(), 10026, {10, 60, 400, 300});
    // Reads the raw key to pin down the path in the file, which a round trip through the two
    // functions alone would not do.
    EXPECT_EQ(Store().ReadLong(wxS("/WindowsLayout/10026/y"), 0), 60);
    const StoredLayout back = ReadStoredLayout(Store(), 10026);
    EXPECT_TRUE(back.IsComplete());
    EXPECT_EQ(back.w, 400);
    EXPECT_FALSE(ReadStoredLayout(Store(), 10035).IsComplete());

    // Read as strictly as the other settings: a value with junk after it counts as missing.
    Store().Write(wxS("/WindowsLayout/10026/w"), wxS("400px"));
    EXPECT_FALSE(ReadStoredLayout(Store(), 10026).IsComplete());
}
