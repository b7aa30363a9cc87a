// The choices of the window entry, filled from a tiny catalogue (see EntryFixture.h).

#include "EntryFixture.h"

#include <algorithm>

namespace {

// Ordered by hinge type, so type n has its label at n - 1. The texts are without the suffix that
// an infeasible type gets once the sizes are known.
const char* const kLabels[] = {
    "Portata max 110 Kg sormonto",
    "Portata max 140 Kg sormonto",
    "Portata max 170 Kg sormonto",
    "Portata max 70 Kg compl. int.",
    "Portata max 70 Kg compl. int. dente 4 mm",
    "Portata max 70 Kg compl. int. H battuta 10 mm",
};

} // namespace

// A profile linked to one of the 70 kg articles is offered that single type, and a list of one is
// selected straight away. With several types the user has to choose, so the selection stays at -1.
TEST_F(EntryTest, HingeTypesOfferedFollowTheProfile)
{
    struct Case { int estrusore, profilo; std::vector<int> types; int selection; };
    // The order of the lookups decides when a profile has two articles. Profile 10 has 1719 and
    // 1899 and gets type 4; profile 11 has 1899 and 1720 and gets type 6; only 1720, as for
    // profile 12, leads to type 5.
    const Case cases[] = {
        {EstrusoreNonSpecificato, NessunaScelta, {1, 2, 3, 4, 5, 6}, -1},
        {5, 10, {4}, 0}, // 1719 is tried before 1899
        {5, 11, {6}, 0}, // 1899 before 1720
        {5, 12, {5}, 0},
        {5, 13, {1, 2, 3}, -1},
        {NessunaScelta, NessunaScelta, {1, 2, 3}, -1}, // no extruder chosen: no restriction lifted
    };
    for (const Case& c : cases)
    {
        auto model = Open(CSerramento(), c.estrusore, c.profilo);
        EXPECT_EQ(Keys(model->m_cerniere), c.types) << c.profilo;
        EXPECT_EQ(model->m_cerniere.selection, c.selection) << c.profilo;
        for (const auto& item : model->m_cerniere.items)
        {
            // A new entry: every type infeasible, yet no suffix before the sizes are entered.
            EXPECT_EQ(item.text, wxString::FromUTF8(kLabels[item.data.m_tipo - 1]));
            EXPECT_FALSE(item.data.m_eseguibile);
            // Types 4 to 6 are marked as available in standard packaging only, in line with the
            // interlock that puts the packaging back to 0 for a 70 kg hinge.
            EXPECT_EQ(item.data.m_soloStandard, item.data.m_tipo >= 4);
        }
    }
    // Profiles without a matching article are a normal case and must not be reported as errors.
    EXPECT_TRUE(reporter.messages.empty());
}

// Each item carries its own limit and verdict, so the list can mark types the user has not
// selected yet.
TEST_F(EntryTest, HingeItemsCarryTheirThicknessAndFeasibility)
{
    CSerramento s = CompleteEntry();
    s.AltezzaAnta = 1400;
    s.LarghezzaAnta = 1000;
    s.SpessoreVetro = 22;
    auto model = Open(s);
    // Largest glass in mm for each type at 1400 x 1000. The entry has 22 mm, one more than the 21
    // of the last three types, so exactly those become infeasible.
    const int expected[] = {34, 45, 55, 21, 21, 21};
    ASSERT_EQ(model->m_cerniere.GetCount(), 6);
    for (int i = 0; i < 6; ++i)
    {
        const auto& item = model->m_cerniere.items[i];
        EXPECT_EQ(item.data.m_spessoreMassimo, expected[i]);
        EXPECT_EQ(item.data.m_eseguibile, i < 3);
        const wxString label = wxString::FromUTF8(kLabels[i]);
        EXPECT_EQ(item.text, i < 3 ? label : label + wxS(" - NON ESEGUIBILE"));
        EXPECT_EQ(model->CernieraNonEseguibile(i), i >= 3);
    }
    EXPECT_FALSE(model->NessunaCernieraEseguibile());
    // -1 is what a choice without selection gives and 6 is one past the last item. Both must
    // answer false and not index into the items.
    EXPECT_FALSE(model->CernieraNonEseguibile(-1));
    EXPECT_FALSE(model->CernieraNonEseguibile(6));

    // A glass thicker than every hinge carries.
    model->EditText(ID_TEXT_SPESSORE, wxS("60"));
    EXPECT_TRUE(model->NessunaCernieraEseguibile());
    // An empty list counts as having no feasible type, the same answer as a list where all are
    // refused.
    model->m_cerniere.Clear();
    EXPECT_TRUE(model->NessunaCernieraEseguibile());
}

