// What the shipped catalogue holds beyond the size bands: the tables and columns the program
// reads, its version, the articles addressed by fixed id, descriptions, packs, finishes,
// handles, extruders and profiles.

#include "catalogue/ArticleIds.h"
#include "catalogue/ChoiceQueries.h"
#include "catalogue/PartsList.h"

#include "support/DemoCatalogue.h"

#include <algorithm>
#include <map>

namespace
{

// SqlProfili still returns this profile when its producer is asked for, so a test that wants the
// profiles a user can pick has to leave it out itself.
const int kProfiloNascosto = 905;

// True as soon as one character lies in the Unicode range 0400 to 04FF; digits, spaces and Latin
// letters in a Russian text do not matter, and an empty text gives false.
bool HasCyrillic(const wxString& text)
{
    for (wxUniChar c : text)
        if (c.GetValue() >= 0x0400 && c.GetValue() <= 0x04FF)
            return true;
    return false;
}

} // namespace

TEST_F(DemoCatalogueTest, HasEveryTableAndColumnTheProgramReads)
{
    const std::map<wxString, std::vector<wxString>> tables = {
        {"DATI_SERVIZIO", {"ID", "testo"}},
        {"T_ARTICLES",
         {"ID", "CODE_COMPLETE", "NUM_PIECES", "ENABLED", "DESTRO", "SINISTRO", "CONF_STANDARD", "CONF_INDUSTRIALE"}},
        {"T_ARTICLE_SHORT_DESCS", {"ARTICLE_ID", "LANGUAGE_ID", "DESCRIPTION"}},
        {"T_FINISHINGS", {"ID", "CODE"}},
        {"t_finishings_to_articles", {"finishing_id", "article_id"}},
        {"t_profiles_to_articles", {"article_id", "profile_id"}},
        {"T_PROFILE_PRODUCERS", {"ID", "NAME", "CAT"}},
        {"T_PROFILES", {"ID", "DESCRIPTION", "PROFILE_PRODUCER_ID", "PR_ELIMINATO", "CAT"}},
        {"KM4_KIT_BASE",
         {"ID", "SORMONTO", "COMPLANARE", "MAN_LOGICA", "MAN_TRADIZIONALE", "FULCRO_ORIZZONTALE", "FULCRO_VERTICALE",
          "L_MIN", "L_MAX", "H_MIN", "H_MAX"}},
        {"KM4_BRACCI", {"ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "L_MIN", "L_MAX", "H_MIN", "H_MAX"}},
        {"KM4_BRACCI_PALETTO_NASELLO", {"ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "L_MIN", "L_MAX", "H_MIN", "H_MAX"}},
        {"KM4_CERNIERE",
         {"ID", "FINITURA", "PORTATA_110", "PORTATA_140", "PORTATA_170", "PORTATA_70", "PORTATA_70_CON_DENTE",
          "PORTATA_70_BATTUTA_10"}},
        {"KM4_ANTA_AFFIANCATA",
         {"ID", "FINITURA", "PORTATA_110", "PORTATA_140", "PORTATA_170", "PORTATA_70", "PORTATA_70_CON_DENTE",
          "PORTATA_70_BATTUTA_10", "H_MIN", "H_MAX"}},
        {"KM4_CREMONESI", {"ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "ORDINAMENTO"}},
        {"KM4_MARTELLINE", {"ID"}},
    };
    for (const auto& [table, columns] : tables)
    {
        // Names compare as SQLite compares them: case-insensitively.
        std::set<wxString> present;
        // Both sides are put in capitals, so a column listed as testo is looked up as TESTO.
        // Asking SQLite about a table that does not exist gives no rows rather than an error,
        // which is why an empty set means the table is missing.
        for (const wxString& name : Texts(wxS("SELECT upper(name) FROM pragma_table_info('") + table + wxS("')")))
            present.insert(name);
        EXPECT_FALSE(present.empty()) << "table " << table;
        for (const wxString& column : columns)
            EXPECT_EQ(present.count(column.Upper()), 1u) << table << "." << column;
    }
}

TEST_F(DemoCatalogueTest, ServiceRowCarriesADateVersionTheProgramAccepts)
{
    const std::vector<wxString> versions = Texts(wxS("SELECT testo FROM DATI_SERVIZIO WHERE ID = 1"));
    ASSERT_EQ(versions.size(), 1u);
    const wxString& version = versions[0];
    // The length is required first, as the pieces below are cut out by position.
    ASSERT_EQ(version.length(), 8u) << version;
    EXPECT_TRUE(version.IsNumber()) << version;
    // Two texts of eight digits compare as text just as they do as numbers, so no conversion is
    // needed.
    EXPECT_GE(version, wxS("20101217"));
    // Month and day sit at positions 4 and 6: 20101217 gives 12 and 17. The day is held to 31
    // whatever the month.
    EXPECT_GE(LeadingInt(version.Mid(4, 2)), 1);
    EXPECT_LE(LeadingInt(version.Mid(4, 2)), 12);
    EXPECT_GE(LeadingInt(version.Mid(6, 2)), 1);
    EXPECT_LE(LeadingInt(version.Mid(6, 2)), 31);
}

TEST_F(DemoCatalogueTest, ArticlesAddressedByIdExistInEveryLanguage)
{
    // An id the catalogue must have, with the code it must carry where that code matters.
    struct Fixed
    {
        int id;
        const char* code;
    }; // code nullptr: any code will do
    const Fixed fixed[] = {
        // special base kits that replace 4700.* lines
        {1813, "4700.3L"},
        {1814, "4700.3R"},
        {1815, nullptr},
        {1816, nullptr},
        {1848, nullptr},
        {1847, nullptr},
        // side sash espagnolettes, whose codes the dialog shows as fixed texts
        {1768, "2525W"},
        {1796, "2525.1W"},
        {1769, "2527.5W"},
        // bolts, keeper, locking-point kits, claw, side sash extra point, lever handle gear
        {1760, nullptr},
        {1761, nullptr},
        {1762, nullptr},
        {1763, nullptr},
        {1764, nullptr},
        {1765, nullptr},
        {1740, nullptr},
        {1741, nullptr},
        {1743, nullptr},
        {1744, nullptr},
        {1745, nullptr},
        {1746, nullptr},
        {1776, nullptr},
        {1767, nullptr},
        {1771, nullptr},
        // rods
        {1725, nullptr},
        {1726, nullptr},
        {1727, nullptr},
        {1728, nullptr},
        {1729, nullptr},
        {1730, nullptr},
        {1731, nullptr},
        {1732, nullptr},
        {1733, nullptr},
        {1734, nullptr},
        {1735, nullptr},
        // hinge articles that stand for the hinge types
        {1717, nullptr},
        {1718, nullptr},
        {1722, nullptr},
        {1723, nullptr},
        {1724, nullptr},
        {1719, nullptr},
        {1720, nullptr},
        {1899, nullptr},
        // the handles swapped in pairs when the opening side changes
        {1117, nullptr},
        {1118, nullptr},
        {1119, nullptr},
        {1120, nullptr},
    };
    for (const Fixed& f : fixed)
    {
        for (int language = 1; language <= 6; ++language)
        {
            const auto rows = Rows(SqlArticolo(f.id, language));
            // Exactly one row is needed: none means the article or its text in this language
            // cannot be found, more than one that something is stored twice.
            ASSERT_EQ(rows.size(), 1u) << "article " << f.id << ", language " << language;
            const wxString& code = rows[0][0];
            EXPECT_FALSE(code.empty()) << f.id;
            if (f.code)
            {
                EXPECT_EQ(code, f.code) << f.id;
            }
            EXPECT_GT(LeadingInt(rows[0][1]), 0) << f.id;
            EXPECT_FALSE(rows[0][2].empty()) << f.id << ", language " << language;
        }
    }
}

TEST_F(DemoCatalogueTest, EveryArticleIsDescribedInSixLanguages)
{
    // The inner query counts the languages 1 to 6 that have a text. A NULL description fails the
    // comparison with '' and so is not counted, just like an empty one. Selecting the offenders
    // and expecting none makes a failure print their ids.
    EXPECT_EQ(Ints(wxS("SELECT ID FROM T_ARTICLES a WHERE (SELECT count(DISTINCT d.LANGUAGE_ID) "
                       "FROM T_ARTICLE_SHORT_DESCS d WHERE d.ARTICLE_ID = a.ID AND d.LANGUAGE_ID BETWEEN 1 AND 6 "
                       "AND d.DESCRIPTION <> '') <> 6")),
              std::vector<int>{});
    // A left-over size placeholder or a stray space shows in every printed list.
    EXPECT_EQ(Texts(wxS("SELECT DESCRIPTION FROM T_ARTICLE_SHORT_DESCS WHERE DESCRIPTION LIKE '%{}%' "
                        "OR DESCRIPTION LIKE ' %' OR DESCRIPTION LIKE '% ' OR DESCRIPTION LIKE '%  %'")),
              std::vector<wxString>{});
    // A text copied into another language instead of translated.
    EXPECT_EQ(Texts(wxS("SELECT a.DESCRIPTION FROM T_ARTICLE_SHORT_DESCS a JOIN T_ARTICLE_SHORT_DESCS b "
                        "ON a.ARTICLE_ID = b.ARTICLE_ID AND a.LANGUAGE_ID < b.LANGUAGE_ID "
                        "AND a.DESCRIPTION = b.DESCRIPTION")),
              std::vector<wxString>{});

    for (const auto& row : Rows(wxS("SELECT LANGUAGE_ID, DESCRIPTION FROM T_ARTICLE_SHORT_DESCS")))
    {
        const bool russian = row[0] == wxS("6");
        // Checked both ways: a text in language 6 needs a Cyrillic letter, and one in another
        // language may not have any.
        EXPECT_EQ(HasCyrillic(row[1]), russian) << "language " << row[0] << ": " << row[1];
    }
}

TEST_F(DemoCatalogueTest, FlagsAreTOrF)
{
    const std::map<wxString, std::vector<wxString>> flags = {
        {"T_ARTICLES", {"ENABLED", "DESTRO", "SINISTRO", "CONF_STANDARD", "CONF_INDUSTRIALE"}},
        {"KM4_KIT_BASE",
         {"SORMONTO", "COMPLANARE", "MAN_LOGICA", "MAN_TRADIZIONALE", "FULCRO_ORIZZONTALE", "FULCRO_VERTICALE"}},
        {"KM4_BRACCI", {"MAN_LOGICA", "MAN_TRADIZIONALE"}},
        {"KM4_BRACCI_PALETTO_NASELLO", {"MAN_LOGICA", "MAN_TRADIZIONALE"}},
        {"KM4_CERNIERE",
         {"FINITURA", "PORTATA_110", "PORTATA_140", "PORTATA_170", "PORTATA_70", "PORTATA_70_CON_DENTE",
          "PORTATA_70_BATTUTA_10"}},
        {"KM4_ANTA_AFFIANCATA",
         {"FINITURA", "PORTATA_110", "PORTATA_140", "PORTATA_170", "PORTATA_70", "PORTATA_70_CON_DENTE",
          "PORTATA_70_BATTUTA_10"}},
        {"KM4_CREMONESI", {"MAN_LOGICA", "MAN_TRADIZIONALE"}},
    };
    // NULL is asked for by itself because NULL NOT IN ('T', 'F') is neither true nor false, and
    // such a row would slip through. The comparison minds case, so a small t is reported as well.
    for (const auto& [table, columns] : flags)
        for (const wxString& column : columns)
            EXPECT_EQ(Texts(wxS("SELECT ID FROM ") + table + wxS(" WHERE ") + column + wxS(" IS NULL OR ") + column +
                            wxS(" NOT IN ('T', 'F')")),
                      std::vector<wxString>{})
                << table << "." << column;

    // Every article is made for at least one hand and exactly one packaging.
    EXPECT_EQ(Ints(wxS("SELECT ID FROM T_ARTICLES WHERE NOT (DESTRO = 'T' OR SINISTRO = 'T') "
                       "OR (CONF_STANDARD = 'T') = (CONF_INDUSTRIALE = 'T')")),
              std::vector<int>{});
}

TEST_F(DemoCatalogueTest, PackSizeFollowsThePackaging)
{
    // The flags test allows each article one packaging only, so these two queries together settle
    // the pack size of every article: 5 or 20.
    EXPECT_EQ(Ints(wxS("SELECT ID FROM T_ARTICLES WHERE CONF_STANDARD = 'T' AND NUM_PIECES <> 5")), std::vector<int>{});
    EXPECT_EQ(Ints(wxS("SELECT ID FROM T_ARTICLES WHERE CONF_INDUSTRIALE = 'T' AND NUM_PIECES <> 20")),
              std::vector<int>{});
}

TEST_F(DemoCatalogueTest, SpecialKitsAreOfTheHandOfTheKitsTheyReplace)
{
    struct Replacement
    {
        const char* code;
        int id;
    };
    // One code can have two replacements, depending on the window: 4700.L gives way to 1813 or to
    // 1815. Whichever it is, the kit must keep its hand.
    const Replacement replacements[] = {
        {"4700.L", 1813}, {"4700.R", 1814}, {"4700.2L", 1813}, {"4700.2R", 1814}, // 300 mm handle height
        {"4700.L", 1815}, {"4700.R", 1816}, {"4700.2L", 1848}, {"4700.2R", 1847}, // 170 kg and flush hinges
    };
    for (const Replacement& r : replacements)
    {
        // DISTINCT folds articles that share a code and a hand into one row. No row means the code
        // is missing, two that it is used for different hands.
        const auto kits = Rows(wxS("SELECT DISTINCT DESTRO, SINISTRO FROM T_ARTICLES WHERE CODE_COMPLETE = '") +
                               wxString(r.code) + wxS("'"));
        ASSERT_EQ(kits.size(), 1u) << r.code << " must exist and be of one hand";
        const auto special = Rows(wxS("SELECT DESTRO, SINISTRO FROM T_ARTICLES WHERE ID = ") + IntToString(r.id));
        ASSERT_EQ(special.size(), 1u) << r.id;
        // Compares both flags, so a kit made for either hand cannot stand in for one made for the
        // left.
        EXPECT_EQ(special[0], kits[0]) << r.code << " replaced by " << r.id;
        // A special kit that kept a 4700.L-like code would be replaced again by the next rule.
        EXPECT_EQ(Count(wxS("SELECT 1 FROM T_ARTICLES WHERE ID = ") + IntToString(r.id) +
                        wxS(" AND CODE_COMPLETE IN ('4700.L', '4700.R', '4700.2L', '4700.2R')")),
                  0)
            << r.id;
    }
}

TEST_F(DemoCatalogueTest, HingeArticlesAndHandlesComeInFinishes)
{
    // The handles are read from the catalogue rather than listed, so one added later is checked
    // too.
    std::set<int> articles = {1717, 1718, 1722, 1723, 1724, 1719, 1720, 1899};
    for (int handle : IntSet(wxS("SELECT ID FROM KM4_CREMONESI UNION SELECT ID FROM KM4_MARTELLINE")))
        articles.insert(handle);
    for (int article : articles)
        EXPECT_FALSE(Rows(SqlFiniture(article)).empty()) << "article " << article;
    // A finish id of -1 stands for none chosen in a window, so real ids have to start above zero.
    EXPECT_EQ(Count(wxS("SELECT 1 FROM T_FINISHINGS WHERE ID <= 0 OR CODE IS NULL OR CODE = ''")), 0);
}

TEST_F(DemoCatalogueTest, HandlePairsAreOneHandleInItsTwoHands)
{
    struct Pair
    {
        int left;
        int right;
    };
    for (const Pair& p : {Pair{1117, 1118}, Pair{1119, 1120}})
    {
        // Equal sequence flags and equal rank keep the handle available, and at the same rank in
        // the list, when the side is swapped.
        const wxString pairSql = wxS("SELECT MAN_LOGICA, MAN_TRADIZIONALE, ORDINAMENTO FROM KM4_CREMONESI WHERE ID = ");
        const auto left = Rows(pairSql + IntToString(p.left));
        const auto right = Rows(pairSql + IntToString(p.right));
        ASSERT_EQ(left.size(), 1u) << p.left;
        ASSERT_EQ(right.size(), 1u) << p.right;
        EXPECT_EQ(left, right) << p.left << "/" << p.right;

        // The two flags joined give TF for an article that is left only and FT for one that is
        // right only; TT would be a handle for both hands, which needs no pair.
        const wxString handSql = wxS("SELECT SINISTRO || DESTRO FROM T_ARTICLES WHERE ID = ");
        EXPECT_EQ(Text(handSql + IntToString(p.left)), "TF") << p.left;
        EXPECT_EQ(Text(handSql + IntToString(p.right)), "FT") << p.right;

        // A finish is kept across the swap only when the other hand comes in it too.
        const std::set<int> leftFinishes = IntSet(SqlFiniture(p.left));
        // Each finish of the right handle adds 1 if the left one has it as well. One common finish
        // is enough.
        int shared = 0;
        for (int finish : IntSet(SqlFiniture(p.right)))
            shared += static_cast<int>(leftFinishes.count(finish));
        EXPECT_GT(shared, 0) << p.left << "/" << p.right;
    }
}

TEST_F(DemoCatalogueTest, HandleListsAreFilledForEverySequenceAndSide)
{
    for (bool destra : {false, true})
    {
        for (bool logica : {false, true})
        {
            const std::vector<int> ids = Ints(SqlComandi(0, logica ? 1 : 0, destra ? 1 : 0));
            EXPECT_FALSE(ids.empty()) << "logica " << logica << ", destra " << destra;
            // Ties in ORDINAMENTO would leave the list order to the database.
            const wxString sequence = logica ? wxS("MAN_LOGICA") : wxS("MAN_TRADIZIONALE");
            // Each row of this query is a rank that two or more handles of one list share. An
            // article made for both hands counts in both lists.
            EXPECT_EQ(Count(wxS("SELECT ORDINAMENTO FROM KM4_CREMONESI c JOIN T_ARTICLES a ON a.ID = c.ID WHERE c.") +
                            sequence + wxS(" = 'T' AND a.") + (destra ? wxS("DESTRO") : wxS("SINISTRO")) +
                            wxS(" = 'T' GROUP BY ORDINAMENTO HAVING count(*) > 1")),
                      0);
        }
        EXPECT_FALSE(Rows(SqlComandi(1, 0, destra ? 1 : 0)).empty()) << "destra " << destra;
    }
}

TEST_F(DemoCatalogueTest, ExtruderListHidesProducerOneAndTheOnesNotOnOffer)
{
    const std::vector<int> listed = Ints(SqlEstrusori());
    EXPECT_GE(listed.size(), 2u);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 1), 0);
    // Producer 1 is on offer by its category; only its id keeps it out of the list.
    EXPECT_EQ(Text(wxS("SELECT CAT FROM T_PROFILE_PRODUCERS WHERE ID = 1")), "S");
    // A producer that is not on offer, with profiles of its own that stay out of sight.
    EXPECT_GT(Count(wxS("SELECT 1 FROM T_PROFILE_PRODUCERS p JOIN T_PROFILES r ON r.PROFILE_PRODUCER_ID = p.ID "
                        "WHERE p.CAT <> 'S'")),
              0);
    for (int producer : listed)
    {
        std::vector<int> profiles = Ints(SqlProfili(producer));
        // A listed producer whose only profile is 905 would leave the user nothing to pick, so
        // that one is taken off before the check.
        profiles.erase(std::remove(profiles.begin(), profiles.end(), kProfiloNascosto), profiles.end());
        EXPECT_FALSE(profiles.empty()) << "producer " << producer << " lists no profile";
    }
}

TEST_F(DemoCatalogueTest, ProfilesCoverEveryCaseOfTheEntryDialog)
{
    // The profiles a user can pick, as the job header lists them.
    std::vector<int> offered;
    for (int producer : Ints(SqlEstrusori()))
        for (int profile : Ints(SqlProfili(producer)))
            if (profile != kProfiloNascosto)
                offered.push_back(profile);
    ASSERT_FALSE(offered.empty());

    // Gives those of the candidate articles that the profile is linked to. As a set the result can
    // be compared whole and does not depend on the order of the candidates.
    auto linked = [&](int profile, const std::vector<int>& candidates)
    {
        std::set<int> links;
        for (int article : candidates)
            if (Count(SqlProfiloHaArticolo(profile, article)) > 0)
                links.insert(article);
        return links;
    };

    // One counter for each kind of profile that the dialog has to deal with. A count left at zero
    // means that the catalogue cannot show that case.
    int flush70 = 0, flushTooth = 0, flushRebate = 0, overlapping = 0, flushEspagnoletteOnly = 0, noBolt = 0;
    // A set of sets keeps equal choices of bolts once, so its size is the number of different
    // choices.
    std::set<std::set<int>> boltSets;
    for (int profile : offered)
    {
        // The hinge type list looks at 1719, then 1899, then 1720.
        const std::set<int> hinges = linked(profile, {1719, 1899, 1720});
        // The order decides for a profile with several links: one linked to both 1719 and 1720
        // counts as flush70 only.
        if (hinges.count(1719))
            ++flush70;
        else if (hinges.count(1899))
            ++flushRebate;
        else if (hinges.count(1720))
            ++flushTooth;
        else
            ++overlapping;

        const std::set<int> espagnolettes = linked(profile, {1768, 1796, 1769});
        EXPECT_FALSE(espagnolettes.empty()) << "profile " << profile << " could have no double window";
        // Equality is meant here: a profile that also has 1768 or 1796 does not count.
        if (espagnolettes == std::set<int>{1769})
            ++flushEspagnoletteOnly;

        const std::set<int> bolts = linked(profile, std::vector<int>(std::begin(kPaletti), std::end(kPaletti)));
        // No bolt is a case of its own and is kept out of boltSets, so the two sets required at
        // the end both hold some bolt.
        if (bolts.empty())
            ++noBolt;
        else
            boltSets.insert(bolts);
    }
    EXPECT_GT(flush70, 0);
    EXPECT_GT(flushRebate, 0);
    EXPECT_GT(flushTooth, 0);
    EXPECT_GT(overlapping, 0);
    EXPECT_GT(flushEspagnoletteOnly, 0);
    EXPECT_GT(noBolt, 0);
    EXPECT_GE(boltSets.size(), 2u);
}

TEST_F(DemoCatalogueTest, HiddenProfilesExistAndAreHiddenForTheRightReason)
{
    // Profile 905 would be listed but for its id.
    const auto hidden = Rows(wxS("SELECT PROFILE_PRODUCER_ID FROM T_PROFILES WHERE ID = 905 "
                                 "AND PR_ELIMINATO = 'N' AND CAT = 'S'"));
    // Required, since hidden[0] is read below. The query has already shown that neither the
    // deletion mark nor the category keeps the profile back.
    ASSERT_EQ(hidden.size(), 1u);
    // The list query returns 905, so leaving it out is up to whoever uses the list.
    EXPECT_TRUE(IntSet(SqlProfili(LeadingInt(hidden[0][0]))).count(kProfiloNascosto));
    // Its producer is on the list as well, which leaves the id as the only reason.
    const std::vector<int> producers = Ints(SqlEstrusori());
    EXPECT_EQ(std::count(producers.begin(), producers.end(), LeadingInt(hidden[0][0])), 1);

    // A deleted profile of a listed producer stays out of that producer's list.
    const auto deleted = Rows(wxS("SELECT ID, PROFILE_PRODUCER_ID FROM T_PROFILES "
                                  "WHERE PR_ELIMINATO <> 'N' AND CAT = 'S' AND PROFILE_PRODUCER_ID <> 1"));
    // With no deleted profile the loop would check nothing and still pass. The query holds CAT to
    // 'S', so the deletion mark is what has to keep these profiles out.
    ASSERT_FALSE(deleted.empty());
    for (const auto& row : deleted)
        EXPECT_EQ(IntSet(SqlProfili(LeadingInt(row[1]))).count(LeadingInt(row[0])), 0u) << row[0];
}
