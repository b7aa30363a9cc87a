// The kit tables of the shipped catalogue give every buildable sash a complete set: at every
// size of a grid that includes each band's edges, and for every combination of the choices the
// kit queries depend on, each part group of a table matches exactly one row. None would leave a
// part out of the bill of materials; two would list it twice.
//
// The queries are the program's own kit queries, with the row's GRUPPO added as a column.

#include "catalogue/PartsList.h"
#include "entry/HingeTypes.h"

#include "support/DemoCatalogue.h"

#include <map>
#include <string>

namespace
{

const int kWidthMin = 360, kWidthMax = 1700;
const int kHeightMin = 700, kHeightMax = 2700;

struct Choice
{
    bool destra;
    bool industriale;
    int language;
};

// The entry a kit query is asked for: hand and packaging from the choice, the rest as given.
CSerramento Entry(const Choice& c)
{
    CSerramento e;
    e.Apertura = c.destra ? 1 : 0;
    e.Confezionamento = c.industriale ? 1 : 0;
    return e;
}

// The program's query with more columns after its own; its conditions stay as built.
wxString WithColumns(const wxString& sql, const wxString& columns)
{
    wxString more = sql;
    more.Replace(wxS(" FROM ("), wxS(", ") + columns + wxS(" FROM ("), false);
    return more;
}

// A hinge type of each kind: the base kits differ only by overlapping or flush hinges.
int HingeTypeOfClass(bool complanare)
{
    return complanare ? 4 : 1;
}

// Every choice of hand, packaging and language; the languages rotate so that each is joined.
std::vector<Choice> HandsAndPackagings(int& language)
{
    std::vector<Choice> choices;
    for (bool destra : {false, true})
        for (bool industriale : {false, true})
            choices.push_back({destra, industriale, language++ % 6 + 1});
    return choices;
}

wxString Describe(const Choice& c)
{
    return wxString(c.destra ? "destra" : "sinistra") + (c.industriale ? " industriale" : " standard");
}

class KitBandsTest : public DemoCatalogueTest
{
protected:
    // Sizes to try for a column pair of a table: both ends of the admitted range, every band
    // edge with its neighbours inside the range, and a step of 100 mm in between.
    std::vector<int> Grid(const wxString& table, const wxString& column, int lo, int hi)
    {
        std::set<int> sizes = {lo, hi};
        for (int v = lo; v <= hi; v += 100)
            sizes.insert(v);
        for (int edge : Ints(wxS("SELECT ") + column + wxS("_MIN FROM ") + table + wxS(" UNION SELECT ") + column +
                             wxS("_MAX FROM ") + table))
            for (int v : {edge - 1, edge, edge + 1})
                if (v >= lo && v <= hi)
                    sizes.insert(v);
        return {sizes.begin(), sizes.end()};
    }

    std::set<wxString> Groups(const wxString& table)
    {
        const std::vector<wxString> groups = Texts(wxS("SELECT DISTINCT GRUPPO FROM ") + table);
        return {groups.begin(), groups.end()};
    }

    // Runs a query whose last column is GRUPPO; records a failure unless each group matches once.
    void CheckOnePerGroup(const wxString& sql, const std::set<wxString>& groups, const wxString& where)
    {
        std::map<wxString, int> found;
        for (const auto& row : Rows(sql))
            ++found[row.back()];
        for (const wxString& group : groups)
            if (found[group] != 1)
                m_failures.push_back(where + wxS(": ") + group + wxS(" x") + IntToString(found[group]));
    }

    void ExpectNoFailures()
    {
        std::string shown;
        for (size_t i = 0; i < m_failures.size() && i < 20; ++i)
            shown += m_failures[i].utf8_string() + "\n";
        EXPECT_TRUE(m_failures.empty()) << m_failures.size() << " failures, the first ones:\n" << shown;
    }

    std::vector<wxString> m_failures;
};

} // namespace