// The lookups are called on a model that was never opened: they need only the database and take
// the profile as an argument, not from the entry.
TEST_F(EntryTest, ProfileLinks)
{
    auto model = Model(5, 10);
    EXPECT_TRUE(model->ProfiloHaArticolo(10, 1719));
    EXPECT_TRUE(model->ProfiloHaArticolo(14, 1765));
    // 1720 exists for profiles 11 and 12, so a lookup by article alone would wrongly say yes here.
    EXPECT_FALSE(model->ProfiloHaArticolo(10, 1720));
    EXPECT_FALSE(model->ProfiloHaArticolo(-1, 1719));
    EXPECT_EQ(model->PalettoPredefinito(10), 1761); // the lowest bolt of the profile
    EXPECT_EQ(model->PalettoPredefinito(14), 1765);
    // Profile 13 has an espagnolette but no bolt. Its 1769 must not be taken for one, since only
    // 1760 to 1765 count as bolts.
    EXPECT_EQ(model->PalettoPredefinito(13), NessunaScelta);
}

// Entries that share what was read keep each link by its profile and article: one entry's
// answer never stands in for another pair, and each pair is read once.
TEST_F(EntryTest, ProfileLinksSharedBetweenEntries)
{
    struct Case
    {
        int profilo, articolo;
        bool presente;
    };
    // The pairs share profiles and articles on purpose: 1719 is linked to 10 but not to 14, and 10
    // has 1719 but not 1720. A key made of one half only would mix these answers up.
    const Case cases[] = {{10, 1719, true}, {10, 1720, false}, {14, 1719, false}, {14, 1765, true}, {-1, 1719, false}};
    // Declared before the two models so that it is destroyed after them; they are given its
    // address.
    std::vector<CDatiSerramentoModel::CollegamentoProfilo> collegamenti;
    auto first = Model(5, 10);
    auto second = Model(5, 10);
    first->CondividiCollegamenti(&collegamenti);
    second->CondividiCollegamenti(&collegamenti);
    for (const Case& c : cases)
        EXPECT_EQ(first->ProfiloHaArticolo(c.profilo, c.articolo), c.presente) << c.profilo << " " << c.articolo;
    // The second model asks in reverse order, so an answer found by position instead of by pair
    // would be wrong.
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        EXPECT_EQ(second->ProfiloHaArticolo(c->profilo, c->articolo), c->presente) << c->profilo << " " << c->articolo;
    // Ten questions leave five records. Negative answers are kept too, otherwise the three pairs
    // without a link would be missing here.
    EXPECT_EQ(collegamenti.size(), std::size(cases));
}

