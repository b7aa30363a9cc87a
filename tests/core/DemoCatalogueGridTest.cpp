// The shipped catalogue against every query the program runs, over a grid of sash sizes (every
// band edge included) and choices. Nothing may fail, and every entry the recompute lets through
// must find its base kit, stay arms, hinges, rods and, on a double window, its side-sash rows.
// Every query is the program's own: the kit, article and rod queries through the parts-list
// code itself, the look-ups of the main window and of the entry dialog through their builders.

#include "catalogue/ArticleIds.h"
#include "catalogue/ChoiceQueries.h"
#include "catalogue/PartsList.h"
#include "catalogue/ReadTransaction.h"

#include "base/NumberFormat.h"
#include "entry/DatiSerramentoRules.h"
#include "entry/EntryLimits.h"
#include "entry/HingeTypes.h"
#include "support/DemoCatalogue.h"
#include "support/RecordingReporter.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace
{

const int kHingeTypes[] = {1, 2, 3, 4, 5, 6};

// The range checks that open a recompute; an entry that fails one gets no parts list.
bool PassesRangeChecks(const CSerramento& e)
{
    return ControlloIntervalli(e).empty();
}

wxString Describe(const CSerramento& e, int language)
{
    return wxString::Format(wxS("%dx%d tipologia %d chiusura %d manovra %d fulcro %d apertura %d conf %d cerniera %d "
                                "comando %d kit6 %d kit8 %d rostri %d alt300 %d lingua %d"),
                            e.LarghezzaAnta, e.AltezzaAnta, e.Tipologia, e.ChiusuraAntaAffiancata, e.Manovra, e.Fulcro,
                            e.Apertura, e.Confezionamento, e.TipoCerniera, e.TipoComando, int(e.Kit6PuntiChiusura),
                            int(e.Kit8PuntiChiusura), e.NRostriAntiEffrazione, int(e.AltCremonese300), language);
}

class DemoCatalogueGrid : public DemoCatalogueTest
{
protected:
    PartsListContext Context(int language) { return PartsListContext{m_db, language, language == 2, m_reporter}; }

    // Both ends of the admitted range, the edges the rod bands name, each limit of the entry
    // rules with the size just past it, and every band edge of the kit tables with its
    // neighbours.
    std::vector<int> Sizes(const char* column, int lo, int hi, std::initializer_list<int> named,
                           std::initializer_list<int> limits)
    {
        std::set<int> sizes(named.begin(), named.end());
        for (int limit : limits)
        {
            sizes.insert(limit);
            sizes.insert(limit + 1);
        }
        sizes.insert(lo);
        sizes.insert(hi);
        for (const char* table : {"KM4_KIT_BASE", "KM4_BRACCI", "KM4_BRACCI_PALETTO_NASELLO", "KM4_ANTA_AFFIANCATA"})
        {
            if (wxString(column) == wxS("L") && wxString(table) == wxS("KM4_ANTA_AFFIANCATA"))
                continue;
            for (int edge : Ints(wxString::Format(wxS("SELECT %s_MIN FROM %s UNION SELECT %s_MAX FROM %s"), column,
                                                  table, column, table)))
                for (int v : {edge - 1, edge, edge + 1})
                    sizes.insert(v);
        }
        std::vector<int> inRange;
        for (int v : sizes)
            if (v >= lo && v <= hi)
                inRange.push_back(v);
        return inRange;
    }

    std::vector<int> Widths()
    {
        return Sizes("L", kLarghezzaMin, kLarghezzaMaxSormonto,
                     {794, 795, 944, 945, 1144, 1145, 1199, 1200, 1344, 1345, 1544, 1545},
                     {kLarghezzaMinPalettoNasello - 1, kLarghezzaMinKit8 - 1, kLarghezzaMaxPalettoNasello,
                      kLarghezzaFulcroOrizzontale, kLarghezzaMaxComplanare});
    }
    std::vector<int> Heights()
    {
        return Sizes(
            "H", kAltezzaMin, kAltezzaMax,
            {899, 900, 1099, 1100, 1299, 1300, 1499, 1500, 1699, 1700, 1899, 1900, 2099, 2100, 2299, 2300, 2499, 2500},
            {kAltezzaKit6Obbligatorio, kAltezzaAffiancataAlta});
    }

    size_t RowsOf(const CCatalogueSql& sql, int language, const wxString& finish = wxString())
    {
        std::vector<CArticolo> lines;
        AggiungiRighe(Context(language), sql, lines, finish);
        return lines.size();
    }

    void Missing(const wxString& what)
    {
        if (m_missing.size() < 20)
            m_missing.push_back(what);
        ++m_missingCount;
    }

    void ExpectNothingMissingAndNoErrors()
    {
        std::string shown;
        for (const wxString& m : m_missing)
            shown += m.utf8_string() + "\n";
        EXPECT_EQ(m_missingCount, 0) << "the first ones:\n" << shown;
        const std::vector<wxString> errors = m_reporter.Errors();
        EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front().utf8_string();
    }

    CRecordingReporter m_reporter;
    std::vector<wxString> m_missing;
    int m_missingCount = 0;
};

} // namespace