TEST_F(KitBandsTest, BaseKitsCoverEverySashOfEveryBuild)
{
    const wxString t = wxS("KM4_KIT_BASE");
    const std::set<wxString> groups = Groups(t);
    ASSERT_GE(groups.size(), 1u);
    const std::vector<int> widths = Grid(t, wxS("L"), kWidthMin, kWidthMax);
    const std::vector<int> heights = Grid(t, wxS("H"), kHeightMin, kHeightMax);
    int language = 0;
    for (bool complanare : {false, true})
        for (bool logica : {false, true})
            for (bool orizzontale : {false, true})
                for (const Choice& c : HandsAndPackagings(language))
                {
                    CSerramento e = Entry(c);
                    e.Manovra = logica ? 1 : 0;
                    e.Fulcro = orizzontale ? 1 : 0;
                    const wxString what = wxString(complanare ? "complanare" : "sormonto") +
                                          (logica ? " logica" : " tradizionale") +
                                          (orizzontale ? " orizzontale " : " verticale ") + Describe(c);
                    for (int w : widths)
                        for (int h : heights)
                        {
                            e.LarghezzaAnta = w;
                            e.AltezzaAnta = h;
                            CheckOnePerGroup(WithColumns(SqlKitBase(e, HingeTypeOfClass(complanare), c.language),
                                                         t + wxS(".GRUPPO")),
                                             groups, what + wxS(" ") + IntToString(w) + wxS("x") + IntToString(h));
                        }
                }
    ExpectNoFailures();
}

TEST_F(KitBandsTest, BaseKitCodeFollowsPivotAndHand)
{
    // The recompute replaces base kit lines by these codes, so each build must get exactly one.
    struct Case
    {
        bool orizzontale;
        bool destra;
        const char* code;
    };
    const Case cases[] = {
        {false, false, "4700.L"},
        {false, true, "4700.R"},
        {true, false, "4700.2L"},
        {true, true, "4700.2R"},
    };
    struct Size
    {
        int w;
        int h;
    };
    for (const Case& k : cases)
        for (bool industriale : {false, true})
            for (bool complanare : {false, true})
                for (bool logica : {false, true})
                    for (const Size& s : {Size{kWidthMin, kHeightMin}, Size{1000, 1500}, Size{kWidthMax, kHeightMax}})
                    {
                        const Choice c{k.destra, industriale, 1};
                        CSerramento e = Entry(c);
                        e.Manovra = logica ? 1 : 0;
                        e.Fulcro = k.orizzontale ? 1 : 0;
                        e.LarghezzaAnta = s.w;
                        e.AltezzaAnta = s.h;
                        std::vector<wxString> codes;
                        for (const wxString& code : Texts(SqlKitBase(e, HingeTypeOfClass(complanare), c.language)))
                            if (code.StartsWith(wxS("4700")))
                                codes.push_back(code);
                        EXPECT_EQ(codes, std::vector<wxString>{k.code})
                            << Describe(c) << (complanare ? " complanare" : " sormonto")
                            << (logica ? " logica " : " tradizionale ") << s.w << "x" << s.h;
                    }
}

TEST_F(KitBandsTest, StayArmsCoverEverySashOfBothSequences)
{
    const struct
    {
        const wxChar* table;
        CCatalogueSql (*sql)(const CSerramento&, int);
    } queries[] = {{wxS("KM4_BRACCI"), SqlBracci}, {wxS("KM4_BRACCI_PALETTO_NASELLO"), SqlBracciPalettoNasello}};
    for (const auto& query : queries)
    {
        const wxString t = query.table;
        const std::set<wxString> groups = Groups(t);
        ASSERT_GE(groups.size(), 1u) << t;
        const std::vector<int> widths = Grid(t, wxS("L"), kWidthMin, kWidthMax);
        const std::vector<int> heights = Grid(t, wxS("H"), kHeightMin, kHeightMax);
        int language = 0;
        for (bool logica : {false, true})
            for (const Choice& c : HandsAndPackagings(language))
            {
                CSerramento e = Entry(c);
                e.Manovra = logica ? 1 : 0;
                const wxString what = t + (logica ? " logica " : " tradizionale ") + Describe(c);
                for (int w : widths)
                    for (int h : heights)
                    {
                        e.LarghezzaAnta = w;
                        e.AltezzaAnta = h;
                        CheckOnePerGroup(WithColumns(query.sql(e, c.language), t + wxS(".GRUPPO")), groups,
                                         what + wxS(" ") + IntToString(w) + wxS("x") + IntToString(h));
                    }
            }
    }
    ExpectNoFailures();
}