// The catalogue rows are inserted as 3, 1, 4, 2, so a list in the order 1, 2, 3 shows that it is
// sorted and not just read as stored.
TEST_F(EntryTest, FinishesAreListedByCodeWithoutSelection)
{
    auto model = Model();
    model->RiempiFiniture(model->m_finitureCerniera, 1723);
    EXPECT_EQ(Texts(model->m_finitureCerniera), W({"AR", "BI", "NE"}));
    EXPECT_EQ(Keys(model->m_finitureCerniera), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(model->m_finitureCerniera.selection, -1);

    // A refill replaces the items; an article without finishes leaves the choice empty.
    model->m_finitureCerniera.SetSelection(1);
    model->RiempiFiniture(model->m_finitureCerniera, -100);
    EXPECT_EQ(model->m_finitureCerniera.GetCount(), 0);
    EXPECT_EQ(model->m_finitureCerniera.selection, -1);
}

// Type and packaging together pick the finish article. Type 1, for example, uses 1717 with AR and
// BI for packaging 0, and an article with just NE for packaging 1.
TEST_F(EntryTest, HingeFinishesFollowTypeAndPackaging)
{
    struct Case { int tipo, confezionamento; std::vector<wxString> finishes; };
    // The last row is an entry without a hinge type: no article, so no finishes and no error
    // either.
    const Case cases[] = {
        {1, 0, W({"AR", "BI"})}, {1, 1, W({"NE"})}, {2, 0, W({"BI"})},  {2, 1, W({"NE"})},
        {3, 0, W({"AR", "BI", "NE"})}, {3, 1, W({"NE"})}, {4, 0, W({"BI", "OT"})}, {5, 0, W({"AR"})},
        {6, 0, W({"OT"})}, {0, 0, {}},
    };
    for (const Case& c : cases)
    {
        CSerramento s;
        s.TipoCerniera = c.tipo;
        s.Confezionamento = c.confezionamento;
        auto model = Open(s);
        EXPECT_EQ(Texts(model->m_finitureCerniera), c.finishes) << c.tipo << "/" << c.confezionamento;
    }
}

TEST_F(EntryTest, PackagingChangeRefillsHingeFinishesUnselected)
{
    auto model = Open(CompleteEntry());
    // Makes sure there is a selection to lose. Without it the checks below would pass on a choice
    // that was empty from the start.
    ASSERT_EQ(model->m_finitureCerniera.SelectedText(), wxS("AR"));
    model->Select(ID_RADIO_CONFEZIONAMENTO, 1);
    EXPECT_EQ(Texts(model->m_finitureCerniera), W({"NE"}));
    // NE is the only finish left and is still not selected for the user, unlike a hinge type that
    // is alone in its list.
    EXPECT_EQ(model->m_finitureCerniera.selection, -1);
    // The lost selection is written to the entry at once, so AR does not linger there for an
    // article that does not have it.
    EXPECT_EQ(model->m_serramento.FinituraCernieraID, NessunaScelta);
}

// Handles for both hands appear on either side, the ".L" and ".R" ones only on their own. For
// espagnolette handles the sequence filters as well.
TEST_F(EntryTest, HandleCodesByTypeSequenceAndSide)
{
    struct Case { int tipoComando, manovra, apertura; std::vector<wxString> codes; };
    // 4703 has the highest id, 1121, but ORDINAMENTO 0, so it comes before 4701 with 2 and 4702
    // with 1. Sorting by id would put it last.
    const Case cases[] = {
        {0, 0, 0, W({"4703", "4701.L"})}, // by ORDINAMENTO, not by id
        {0, 0, 1, W({"4703", "4701.R"})},
        {0, 1, 0, W({"4703", "4702.L"})},
        {0, 1, 1, W({"4703", "4702.R"})},
    };
    for (const Case& c : cases)
    {
        CSerramento s;
        s.TipoComando = c.tipoComando;
        s.Manovra = c.manovra;
        s.Apertura = c.apertura;
        auto model = Open(s);
        EXPECT_EQ(Texts(model->m_codiciComando), c.codes) << c.manovra << "/" << c.apertura;
        EXPECT_EQ(model->m_codiciComando.selection, -1);
        // Finishes belong to a code, so while none is selected their list stays empty.
        EXPECT_EQ(model->m_finitureComando.GetCount(), 0);
    }

    // Lever handles come in the database's order, whatever the sequence, with "Nessuna" last.
    for (int apertura : {0, 1})
    {
        CSerramento s;
        s.TipoComando = 1;
        s.Apertura = apertura;
        auto model = Open(s);
        std::vector<wxString> codes = Texts(model->m_codiciComando);
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back(), wxS("Nessuna"));
        EXPECT_EQ(Keys(model->m_codiciComando).back(), ComandoNessuno);
        codes.pop_back();
        // "Nessuna" has been checked and removed, and the rest is sorted because the order of the
        // lever handles is not promised. The expected texts are in sorted order for the same
        // reason.
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, apertura == 0 ? W({"M10", "M11.L"}) : W({"M10"}));
    }
}