TEST_F(DemoCatalogueGrid, MainWindowLookupsRun)
{
    const std::vector<int> extruders = Ints(SqlEstrusori());
    ASSERT_FALSE(extruders.empty());
    std::vector<int> withProfiles = extruders;
    withProfiles.push_back(EstrusoreNonSpecificato);
    for (int extruder : withProfiles)
    {
        const auto profiles = Rows(SqlProfili(extruder));
        if (extruder != EstrusoreNonSpecificato)
        {
            EXPECT_FALSE(profiles.empty()) << extruder;
        }
    }
}

TEST_F(DemoCatalogueGrid, EntryDialogLookupsRunAndFillEveryChoice)
{
    // Every profile link the dialog asks about, for every profile on offer.
    const std::vector<int> profiles = Ints(wxS("SELECT ID FROM T_PROFILES"));
    ASSERT_FALSE(profiles.empty());
    for (int profile : profiles)
        for (int article : {1719, 1899, 1720, 1768, 1796, 1769, 1760, 1761, 1762, 1763, 1764, 1765})
            Rows(SqlProfiloHaArticolo(profile, article));

    for (int tipo : kHingeTypes)
        for (int conf : {0, 1})
            EXPECT_GT(Count(SqlFiniture(ArticoloFinitureCerniera(tipo, conf))), 0) << tipo << " " << conf;
    // No hinge type and no handle chosen yet: the look-ups still run, and find nothing.
    for (int article : {0, -1, -100})
        EXPECT_EQ(Count(SqlFiniture(article)), 0) << article;

    for (int tipoComando : {0, 1})
        for (int manovra : {0, 1})
            for (int apertura : {0, 1})
            {
                const std::vector<int> handles = Ints(SqlComandi(tipoComando, manovra, apertura));
                EXPECT_FALSE(handles.empty()) << tipoComando << manovra << apertura;
                for (int handle : handles)
                    EXPECT_GT(Count(SqlFiniture(handle)), 0) << handle;
            }

    EXPECT_EQ(Rows(SqlPaletti()).size(), std::size(kPaletti));
}

