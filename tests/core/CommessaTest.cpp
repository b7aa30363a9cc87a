/*
 * Checks the value types behind an order: what a fresh window, order and article hold, that
 * copying one copies everything inside it, and how an order removes entries and judges its
 * extruder and profile. An order keeps its windows, and each window its article lines, by value,
 * so a change to a copy must not reach the source. Ids use -1 for not chosen, because 0 is a valid
 * extruder and profile.
 */
#include "job/Commessa.h"

#include <gtest/gtest.h>

TEST(Commessa, DefaultsOfTheThreeTypes)
{
    const CSerramento s;
    EXPECT_EQ(s.Nome, "");
    EXPECT_EQ(s.Quantita, 0);
    EXPECT_EQ(s.LarghezzaAnta + s.AltezzaAnta + s.SpessoreVetro + s.LarghezzaAntaAffiancata, 0);
    EXPECT_EQ(s.Tipologia + s.Manovra + s.Fulcro + s.Apertura + s.Confezionamento + s.TipoComando +
                  s.ChiusuraAntaAffiancata, 0);
    EXPECT_EQ(s.TipoCerniera, 0);
    EXPECT_EQ(s.NRostriAntiEffrazione, 0);
    for (int id : {s.FinituraCernieraID, s.CodiceComandoID, s.FinituraComandoID, s.FerrogliereID, s.PalettoID})
        EXPECT_EQ(id, -1);
    EXPECT_FALSE(s.AltCremMartInf350 || s.AltCremonese300 || s.Kit6PuntiChiusura || s.Kit8PuntiChiusura);
    EXPECT_TRUE(s.Articoli.empty());

    const CCommessa c;
    EXPECT_EQ(c.NomeFile, "");
    EXPECT_FALSE(c.Modificata);
    EXPECT_EQ(c.Estrusore, -1);
    EXPECT_EQ(c.Profilo, -1);
    EXPECT_EQ(c.GetCount(), 0u);

    const CArticolo a(wxS("4700.L"), wxS("long"), wxS("short"), 5, wxS("ARG"), 2);
    EXPECT_EQ(a.Codice, "4700.L");
    EXPECT_EQ(a.DescrLunga, "long");
    EXPECT_EQ(a.DescrCorta, "short");
    EXPECT_EQ(a.NPezzi, 5);
    EXPECT_EQ(a.Finitura, "ARG");
    EXPECT_EQ(a.Quantita, 2);
}

TEST(Commessa, CopiesAreDeep)
{
    CSerramento source;
    source.Nome = wxS("Cucina");
    source.Articoli.emplace_back(wxS("1717"), wxS(""), wxS("Cerniera"), 5, wxS(""), 1);

    CSerramento copy = source;
    // Changing a line and adding one are both tried: shared lines would show in the source's
    // quantity or its count.
    copy.Articoli[0].Quantita = 9;
    copy.Articoli.emplace_back();
    EXPECT_EQ(source.Articoli.size(), 1u);
    EXPECT_EQ(source.Articoli[0].Quantita, 1);

    CCommessa order;
    order.Append(source);
    source.Nome = wxS("changed");
    EXPECT_EQ(order.GetSerramento(0).Nome, "Cucina");

    CCommessa other = order;
    other.GetSerramento(0).Articoli.clear();
    EXPECT_EQ(order.GetSerramento(0).Articoli.size(), 1u);
}

TEST(Commessa, RemoveSerramentoIgnoresPositionsPastTheEnd)
{
    CCommessa order;
    for (const char* name : {"A", "B", "C"})
    {
        CSerramento s;
        s.Nome = name;
        order.Append(s);
    }
    // With three entries the last position is 2, so 3 is the first one past the end.
    order.RemoveSerramento(3);
    EXPECT_EQ(order.GetCount(), 3u);
    order.RemoveSerramento(1);
    ASSERT_EQ(order.GetCount(), 2u);
    EXPECT_EQ(order.GetSerramento(1).Nome, "C");
}

TEST(Commessa, ExtruderAndProfileRules)
{
    CCommessa c;
    EXPECT_FALSE(c.HasEstrusore());
    c.Estrusore = 0;
    EXPECT_TRUE(c.HasEstrusore());
    // -1000 counts as an extruder although it is negative, but it asks for no profile, so a test
    // for >= 0 would not do.
    c.Estrusore = -1000;
    c.Profilo = -1;
    EXPECT_TRUE(c.HasEstrusore());
    EXPECT_FALSE(c.NeedsProfilo());
    c.Estrusore = 3;
    EXPECT_TRUE(c.NeedsProfilo());
    EXPECT_FALSE(c.HasProfilo());
    c.Profilo = 0;
    EXPECT_TRUE(c.HasProfilo());
}