// A side change looks for the matching handle of the other hand, 1117 against 1118, and then tries
// to keep the finish by its key.
TEST_F(EntryTest, SideChangeSwapsTheHandleHandAndKeepsAnOfferedFinish)
{
    struct Case { int codice, finitura; int codiceDopo; wxString finituraDopo; };
    const Case cases[] = {
        {1117, 2, 1118, wxS("BI")}, // BI is offered for 1118 too
        {1117, 1, 1118, wxString()}, // AR is not
        {1121, 2, 1121, wxS("BI")}, // a handle for both hands stays
    };
    for (const Case& c : cases)
    {
        CSerramento s = CompleteEntry();
        s.CodiceComandoID = c.codice;
        s.FinituraComandoID = c.finitura;
        auto model = Open(s);
        // If the stored code were not restored, the side change would have nothing to swap and the
        // checks below would say little.
        ASSERT_EQ(model->m_codiciComando.SelectedKey(-1), c.codice);
        model->Select(ID_RADIO_APERTURA, 1);
        EXPECT_EQ(model->m_codiciComando.SelectedKey(-1), c.codiceDopo) << c.codice;
        EXPECT_EQ(model->m_serramento.CodiceComandoID, c.codiceDopo);
        EXPECT_EQ(model->m_finitureComando.SelectedText(), c.finituraDopo) << c.codice << "/" << c.finitura;
        // The entry follows the choice. When AR is not offered for 1118 it gets NessunaScelta, not
        // the old key 1.
        EXPECT_EQ(model->m_serramento.FinituraComandoID, c.finituraDopo.empty() ? NessunaScelta : c.finitura);

        // And back: the left hand again.
        model->Select(ID_RADIO_APERTURA, 0);
        // Only the code is sure to return. In the AR case the finish was already given up on the
        // way there and is not checked here.
        EXPECT_EQ(model->m_codiciComando.SelectedKey(-1), c.codice);
    }
}

TEST_F(EntryTest, SequenceChangeKeepsTheHandleHand)
{
    // 4701.L offered for both sequences: switching to "Logica" must not turn it into 4701.R.
    Exec("UPDATE KM4_CREMONESI SET MAN_LOGICA = 'T' WHERE ID IN (1117, 1118)");
    // The rows are changed before the model is opened, because the handle list is read from the
    // database. The next test starts from fresh rows, so the change does not spread.
    CSerramento s = CompleteEntry();
    s.CodiceComandoID = 1117;
    s.FinituraComandoID = 2;
    auto model = Open(s);
    ASSERT_EQ(model->m_codiciComando.SelectedKey(-1), 1117);
    model->Select(ID_RADIO_MANOVRA, 1);
    // After the update both hands are valid for the new sequence. The swap must therefore depend
    // on the side having changed, not on the list having been refilled.
    EXPECT_EQ(model->m_codiciComando.SelectedKey(-1), 1117);
    EXPECT_EQ(model->m_serramento.CodiceComandoID, 1117);
    EXPECT_EQ(model->m_finitureComando.SelectedText(), wxS("BI"));
    // A side change after it still swaps the hand.
    model->Select(ID_RADIO_APERTURA, 1);
    // 1118 can be found here only because the update offers it for the logic sequence as well.
    EXPECT_EQ(model->m_codiciComando.SelectedKey(-1), 1118);
}

// A refill keeps the selected code if it is still in the list and otherwise clears it. It does not
// look for a similar handle: 4702.L is offered for the new sequence, but 4701.L is not turned into
// it.
TEST_F(EntryTest, HandleSelectionSurvivesARefillOnlyWhenStillOffered)
{
    // 4703 is offered for both sequences; 4701.L only for the traditional one.
    CSerramento s = CompleteEntry();
    s.CodiceComandoID = 1121;
    auto model = Open(s);
    model->Select(ID_RADIO_MANOVRA, 1);
    EXPECT_EQ(model->m_codiciComando.SelectedKey(-1), 1121);
    EXPECT_EQ(model->m_finitureComando.SelectedText(), wxS("BI"));

    model = Open(CompleteEntry());
    model->Select(ID_RADIO_MANOVRA, 1);
    EXPECT_EQ(model->m_codiciComando.selection, -1);
    model->Select(ID_RADIO_MANOVRA, 0);
    EXPECT_EQ(model->m_codiciComando.selection, -1); // lost, not remembered

    // Espagnolette to lever handle: no code is both, so none is selected and no finish listed.
    model = Open(CompleteEntry());
    model->Select(ID_RADIO_COMANDO, 1);
    EXPECT_EQ(model->m_codiciComando.selection, -1);
    // The entry must not keep 1117, which is an espagnolette code, once the lever handle is
    // chosen.
    EXPECT_EQ(model->m_serramento.CodiceComandoID, NessunaScelta);
}