TEST_F(DemoCatalogueGrid, KitQueriesFindRowsForEveryBuildableSash)
{
    const CReadTransaction read(m_db);
    int language = 0;
    // Hinges and side-sash hinges: every choice they depend on, the side sash at every height.
    for (int apertura : {0, 1})
        for (int conf : {0, 1})
            for (int tipo : kHingeTypes)
            {
                CSerramento e;
                e.Apertura = apertura;
                e.Confezionamento = conf;
                e.TipoCerniera = tipo;
                language = language % 6 + 1;
                if (RowsOf(SqlCerniere(e, language), language, wxS("RAL9010")) == 0)
                    Missing(wxS("hinges ") + Describe(e, language));
                for (int h : Heights())
                {
                    e.AltezzaAnta = h;
                    if (RowsOf(SqlAntaAffiancata(e, language), language, wxS("RAL9010")) == 0)
                        Missing(wxS("side sash ") + Describe(e, language));
                }
            }

    // Base kits and stay arms: every size of the grid, each with a few of the 32 combinations
    // of sequence, hand, packaging, hinge class and pivot, taken in turn so that every
    // combination meets sizes all over the grid.
    const std::vector<int> widths = Widths();
    const std::vector<int> heights = Heights();
    const int perSize = 4;
    int turn = 0;
    for (int w : widths)
        for (int h : heights)
            for (int k = 0; k < perSize; ++k, ++turn)
            {
                const int combo = turn % 32;
                CSerramento e;
                e.LarghezzaAnta = w;
                e.AltezzaAnta = h;
                e.Manovra = combo & 1;
                e.Apertura = (combo >> 1) & 1;
                e.Confezionamento = (combo >> 2) & 1;
                e.TipoCerniera = (combo >> 3) & 1 ? 4 : 1; // one of each hinge class
                e.Fulcro = (combo >> 4) & 1;
                if (e.TipoCerniera == 4)
                    e.Confezionamento = 0;
                language = language % 6 + 1;
                if (PassesRangeChecks(e) && RowsOf(SqlKitBase(e, e.TipoCerniera, language), language) == 0)
                    Missing(wxS("base kit ") + Describe(e, language));
                if (PassesRangeChecks(e) && RowsOf(SqlBracci(e, language), language) == 0)
                    Missing(wxS("stay arms ") + Describe(e, language));
                e.Tipologia = 1;
                e.ChiusuraAntaAffiancata = 1;
                if (PassesRangeChecks(e) && RowsOf(SqlBracciPalettoNasello(e, language), language) == 0)
                    Missing(wxS("stay arms for bolt and keeper ") + Describe(e, language));
            }
    ExpectNothingMissingAndNoErrors();
}

TEST_F(DemoCatalogueGrid, RodsForEverySize)
{
    const CReadTransaction read(m_db);
    // Rods A and C follow the height alone, B and D the width alone: walking both lists side
    // by side meets every width and every height with every kit choice.
    const std::vector<int> widths = Widths();
    const std::vector<int> heights = Heights();
    int language = 0;
    for (size_t i = 0; i < std::max(widths.size(), heights.size()); ++i)
        for (bool kit6 : {false, true})
            for (bool kit8 : {false, true})
            {
                const int w = widths[i % widths.size()];
                const int h = heights[i % heights.size()];
                language = language % 6 + 1;
                const std::vector<CArticolo> rods = CalcolaAste(Context(language), w, h, kit6, kit8);
                // A, B (an article or the information line), C with the 6-point kit, D with the
                // 8-point kit from 510 mm.
                const size_t expected = 2 + (kit6 ? 1 : 0) + (kit8 && w >= 510 ? 1 : 0);
                if (rods.size() != expected)
                    Missing(wxString::Format(wxS("rods %dx%d kit6 %d kit8 %d lingua %d: %zu lines"), w, h, int(kit6),
                                             int(kit8), language, rods.size()));
            }
    ExpectNothingMissingAndNoErrors();
}

