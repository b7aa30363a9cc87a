// Queries built as their shape and numbers, and article rows read by place as UTF-8: inside a
// read the shape is what runs, so it must be the shape of the query as written, and the lines
// must say what the database layer would have read.

#include "catalogue/ArticleIds.h"
#include "catalogue/CatalogueQuery.h"
#include "catalogue/ChoiceQueries.h"
#include "catalogue/PartsList.h"
#include "catalogue/ReadTransaction.h"

#include "PartsListFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

struct BuilderCase
{
    const char* what;
    std::function<CCatalogueSql()> build;
};

CSerramento Window(int apertura, int fulcro, int tipoCerniera)
{
    CSerramento e;
    e.LarghezzaAnta = 1234;
    e.AltezzaAnta = 2100;
    e.Apertura = apertura;
    e.Fulcro = fulcro;
    e.Manovra = 1 - apertura;
    e.Confezionamento = fulcro;
    e.TipoCerniera = tipoCerniera;
    return e;
}

// The line's short description after AggiungiArticolo of `id`, inside a read or not.
wxString DescrizioneLetta(CPartsListCatalogue& cat, int id, bool inRead)
{
    std::vector<CArticolo> list;
    {
        std::unique_ptr<CReadTransaction> read;
        if (inRead)
            read = std::make_unique<CReadTransaction>(cat.Db());
        AggiungiArticolo(cat.Context(), list, id, wxString(), 1);
    }
    return list.size() == 1 ? list[0].DescrCorta.Get() : wxS("<no line>");
}

} // namespace

// The statement prepared for a shape runs in place of the text: shape and numbers must be those
// the text itself parses into, negative numbers, handed sides and every hinge type included.
TEST(CatalogueSql, EachBuilderCarriesTheShapeOfItsOwnText)
{
    std::vector<BuilderCase> cases = {
        {"profile link of an unspecified profile", [] { return SqlProfiloHaArticolo(-1000, Ferrogliera2525W); }},
        {"finishes of no handle", [] { return SqlFiniture(-1); }},
        {"bolts", [] { return SqlPaletti(); }},
        {"one article in Russian", [] { return SqlArticolo(RostroAntiEffrazione, 6); }},
        {"a negative article", [] { return SqlArticolo(-100, 1); }},
    };
    for (int value : {0, 1})
    {
        cases.push_back({"handles", [value] { return SqlComandi(value, 1 - value, value); }});
        for (int tipo = 0; tipo <= 7; ++tipo)
        {
            const CSerramento e = Window(value, 1 - value, tipo);
            cases.push_back({"base kit", [e, tipo] { return SqlKitBase(e, tipo, 2); }});
            cases.push_back({"stay arms", [e] { return SqlBracci(e, 3); }});
            cases.push_back({"stay arms, bolt and keeper", [e] { return SqlBracciPalettoNasello(e, 4); }});
            cases.push_back({"hinges", [e] { return SqlCerniere(e, 5); }});
            cases.push_back({"side sash", [e] { return SqlAntaAffiancata(e, 6); }});
        }
    }
    for (const BuilderCase& c : cases)
    {
        const CCatalogueSql sql = c.build();
        std::string shape;
        std::vector<long long> values;
        const std::string text = sql.Text().utf8_string();
        ASSERT_TRUE(SqlShape(text, shape, values)) << c.what << ": " << text;
        EXPECT_EQ(shape, sql.Shape()) << c.what;
        EXPECT_EQ(values, sql.Values()) << c.what;
    }
}

// The texts go into the line as the database layer would read them: whole in any script, cut at
// a nul, and nothing for bytes that are no UTF-8; inside a read and outside one alike.
TEST(CatalogueSql, ArticleTextsReadAsTheDatabaseLayerReadsThem)
{
    CPartsListCatalogue cat;
    const struct
    {
        int id;
        const char* description; // an SQL expression
        const char* expected;    // UTF-8; null: whatever the database layer reads
    } cases[] = {
        {1, "'Петля «верхняя» €'", "Петля «верхняя» €"},
        {2, "CAST(X'41004243' AS TEXT)", "A"},
        {3, "CAST(X'41FF42' AS TEXT)", nullptr},
        {4, "CAST(X'EDA080' AS TEXT)", nullptr}, // a lone surrogate
        {5, "NULL", ""},
    };
    for (const auto& c : cases)
    {
        cat.Article(c.id, "C" + std::to_string(c.id));
        cat.Exec(std::string("UPDATE T_ARTICLE_SHORT_DESCS SET DESCRIPTION = ") + c.description +
                 " WHERE ARTICLE_ID = " + std::to_string(c.id));
    }
    for (const auto& c : cases)
    {
        wxSQLite3ResultSet rows = cat.Db().ExecuteQuery(
            wxString::Format(wxS("SELECT DESCRIPTION FROM T_ARTICLE_SHORT_DESCS WHERE ARTICLE_ID = %d"), c.id));
        ASSERT_TRUE(rows.NextRow());
        const wxString layer = rows.GetAsString(0);
        if (c.expected)
        {
            EXPECT_EQ(layer, wxString::FromUTF8(c.expected)) << c.id;
        }
        // A line's text holds UTF-8 only: a lone surrogate the layer lets through becomes U+FFFD.
        const wxString line = CTesto(layer).Get();
        for (const bool inRead : {false, true})
            EXPECT_EQ(DescrizioneLetta(cat, c.id, inRead), line) << c.id << (inRead ? " in a read" : "");
    }
}

// Column places are kept per shape: two queries whose columns come in another order, run one
// after the other in the same read, each read by its own places.
TEST(CatalogueSql, ColumnPlacesBelongToTheirShape)
{
    CPartsListCatalogue cat;
    cat.Article(7, "SETTE", "LR", "S", true, 4);
    CCatalogueSql reversed("SELECT T_ARTICLE_SHORT_DESCS.DESCRIPTION, T_ARTICLES.NUM_PIECES, T_ARTICLES.CODE_COMPLETE "
                           "FROM T_ARTICLES INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = "
                           "T_ARTICLE_SHORT_DESCS.ARTICLE_ID WHERE T_ARTICLES.ID = ");
    reversed << 7;
    const CReadTransaction read(cat.Db());
    std::vector<CArticolo> list;
    for (int i = 0; i < 2; ++i)
    {
        AggiungiRighe(cat.Context(), reversed, list, wxString());
        AggiungiArticolo(cat.Context(), list, 7, wxString(), 1);
    }
    const CArticolo line = Line("SETTE", "SETTE it", 4, "", 1);
    EXPECT_EQ(list, std::vector<CArticolo>(4, line));
    EXPECT_TRUE(cat.reporter.Errors().empty());
}