// "Nessuna" is a real selection with its own key, ComandoNessuno, and differs from NessunaScelta,
// which means nothing was chosen. A refill must not confuse the two.
TEST_F(EntryTest, NessunaIsKeptAcrossRefillsOfLeverHandles)
{
    CSerramento s = CompleteEntry();
    s.TipoComando = 1;
    s.CodiceComandoID = ComandoNessuno;
    s.FinituraComandoID = NessunaScelta;
    auto model = Open(s);
    EXPECT_EQ(model->m_codiciComando.SelectedText(), wxS("Nessuna"));
    model->Select(ID_RADIO_APERTURA, 1);
    EXPECT_EQ(model->m_codiciComando.SelectedKey(-1), ComandoNessuno);
    // No handle means no article to list finishes for, so the finish choice stays empty although a
    // code is selected.
    EXPECT_EQ(model->m_finitureComando.GetCount(), 0);
}

// Without a profile all three are offered, with one only those linked to it. For profile 12 that
// leaves none.
TEST_F(EntryTest, EspagnolettesOfTheSideSash)
{
    struct Case { int estrusore, profilo; std::vector<wxString> texts; std::vector<int> keys; };
    // The order 1768, 1796, 1769 is fixed and not numeric. The texts cannot come from the
    // T_ARTICLES rows, because the fixture has none for these ids.
    const Case cases[] = {
        {EstrusoreNonSpecificato, NessunaScelta, W({"2525W", "2525.1W", "2527.5W"}), {1768, 1796, 1769}},
        {5, 13, W({"2527.5W"}), {1769}},
        {5, 14, W({"2525W", "2525.1W", "2527.5W"}), {1768, 1796, 1769}},
        {5, 12, {}, {}},
    };
    for (const Case& c : cases)
    {
        auto model = Open(CSerramento(), c.estrusore, c.profilo);
        EXPECT_EQ(Texts(model->m_ferrogliere), c.texts) << c.profilo;
        EXPECT_EQ(Keys(model->m_ferrogliere), c.keys) << c.profilo;
    }
}

// The profile does not shorten the bolt list; it only decides which bolt is selected, and only
// when the entry has none stored.
TEST_F(EntryTest, BoltsAreAllListedAndTheProfileDefaultIsSelected)
{
    struct Case { int estrusore, profilo, palettoID, selected; };
    // The row with 1766 shows the limit of the default: something is stored, so 1761 of profile 10
    // is not put in its place, and the choice ends without a selection.
    const Case cases[] = {
        {5, 10, NessunaScelta, 1761},                       // the profile's default
        {5, 14, NessunaScelta, 1765},
        {5, 10, 1764, 1764},                                // a stored bolt wins
        {5, 13, NessunaScelta, NessunaScelta},              // a profile without bolts
        {EstrusoreNonSpecificato, NessunaScelta, NessunaScelta, NessunaScelta},
        {EstrusoreNonSpecificato, NessunaScelta, 1762, 1762},
        {5, 10, 1766, NessunaScelta},                       // not a listed bolt: left as filled
    };
    for (const Case& c : cases)
    {
        CSerramento s;
        s.PalettoID = c.palettoID;
        auto model = Open(s, c.estrusore, c.profilo);
        // 1766 is in the catalogue as "P6" but lies outside the bolt range and must not appear.
        // The rows are inserted out of order, so the list is ordered as well as filtered.
        EXPECT_EQ(Texts(model->m_paletti), W({"P0", "P1", "P2", "P3", "P4", "P5"}));
        EXPECT_EQ(model->m_paletti.SelectedKey(NessunaScelta), c.selected) << c.profilo << "/" << c.palettoID;
    }
}