TEST_F(KitBandsTest, EveryHingeTypeHasAFullSetWithFinishedAndUnfinishedParts)
{
    const wxString t = wxS("KM4_CERNIERE");
    const std::set<wxString> groups = Groups(t);
    int language = 0;
    for (int tipo = 1; tipo <= 6; ++tipo)
        for (const Choice& c : HandsAndPackagings(language))
        {
            const wxString what = wxS("type ") + IntToString(tipo) + wxS(" ") + Describe(c);
            CSerramento e = Entry(c);
            e.TipoCerniera = tipo;
            const wxString sql = WithColumns(SqlCerniere(e, c.language), t + wxS(".ID, ") + t + wxS(".GRUPPO"));
            CheckOnePerGroup(sql, groups, what);

            const std::set<int> offered =
                IntSet(wxS("SELECT finishing_id FROM t_finishings_to_articles WHERE article_id = ") +
                       IntToString(ArticoloFinitureCerniera(tipo, e.Confezionamento)));
            int finished = 0, unfinished = 0;
            for (const auto& row : Rows(sql))
            {
                if (row[3] != wxS("T"))
                {
                    ++unfinished;
                    continue;
                }
                ++finished;
                // A finish the user can pick must exist for the part that takes it.
                const std::set<int> available =
                    IntSet(wxS("SELECT finishing_id FROM t_finishings_to_articles WHERE article_id = ") + row[4]);
                for (int finish : offered)
                    if (!available.count(finish))
                        m_failures.push_back(what + wxS(": article ") + row[4] + wxS(" lacks finish ") +
                                             IntToString(finish));
            }
            if (finished == 0 || unfinished == 0)
                m_failures.push_back(what + wxS(": finished ") + IntToString(finished) + wxS(", unfinished ") +
                                     IntToString(unfinished));
        }
    ExpectNoFailures();
}

TEST_F(KitBandsTest, SideSashHingesCoverEveryHeightOfEveryHingeType)
{
    const wxString t = wxS("KM4_ANTA_AFFIANCATA");
    const std::set<wxString> groups = Groups(t);
    const std::vector<int> heights = Grid(t, wxS("H"), kHeightMin, kHeightMax);
    int language = 0;
    for (int tipo = 1; tipo <= 6; ++tipo)
        for (const Choice& c : HandsAndPackagings(language))
        {
            CSerramento e = Entry(c);
            e.TipoCerniera = tipo;
            int finished = 0;
            for (int h : heights)
            {
                e.AltezzaAnta = h;
                const wxString sql = WithColumns(SqlAntaAffiancata(e, c.language), t + wxS(".GRUPPO"));
                CheckOnePerGroup(sql, groups,
                                 wxS("type ") + IntToString(tipo) + wxS(" ") + Describe(c) + wxS(" H ") +
                                     IntToString(h));
                for (const auto& row : Rows(sql))
                    finished += row[3] == wxS("T");
            }
            if (finished == 0)
                m_failures.push_back(wxS("type ") + IntToString(tipo) + wxS(" ") + Describe(c) +
                                     wxS(": nothing finished"));
        }
    ExpectNoFailures();
}

TEST_F(KitBandsTest, SideSashTakesTheOtherHand)
{
    // A right-hand window's side sash opens to the left: its handed parts must differ from the
    // main sash's, or the opposite-hand query would find the wrong ones.
    const wxString t = wxS("KM4_ANTA_AFFIANCATA");
    for (bool destra : {false, true})
    {
        CSerramento e = Entry(Choice{destra, false, 1});
        e.TipoCerniera = 1;
        e.AltezzaAnta = 1000;
        std::set<wxString> codes;
        for (const wxString& code : Texts(SqlAntaAffiancata(e, 1)))
            codes.insert(code);
        const wxString hand = destra ? wxS("SINISTRO") : wxS("DESTRO");
        const wxString other = destra ? wxS("DESTRO") : wxS("SINISTRO");
        for (const wxString& code : codes)
        {
            const wxString flags = Text(wxS("SELECT ") + hand + wxS(" || ") + other +
                                        wxS(" FROM T_ARTICLES WHERE CODE_COMPLETE = '") + code + wxS("'"));
            EXPECT_EQ(flags.Left(1), "T") << code;
        }
        EXPECT_GT(Count(wxS("SELECT 1 FROM ") + t + wxS(" k JOIN T_ARTICLES a ON a.ID = k.ID WHERE a.") + hand +
                        wxS(" = 'T' AND a.") + other + wxS(" <> 'T'")),
                  0);
    }
}
