// The kit tables of the shipped catalogue give every buildable sash a complete set: at every
// size of a grid that includes each band's edges, and for every combination of the choices the
// kit queries depend on, each part group of a table matches exactly one row. None would leave a
// part out of the bill of materials; two would list it twice.
//
// The queries are written with the same conditions, in the same words, as the window entry
// dialog writes them, with the row's GRUPPO as the extra column.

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

// The common head of a kit query. columns is the extra column list; opposite asks for the
// articles of the other hand, as the side sash does.
wxString SqlKit(const wxString& table, const wxString& columns, bool opposite, const Choice& c)
{
    wxString sql = wxS("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION");
    if (!columns.empty())
        sql += wxS(", ") + columns;
    sql += wxS(" ");
    sql += wxS("FROM (") + table + wxS(" INNER JOIN T_ARTICLES ON ") + table +
           wxS(".ID = T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = "
               "T_ARTICLE_SHORT_DESCS.ARTICLE_ID ");
    sql += wxS("WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = ") + IntToString(c.language) +
           wxS(" AND T_ARTICLES.ENABLED = 'T' ");
    sql += c.destra != opposite ? wxS("AND T_ARTICLES.DESTRO = 'T' ") : wxS("AND T_ARTICLES.SINISTRO = 'T' ");
    sql += c.industriale ? wxS("AND T_ARTICLES.CONF_INDUSTRIALE = 'T' ") : wxS("AND T_ARTICLES.CONF_STANDARD = 'T' ");
    return sql;
}

wxString Flag(const wxString& table, const wxString& column)
{
    return wxS("AND ") + table + wxS(".") + column + wxS(" = 'T' ");
}

wxString Width(const wxString& table, int w)
{
    return wxS("AND ") + table + wxS(".L_MIN <= ") + IntToString(w) + wxS(" AND ") + table + wxS(".L_MAX >= ") +
           IntToString(w) + wxS(" ");
}

wxString Height(const wxString& table, int h)
{
    return wxS("AND ") + table + wxS(".H_MIN <= ") + IntToString(h) + wxS(" AND ") + table + wxS(".H_MAX >= ") +
           IntToString(h) + wxS(" ");
}

const char* const kPortata[] = {"PORTATA_110", "PORTATA_140",          "PORTATA_170",
                                "PORTATA_70",  "PORTATA_70_CON_DENTE", "PORTATA_70_BATTUTA_10"};

// Hinge type code (1..6) to its load condition.
wxString Load(const wxString& table, int tipoCerniera)
{
    return Flag(table, kPortata[tipoCerniera - 1]);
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
                    const wxString head = SqlKit(t, t + wxS(".GRUPPO"), false, c) +
                                          Flag(t, complanare ? "COMPLANARE" : "SORMONTO") +
                                          Flag(t, logica ? "MAN_LOGICA" : "MAN_TRADIZIONALE") +
                                          Flag(t, orizzontale ? "FULCRO_ORIZZONTALE" : "FULCRO_VERTICALE");
                    const wxString what = wxString(complanare ? "complanare" : "sormonto") +
                                          (logica ? " logica" : " tradizionale") +
                                          (orizzontale ? " orizzontale " : " verticale ") + Describe(c);
                    for (int w : widths)
                        for (int h : heights)
                            CheckOnePerGroup(head + Width(t, w) + Height(t, h), groups,
                                             what + wxS(" ") + IntToString(w) + wxS("x") + IntToString(h));
                }
    ExpectNoFailures();
}

TEST_F(KitBandsTest, BaseKitCodeFollowsPivotAndHand)
{
    // The recompute replaces base kit lines by these codes, so each build must get exactly one.
    const wxString t = wxS("KM4_KIT_BASE");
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
                        std::vector<wxString> codes;
                        for (const wxString& code :
                             Texts(SqlKit(t, wxString(), false, c) + Flag(t, complanare ? "COMPLANARE" : "SORMONTO") +
                                   Flag(t, logica ? "MAN_LOGICA" : "MAN_TRADIZIONALE") +
                                   Flag(t, k.orizzontale ? "FULCRO_ORIZZONTALE" : "FULCRO_VERTICALE") + Width(t, s.w) +
                                   Height(t, s.h)))
                            if (code.StartsWith(wxS("4700")))
                                codes.push_back(code);
                        EXPECT_EQ(codes, std::vector<wxString>{k.code})
                            << Describe(c) << (complanare ? " complanare" : " sormonto")
                            << (logica ? " logica " : " tradizionale ") << s.w << "x" << s.h;
                    }
}

TEST_F(KitBandsTest, StayArmsCoverEverySashOfBothSequences)
{
    for (const wxString t : {wxS("KM4_BRACCI"), wxS("KM4_BRACCI_PALETTO_NASELLO")})
    {
        const std::set<wxString> groups = Groups(t);
        ASSERT_GE(groups.size(), 1u) << t;
        const std::vector<int> widths = Grid(t, wxS("L"), kWidthMin, kWidthMax);
        const std::vector<int> heights = Grid(t, wxS("H"), kHeightMin, kHeightMax);
        int language = 0;
        for (bool logica : {false, true})
            for (const Choice& c : HandsAndPackagings(language))
            {
                const wxString head =
                    SqlKit(t, t + wxS(".GRUPPO"), false, c) + Flag(t, logica ? "MAN_LOGICA" : "MAN_TRADIZIONALE");
                const wxString what = t + (logica ? " logica " : " tradizionale ") + Describe(c);
                for (int w : widths)
                    for (int h : heights)
                        CheckOnePerGroup(head + Width(t, w) + Height(t, h), groups,
                                         what + wxS(" ") + IntToString(w) + wxS("x") + IntToString(h));
            }
    }
    ExpectNoFailures();
}

TEST_F(KitBandsTest, EveryHingeTypeHasAFullSetWithFinishedAndUnfinishedParts)
{
    const wxString t = wxS("KM4_CERNIERE");
    const std::set<wxString> groups = Groups(t);
    // The article whose finishes the hinge finish list offers, by hinge type and packaging.
    const int finishArticle[6][2] = {{1717, 1718}, {1722, 1718}, {1723, 1724},
                                     {1719, 1719}, {1720, 1720}, {1899, 1899}};
    int language = 0;
    for (int tipo = 1; tipo <= 6; ++tipo)
        for (const Choice& c : HandsAndPackagings(language))
        {
            const wxString what = wxS("type ") + IntToString(tipo) + wxS(" ") + Describe(c);
            const wxString sql =
                SqlKit(t, t + wxS(".FINITURA, ") + t + wxS(".ID, ") + t + wxS(".GRUPPO"), false, c) + Load(t, tipo);
            CheckOnePerGroup(sql, groups, what);

            const std::set<int> offered =
                IntSet(wxS("SELECT finishing_id FROM t_finishings_to_articles WHERE article_id = ") +
                       IntToString(finishArticle[tipo - 1][c.industriale]));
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
            const wxString head = SqlKit(t, t + wxS(".FINITURA, ") + t + wxS(".GRUPPO"), true, c) + Load(t, tipo);
            int finished = 0;
            for (int h : heights)
            {
                const wxString sql = head + Height(t, h);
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
        const Choice c{destra, false, 1};
        std::set<wxString> codes;
        for (const wxString& code : Texts(SqlKit(t, wxString(), true, c) + Load(t, 1) + Height(t, 1000)))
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