// Whole parts lists for a sample of entries spread over the grid and every choice, with the
// finishes and handles the dialog would offer.
TEST_F(DemoCatalogueGrid, WholeListsOfSampledEntries)
{
    const CReadTransaction read(m_db);
    const std::vector<int> widths = Widths();
    const std::vector<int> heights = Heights();
    const int ferrogliere[] = {1768, 1796, 1769};
    std::map<int, wxString> codes;
    for (const auto& row : Rows(wxS("SELECT ID, CODE_COMPLETE FROM T_ARTICLES")))
        codes[LeadingInt(row[0])] = row[1];
    std::mt19937 rng(20101217);
    auto pick = [&](size_t n) { return static_cast<int>(rng() % n); };

    int computed = 0;
    for (int i = 0; i < 1500; ++i)
    {
        CSerramento e;
        const int language = i % 6 + 1;
        e.LarghezzaAnta = widths[pick(widths.size())];
        e.AltezzaAnta = heights[pick(heights.size())];
        e.SpessoreVetro = 20;
        e.Tipologia = pick(2);
        e.ChiusuraAntaAffiancata = pick(2);
        e.Manovra = pick(2);
        e.Fulcro = pick(2);
        e.Apertura = pick(2);
        e.TipoCerniera = kHingeTypes[pick(6)];
        // The flush hinges come in standard packs only; the dialog forces that.
        e.Confezionamento = e.TipoCerniera >= 4 ? 0 : pick(2);
        e.TipoComando = pick(2);
        e.AltCremonese300 = pick(2) == 1;
        e.Kit6PuntiChiusura = pick(2) == 1;
        e.Kit8PuntiChiusura = pick(2) == 1 && e.LarghezzaAnta >= 510;
        e.NRostriAntiEffrazione = pick(4);
        if (e.Tipologia == 1)
        {
            e.LarghezzaAntaAffiancata = 500;
            e.PalettoID = kPaletti[pick(6)];
            e.FerrogliereID = ferrogliere[pick(3)];
        }
        if (!PassesRangeChecks(e))
            continue;
        ++computed;

        PartsListSelections s;
        s.hingeTypeCode = e.TipoCerniera;
        const std::vector<wxString> hingeFinishes = Texts(
            wxS("SELECT CODE FROM (") + SqlFiniture(ArticoloFinitureCerniera(e.TipoCerniera, e.Confezionamento)) + wxS(")"));
        ASSERT_FALSE(hingeFinishes.empty());
        s.hingeFinish = hingeFinishes[pick(hingeFinishes.size())];
        std::vector<int> handles = Ints(SqlComandi(e.TipoComando, e.Manovra, e.Apertura));
        if (e.TipoComando == 1)
            handles.push_back(ComandoNessuno);
        s.handleCodeId = handles[pick(handles.size())];
        if (s.handleCodeId != ComandoNessuno)
        {
            const std::vector<wxString> finishes =
                Texts(wxS("SELECT CODE FROM (") + SqlFiniture(s.handleCodeId) + wxS(")"));
            ASSERT_FALSE(finishes.empty());
            s.handleFinish = finishes[pick(finishes.size())];
        }

        const std::vector<CArticolo> list = CalcolaArticoli(Context(language), e, s);
        const wxString what = Describe(e, language);

        // The fixed articles every entry of this kind must show, found by their catalogue code.
        std::vector<int> fixed;
        if (s.handleCodeId != ComandoNessuno)
            fixed.push_back(s.handleCodeId);
        if (e.TipoComando == 1 && s.handleCodeId != ComandoNessuno)
            fixed.push_back(1771);
        if (e.Kit6PuntiChiusura)
            fixed.push_back(e.Apertura == 1 ? 1743 : 1744);
        if (e.Kit8PuntiChiusura)
            fixed.push_back(e.Apertura == 1 ? 1745 : 1746);
        if (e.NRostriAntiEffrazione != 0)
            fixed.push_back(1776);
        if (e.Tipologia == 1)
        {
            if (e.AltezzaAnta > 1400 || e.Kit6PuntiChiusura)
                fixed.push_back(1767);
            fixed.push_back(e.PalettoID);
            if (e.ChiusuraAntaAffiancata == 1)
                fixed.push_back(e.Apertura == 1 ? 1740 : 1741);
            fixed.push_back(e.FerrogliereID);
        }
        for (int id : fixed)
        {
            const wxString code = codes[id];
            if (std::none_of(list.begin(), list.end(), [&](const CArticolo& a) { return a.Codice == code; }))
                Missing(what + wxS(": no ") + code);
        }

        // Base kits the replacements should have turned into their special versions.
        std::set<wxString> replaced;
        if (language == 2 && e.TipoComando == 0 && e.AltCremonese300)
            replaced = {wxS("4700.L"), wxS("4700.R"), wxS("4700.2L"), wxS("4700.2R")};
        else if (e.TipoCerniera >= 3 && e.Fulcro == 0)
            replaced = {wxS("4700.L"), wxS("4700.R")};
        else if (e.TipoCerniera >= 3 && e.Fulcro == 1)
            replaced = {wxS("4700.2L"), wxS("4700.2R")};
        for (const CArticolo& a : list)
            if (replaced.count(a.Codice))
                Missing(what + wxS(": still ") + a.Codice);

        // The side sash: its separator and header, then at least one hinge row.
        const auto header = std::find_if(list.begin(), list.end(),
                                         [](const CArticolo& a) { return a.DescrCorta == wxS("ANTA AFFIANCATA"); });
        if (e.Tipologia == 1 && (header == list.end() || header + 1 == list.end() || (header + 1)->Codice.empty()))
            Missing(what + wxS(": no side-sash rows"));
        if (e.Tipologia == 0 && header != list.end())
            Missing(what + wxS(": a side sash on a single window"));
    }
    EXPECT_GT(computed, 500);
    ExpectNothingMissingAndNoErrors();
}