// Dependent choices can be restored only after the one they hang on: finishes after the hinge
// type, handle finishes after the code. A key that is not in its list is passed over without a
// message.
TEST_F(EntryTest, RestoringSelectsStoredKeysAndIgnoresUnknownOnes)
{
    CSerramento s = CompleteDoubleEntry();
    s.TipoCerniera = 3;
    s.FinituraCernieraID = 3;
    s.FerrogliereID = 1769;
    auto model = Open(s);
    EXPECT_EQ(model->m_cerniere.SelectedKey(0), 3);
    EXPECT_EQ(model->m_finitureCerniera.SelectedText(), wxS("NE"));
    EXPECT_EQ(model->m_codiciComando.SelectedText(), wxS("4701.L"));
    EXPECT_EQ(model->m_finitureComando.SelectedText(), wxS("BI"));
    EXPECT_EQ(model->m_ferrogliere.SelectedText(), wxS("2527.5W"));
    EXPECT_EQ(model->m_paletti.SelectedText(), wxS("P0"));

    // A profile that offers only the 70 kg hinge: the stored 110 kg type is not there.
    s = CompleteEntry();
    s.CodiceComandoID = 1118; // a right-hand handle on a left-hand window
    s.FinituraCernieraID = 99;
    // Transfer leaves the entry as it was stored, so the mismatch between controls and entry can
    // be seen. Type 4 is selected because it is the only one profile 10 offers; its finishes are
    // BI and OT, so 99 matches nothing.
    model = Transfer(s, 5, 10);
    EXPECT_EQ(model->m_cerniere.SelectedKey(0), 4);
    EXPECT_EQ(model->m_finitureCerniera.selection, -1);
    EXPECT_EQ(model->m_codiciComando.selection, -1);
    // The entry keeps its stored values until the next transfer.
    EXPECT_EQ(model->m_serramento.TipoCerniera, 1);
    EXPECT_EQ(model->m_serramento.CodiceComandoID, 1118);
    // Reading back makes the controls win: the selected type 4 replaces the stored 1, and a choice
    // without selection becomes NessunaScelta.
    model->TransferDataFromWindow();
    EXPECT_EQ(model->m_serramento.TipoCerniera, 4);
    EXPECT_EQ(model->m_serramento.CodiceComandoID, NessunaScelta);
    EXPECT_TRUE(reporter.messages.empty());
}

// Leaving an edited width rebuilds the hinge items with new limits. The user's choice has to
// survive that, or each change of size would mean choosing the hinge again.
TEST_F(EntryTest, HingeSelectionIndexSurvivesARefill)
{
    CSerramento s = CompleteEntry();
    s.TipoCerniera = 3;
    auto model = Open(s);
    model->EditText(ID_TEXT_LARGHEZZA, wxS("900"));
    model->LeaveText(ID_TEXT_LARGHEZZA);
    EXPECT_EQ(model->m_cerniere.SelectedKey(0), 3);
    // The same type carries 55 mm at 1400 x 1000. The item keeps the full 70 although the accepted
    // glass ends at 50 mm.
    EXPECT_EQ(model->m_cerniere.items[2].data.m_spessoreMassimo, 70); // recomputed for 900 wide
}

// A failed query must not stop the dialog from opening. Each choice keeps what does not depend on
// the missing table, and the failure goes to the reporter.
TEST_F(EntryTest, CatalogueErrorsAreReportedAndTheChoiceKeepsWhatItHas)
{
    Exec("DROP TABLE t_finishings_to_articles");
    Exec("DROP TABLE KM4_MARTELLINE");
    Exec("DROP TABLE t_profiles_to_articles");
    CSerramento s = CompleteEntry();
    s.TipoComando = 1;
    s.CodiceComandoID = ComandoNessuno;
    // Profile 10 would normally give type 4 alone. It is used here so that the fallback to types 1
    // to 3 is visible.
    auto model = Open(s, 5, 10);

    // Without profile links every lookup says no: the three overlapping types are offered.
    EXPECT_EQ(Keys(model->m_cerniere), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(model->m_finitureCerniera.GetCount(), 0);
    // The lever handle query failed, "Nessuna" is still there and selected.
    EXPECT_EQ(Texts(model->m_codiciComando), W({"Nessuna"}));
    EXPECT_EQ(model->m_codiciComando.SelectedKey(-1), ComandoNessuno);
    // Empty because the espagnolettes of a profile are picked by its links, and a link that cannot
    // be read counts as absent.
    EXPECT_EQ(model->m_ferrogliere.GetCount(), 0);
    // The bolts are listed from articles that are still there, so all six remain even though the
    // profile's default cannot be found.
    EXPECT_EQ(model->m_paletti.GetCount(), 6);

    const std::vector<wxString> errors = reporter.Errors();
    // Without this the loop below would pass with no errors reported at all.
    ASSERT_FALSE(errors.empty());
    for (const wxString& e : errors)
        EXPECT_TRUE(e.StartsWith(kDataAccessPrefix)) << e;
    EXPECT_TRUE(reporter.Infos().empty());
}
