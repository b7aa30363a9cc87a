// The window entry's reactions to the user's changes and its interlocks.

#include "EntryFixture.h"

#include <functional>

// An untouched entry holds zeros, and the number fields must show them as empty text rather than
// "0". The modified flags have to be clear too, because filling the controls is not an edit by the
// user.
TEST_F(EntryTest, NewEntryOpensEmpty)
{
    auto model = Open(CSerramento());
    for (int f : {ID_TEXT_NOME, ID_TEXT_QUANTITA, ID_TEXT_LARGHEZZA_AFFIANCATA, ID_TEXT_LARGHEZZA, ID_TEXT_ALTEZZA,
                  ID_TEXT_SPESSORE, ID_TEXT_ROSTRI})
    {
        EXPECT_EQ(model->Text(f).value, wxString());
        EXPECT_FALSE(model->Text(f).modified);
    }
    EXPECT_TRUE(model->m_righe.empty());
    // With no extruder and no profile given, nothing narrows the hinge list, so all six types are
    // offered.
    EXPECT_EQ(model->m_cerniere.GetCount(), 6);
    EXPECT_EQ(model->m_immagine, WindowPicture::SingolaL);
    EXPECT_EQ(model->m_checkAltezza350.label, wxS("Altezza cremonese inferiore a 350 mm"));
    EXPECT_FALSE(model->m_checkAltezza300.shown);
    // The flag has to be down again once the dialog is open: while it is up, typing a glass
    // thickness or a claw count does not recompute, as GlassThicknessTyping shows.
    EXPECT_FALSE(model->m_inTrasferimento);
}

// The stored line has a code the catalogue rows do not contain, so a recompute during opening
// would be noticed: it could not produce "OLD" again.
TEST_F(EntryTest, OpeningShowsTheStoredListWithoutRecomputing)
{
    CSerramento s = CompleteEntry();
    s.Quantita = 3;
    s.Articoli = {CArticolo(wxS("OLD"), wxString(), wxS("stored line"), 5, wxS("AR"), 2)};
    auto model = Open(s);
    ASSERT_EQ(model->m_righe.size(), 1u);
    // The cells are code, finish, pieces per window, description and total. The total is worked
    // out for display: 2 pieces times a quantity of 3 gives 6.
    EXPECT_EQ(model->m_righe[0].cells, (std::array<wxString, kSummaryColumns>{wxS("OLD"), wxS("AR"), wxS("2"),
                                                                                wxS("stored line"), wxS("6")}));
    // The stored choices already satisfy the interlocks: the first idle time forces nothing.
    EXPECT_FALSE(model->UpdateUI());
    EXPECT_EQ(model->m_serramento.Articoli, s.Articoli);
    EXPECT_TRUE(model->Validate());
    EXPECT_EQ(model->m_serramento, s); // "OK" at once stores the same entry, list included
}

// The stored values differ from the defaults wherever possible, so a control that was never filled
// shows up. The combination must also be one the lists offer, or the restore would leave choices
// unselected.
TEST_F(EntryTest, RestoredFieldsAndControls)
{
    CSerramento s = CompleteDoubleEntry();
    s.Apertura = 1;
    // 1118 is the right-hand handle and goes with Apertura 1. With 1117 here the code would not be
    // in the list and nothing would be selected.
    s.CodiceComandoID = 1118;
    s.TipoComando = 0;
    // Sequence 0 matters beside packaging 1: sequence 1 with that packaging would make the next
    // UpdateUI force the pivot.
    s.Manovra = 0;
    s.Confezionamento = 1;
    s.TipoCerniera = 3;
    s.FinituraCernieraID = 3;
    s.ChiusuraAntaAffiancata = 1;
    s.NRostriAntiEffrazione = 2;
    s.Kit6PuntiChiusura = true;
    s.AltCremMartInf350 = true;
    auto model = Open(s);
    EXPECT_EQ(model->m_nome.value, wxS("Cucina"));
    EXPECT_EQ(model->m_quantita.value, wxS("1"));
    EXPECT_EQ(model->m_larghezza.value, wxS("800"));
    EXPECT_EQ(model->m_altezza.value, wxS("1200"));
    EXPECT_EQ(model->m_spessore.value, wxS("20"));
    EXPECT_EQ(model->m_larghezzaAffiancata.value, wxS("600"));
    EXPECT_EQ(model->m_rostri.value, wxS("2"));
    EXPECT_EQ(model->m_tipologia.selection, 1);
    EXPECT_EQ(model->m_apertura.selection, 1);
    EXPECT_EQ(model->m_confezionamento.selection, 1);
    EXPECT_EQ(model->m_chiusuraAffiancata.selection, 1);
    EXPECT_TRUE(model->m_checkKit6.value);
    EXPECT_TRUE(model->m_checkAltezza350.value);
    EXPECT_FALSE(model->m_checkKit8.value);
    EXPECT_EQ(model->m_immagine, WindowPicture::DoppiaR);

    // Out-of-range codes from a file leave the radio boxes on their first item.
    CSerramento odd = CompleteEntry();
    odd.Tipologia = 7;
    odd.Apertura = -1;
    model = Open(odd);
    EXPECT_EQ(model->m_tipologia.selection, 0);
    EXPECT_EQ(model->m_apertura.selection, 0);
    // Reading the controls back replaces the odd code: the radio box stands on 0, so the stored 7
    // becomes 0 in the entry.
    model->TransferDataFromWindow();
    EXPECT_EQ(model->m_serramento.Tipologia, 0);
}

// The copy happens in the selection handler itself, while enabling and disabling wait for
// UpdateUI. That is why the value is checked before the call and the enabled flags after it.
TEST_F(EntryTest, SwitchingToDoubleOffersTheSashWidthForTheSideSash)
{
    auto model = Open(CompleteEntry());
    // 1000 differs from the stored 800, so the copied value proves that the text now in the
    // control is used and not the width in the entry.
    model->EditText(ID_TEXT_LARGHEZZA, wxS("1000"));
    model->Select(ID_RADIO_TIPOLOGIA, 1);
    EXPECT_EQ(model->m_larghezzaAffiancata.value, wxS("1000"));
    EXPECT_EQ(model->m_immagine, WindowPicture::DoppiaL);
    model->UpdateUI();
    EXPECT_TRUE(model->m_larghezzaAffiancata.enabled);
    EXPECT_TRUE(model->m_chiusuraAffiancata.enabled);
    EXPECT_TRUE(model->m_ferrogliere.enabled);
    EXPECT_TRUE(model->m_paletti.enabled); // "Non specificato": the bolt is the user's choice

    model->Select(ID_RADIO_TIPOLOGIA, 0);
    // Going back to a single window only locks the side sash controls. The width stays in its
    // field and is there again if the user returns to a double window.
    EXPECT_EQ(model->m_larghezzaAffiancata.value, wxS("1000"));
    EXPECT_EQ(model->m_immagine, WindowPicture::SingolaL);
    model->UpdateUI();
    EXPECT_FALSE(model->m_larghezzaAffiancata.enabled);
    EXPECT_FALSE(model->m_chiusuraAffiancata.enabled);
    EXPECT_FALSE(model->m_ferrogliere.enabled);
    EXPECT_FALSE(model->m_paletti.enabled);

    // A side sash width already entered is kept.
    model->EditText(ID_TEXT_LARGHEZZA_AFFIANCATA, wxS("500"));
    model->Select(ID_RADIO_TIPOLOGIA, 1);
    // The sash width is still 1000 here, so 500 shows that the copy is made only into an empty
    // side sash field.
    EXPECT_EQ(model->m_larghezzaAffiancata.value, wxS("500"));
}

// With a profile given, the bolt follows from the profile and the user cannot change it. Without
// one, as in the test above, the choice is free for a double window.
TEST_F(EntryTest, BoltChoiceIsLockedWithARealProfile)
{
    CSerramento s = CompleteDoubleEntry();
    // A stored bolt would win over the profile's own, so it is cleared to let the default through:
    // profile 10 has 1763 and 1761, and the lower one is selected.
    s.PalettoID = NessunaScelta;
    auto model = Open(s, 5, 10);
    model->UpdateUI();
    EXPECT_FALSE(model->m_paletti.enabled);
    EXPECT_EQ(model->m_paletti.SelectedKey(-1), 1761);

    // A profile without bolts: nothing selected, nothing to choose, confirmation refused.
    s.FerrogliereID = 1769;
    model = Open(s, 5, 13);
    model->UpdateUI();
    EXPECT_FALSE(model->m_paletti.enabled);
    EXPECT_EQ(model->m_paletti.selection, -1);
    EXPECT_FALSE(model->Validate());
    EXPECT_EQ(reporter.Errors().back(), wxS("Non e' stato selezionato nessun paletto"));
}

// This is the reverse of the copy made when switching to double: here the side sash is entered
// first and its width is offered for the main sash.
TEST_F(EntryTest, LeavingTheSideSashWidthFillsAnEmptySashWidth)
{
    CSerramento s = CompleteDoubleEntry();
    s.LarghezzaAnta = 0;
    s.LarghezzaAntaAffiancata = 0;
    auto model = Open(s);
    model->EditText(ID_TEXT_LARGHEZZA_AFFIANCATA, wxS("700"));
    model->LeaveText(ID_TEXT_LARGHEZZA_AFFIANCATA);
    EXPECT_EQ(model->m_larghezza.value, wxS("700"));
    // The whole text is selected so that typing replaces the offered 700 at once. The field stays
    // unmodified because the program wrote it, not the user.
    EXPECT_TRUE(model->m_larghezza.selectAll);
    EXPECT_FALSE(model->m_larghezza.modified);
    // The hinge types are judged on the width just filled in, and the list is computed.
    EXPECT_TRUE(model->m_cerniere.items[0].data.m_eseguibile);
    EXPECT_FALSE(model->m_serramento.Articoli.empty());

    // With a sash width entered, leaving the field does nothing.
    model = Open(CompleteDoubleEntry());
    // 650 differs from the 800 already entered, so an unwanted copy would be visible in the main
    // width.
    model->EditText(ID_TEXT_LARGHEZZA_AFFIANCATA, wxS("650"));
    model->LeaveText(ID_TEXT_LARGHEZZA_AFFIANCATA);
    EXPECT_EQ(model->m_larghezza.value, wxS("800"));
    EXPECT_FALSE(model->m_larghezza.selectAll);
    // Opening computes nothing and CompleteDoubleEntry stores no list, so an empty list here means
    // that no recompute ran.
    EXPECT_TRUE(model->m_serramento.Articoli.empty());
}

// The kit has three states: forced and locked at 1500, free at 1400 and below, and cleared when an
// edited height is left. UpdateUI does the forcing, LeaveText the clearing.
TEST_F(EntryTest, TallSashForcesTheSixPointKit)
{
    auto model = Open(CompleteEntry());
    model->EditText(ID_TEXT_ALTEZZA, wxS("1500"));
    model->LeaveText(ID_TEXT_ALTEZZA);
    // UpdateUI answers true when it had to change a value, not when it merely enables or locks a
    // control. The forced tick has already reached the entry and the list when it returns.
    EXPECT_TRUE(model->UpdateUI());
    EXPECT_TRUE(model->m_checkKit6.value);
    EXPECT_FALSE(model->m_checkKit6.enabled);
    EXPECT_TRUE(model->m_serramento.Kit6PuntiChiusura);
    EXPECT_FALSE(model->m_serramento.Articoli.empty()); // recomputed with the kit

    model->EditText(ID_TEXT_ALTEZZA, wxS("1200"));
    model->LeaveText(ID_TEXT_ALTEZZA);
    // Leaving the field clears the tick before UpdateUI has run. The control itself is unlocked
    // only by the call that follows.
    EXPECT_FALSE(model->m_checkKit6.value);
    EXPECT_FALSE(model->m_serramento.Kit6PuntiChiusura);
    model->UpdateUI();
    EXPECT_TRUE(model->m_checkKit6.enabled);

    // At 1400 the kit is free, and a tick of the user's stays until the height is edited.
    model->Check(ID_CHECK_KIT6, true);
    // 1400 is the highest value tried that still leaves the kit free. Typing it does not touch the
    // tick; only leaving the field does.
    model->EditText(ID_TEXT_ALTEZZA, wxS("1400"));
    model->UpdateUI();
    EXPECT_TRUE(model->m_checkKit6.enabled);
    EXPECT_TRUE(model->m_checkKit6.value);
    model->LeaveText(ID_TEXT_ALTEZZA);
    EXPECT_FALSE(model->m_checkKit6.value);
}

// Three width bands are pinned at their edges: above 1400 the kit is forced on, from 510 to 1400
// it is the user's, and below 510 it is forced off. A missing width, 0, counts with the narrow
// ones.
TEST_F(EntryTest, EightPointKitFollowsTheWidth)
{
    // "before" is the stored tick, "after" the tick once the interlocks have run, and "forced" the
    // answer of UpdateUI. It is true only if the two ticks differ: 1401 with the kit already
    // ticked locks the box but forces nothing.
    struct Case { int width; bool before; bool enabled; bool after; bool forced; };
    const Case cases[] = {
        {1401, false, false, true, true},  {1401, true, false, true, false}, {1400, false, true, false, false},
        {510, true, true, true, false},    {509, true, false, false, true},  {509, false, false, false, false},
        {0, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        CSerramento s = CompleteEntry();
        s.LarghezzaAnta = c.width;
        s.Fulcro = 1;
        s.Kit8PuntiChiusura = c.before;
        // Transfer, not Open, so that the stored tick meets the interlocks for the first time in
        // the UpdateUI call below and its return value can be judged.
        auto model = Transfer(s);
        EXPECT_EQ(model->UpdateUI(), c.forced) << c.width;
        EXPECT_EQ(model->m_checkKit8.enabled, c.enabled) << c.width;
        EXPECT_EQ(model->m_checkKit8.value, c.after) << c.width;
    }
}

// Neither choice is enough alone: packaging 1 and sequence 1 together lock the pivot on 1. Taking
// back one of them unlocks it but does not restore the earlier position.
TEST_F(EntryTest, IndustrialLogicPackagingMakesThePivotHorizontal)
{
    auto model = Open(CompleteEntry());
    model->Select(ID_RADIO_CONFEZIONAMENTO, 1);
    model->Select(ID_RADIO_MANOVRA, 1);
    EXPECT_TRUE(model->UpdateUI());
    EXPECT_EQ(model->m_fulcro.selection, 1);
    EXPECT_FALSE(model->m_fulcro.enabled);
    // The forced position is written to the entry as well, so the entry and the radio box do not
    // drift apart.
    EXPECT_EQ(model->m_serramento.Fulcro, 1);

    // Back to the traditional sequence: the pivot is free again and stays horizontal.
    model->Select(ID_RADIO_MANOVRA, 0);
    // False although a control was unlocked: no value changed, so nothing needs recomputing.
    EXPECT_FALSE(model->UpdateUI());
    EXPECT_TRUE(model->m_fulcro.enabled);
    EXPECT_EQ(model->m_fulcro.selection, 1);
}

// The message comes at once from the tick, but the pivot moves only at the next UpdateUI. Between
// the two the old list has to stay, since it still matches the old pivot.
TEST_F(EntryTest, HandleBelow350WarnsAndLocksThePivot)
{
    auto model = Open(CompleteEntry());
    // Opening leaves the list empty, so it is computed here first. Otherwise the comparison after
    // the tick would hold for two empty lists.
    model->Ricalcola();
    const std::vector<CArticolo> before = model->m_serramento.Articoli;
    ASSERT_FALSE(before.empty());
    model->Check(ID_CHECK_ALTEZZA_350, true);
    EXPECT_EQ(reporter.Infos(), W({"Attenzione: possibile solo con la versione con fulcro orizzontale"}));
    EXPECT_TRUE(model->m_serramento.AltCremMartInf350);
    EXPECT_EQ(model->m_serramento.Articoli, before); // the warning does not recompute
    EXPECT_TRUE(model->UpdateUI());
    EXPECT_EQ(model->m_fulcro.selection, 1);
    EXPECT_FALSE(model->m_fulcro.enabled);

    // Ticked again with the pivot already horizontal: no warning.
    reporter.Clear();
    model->Check(ID_CHECK_ALTEZZA_350, false);
    // No UpdateUI runs between the two clicks. The pivot is still on 1 from the earlier interlock,
    // which is what keeps the message away.
    model->Check(ID_CHECK_ALTEZZA_350, true);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(EntryTest, SeventyKiloHingeForcesStandardPackaging)
{
    CSerramento s = CompleteEntry();
    s.Confezionamento = 1;
    // NE is the finish this hinge has with packaging 1. AR would be dropped on restore, because it
    // is listed only for packaging 0.
    s.FinituraCernieraID = 3;
    auto model = Open(s);
    EXPECT_FALSE(model->UpdateUI());
    EXPECT_TRUE(model->m_confezionamento.enabled);

    // Select takes the position in the list, not the type: position 3 of the six offered types is
    // type 4.
    model->Select(ID_CHOICE_CERNIERA, 3); // "Portata max 70 Kg compl. int."
    EXPECT_EQ(model->m_serramento.TipoCerniera, 4);
    // Packaging is still 1 at this point, yet the 70 kg finishes are already listed. The finish
    // choice is refilled by the selection, the packaging corrected afterwards by UpdateUI.
    EXPECT_EQ(Texts(model->m_finitureCerniera), W({"BI", "OT"}));
    EXPECT_TRUE(model->UpdateUI());
    EXPECT_EQ(model->m_confezionamento.selection, 0);
    EXPECT_EQ(model->m_serramento.Confezionamento, 0);
    EXPECT_FALSE(model->m_confezionamento.enabled);
}

// In French each of the two height boxes locks the other when ticked, and choosing a lever handle
// locks the 300 mm one altogether.
TEST_F(EntryTest, FrenchHandleHeightBoxes)
{
    // Outside French the 300 mm box does not exist and never locks the other one.
    auto model = Open(CompleteEntry());
    // The value is set directly because a hidden box cannot be clicked. It checks that the lock on
    // the 350 mm box looks at the language and not just at the tick.
    model->m_checkAltezza300.value = true;
    model->UpdateUI();
    EXPECT_FALSE(model->m_checkAltezza300.shown);
    EXPECT_TRUE(model->m_checkAltezza350.enabled);

    model = Open(CompleteEntry(), EstrusoreNonSpecificato, NessunaScelta, true);
    EXPECT_TRUE(model->m_checkAltezza300.shown);
    model->UpdateUI();
    EXPECT_TRUE(model->m_checkAltezza300.enabled);
    EXPECT_TRUE(model->m_checkAltezza350.enabled);

    // Unlike the 350 mm box with its pivot warning, this tick both shows its message and
    // recomputes the list.
    model->Check(ID_CHECK_ALTEZZA_300, true);
    EXPECT_EQ(reporter.Infos(), W({"Attenzione: codice specifico 4700.3R o 4700.3L"}));
    EXPECT_FALSE(model->m_serramento.Articoli.empty()); // recomputed
    model->UpdateUI();
    EXPECT_FALSE(model->m_checkAltezza350.enabled);

    reporter.Clear();
    model->Check(ID_CHECK_ALTEZZA_300, false);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(model->m_serramento.AltCremonese300);
    model->Check(ID_CHECK_ALTEZZA_350, true);
    model->UpdateUI();
    EXPECT_FALSE(model->m_checkAltezza300.enabled);
    EXPECT_TRUE(model->m_checkAltezza350.enabled);

    // The 350 mm tick is removed first, so that the lock checked below can only come from the
    // lever handle.
    model->Check(ID_CHECK_ALTEZZA_350, false);
    model->Select(ID_RADIO_COMANDO, 1);
    model->UpdateUI();
    EXPECT_FALSE(model->m_checkAltezza300.enabled);
    EXPECT_EQ(model->m_checkAltezza350.label, wxS("Altezza martellina inferiore a 350 mm"));
}

TEST_F(EntryTest, QuantityChangeWaitsForTheNextRecompute)
{
    auto model = Open(CompleteEntry());
    model->Ricalcola();
    // The totals are read from the displayed rows, not from the entry's list, because the display
    // is what must stay still while a quantity is being typed.
    auto totals = [&] {
        std::vector<wxString> t;
        for (const CSummaryRow& row : model->m_righe)
            t.push_back(row.cells[ColTotale]);
        return t;
    };
    const std::vector<wxString> before = totals();
    model->EditText(ID_TEXT_QUANTITA, wxS("4"));
    EXPECT_EQ(totals(), before);
    // Any handler that recomputes would do. It picks up the quantity typed before, so the totals
    // move from one window to four.
    model->Select(ID_RADIO_FULCRO, 1);
    EXPECT_NE(totals(), before);
}

// Typing a thickness recomputes at each change, and problems show only as a row in the list. A
// message box waits until the field is left, so half-typed numbers never interrupt the user.
TEST_F(EntryTest, GlassThicknessTyping)
{
    CSerramento s = CompleteEntry();
    s.AltezzaAnta = 1400; // the hinges carry 34, 45, 55 and 21 mm
    s.LarghezzaAnta = 1000;
    auto model = Open(s);
    model->Ricalcola();
    ASSERT_FALSE(model->m_serramento.Articoli.empty());

    // "3" on the way to "30": no list until the thickness means something.
    model->EditText(ID_TEXT_SPESSORE, wxS("3"));
    EXPECT_TRUE(model->m_serramento.Articoli.empty());
    EXPECT_TRUE(model->m_righe.empty());

    // 60 mm: the hinge list is refilled (all types infeasible) and the range check speaks.
    model->EditText(ID_TEXT_SPESSORE, wxS("60"));
    EXPECT_TRUE(model->NessunaCernieraEseguibile());
    EXPECT_EQ(Message(*model), wxS("Lo spessore del vetro deve essere compreso tra 4 e 50"));
    EXPECT_TRUE(reporter.messages.empty());
    model->LeaveText(ID_TEXT_SPESSORE);
    EXPECT_EQ(reporter.Errors(), W({"Non eseguibile"}));

    // 30 mm fits the chosen 110 kg type, which carries 34 mm at this size, so leaving the field is
    // silent again.
    model->EditText(ID_TEXT_SPESSORE, wxS("30"));
    EXPECT_EQ(model->m_serramento.SpessoreVetro, 30);
    EXPECT_FALSE(model->m_serramento.Articoli.empty());
    reporter.Clear();
    model->LeaveText(ID_TEXT_SPESSORE);
    EXPECT_TRUE(reporter.messages.empty());

    // Text put in while the dialog opens does not recompute.
    model->m_inTrasferimento = true;
    model->EditText(ID_TEXT_SPESSORE, wxS("3"));
    model->EditText(ID_TEXT_ROSTRI, wxS("2"));
    EXPECT_FALSE(model->m_serramento.Articoli.empty());
}

// Just passing through the fields with the Tab key must not replace a stored list, so leaving one
// without an edit does nothing.
TEST_F(EntryTest, FocusLossRecomputesOnlyAfterAnEdit)
{
    auto model = Open(CompleteEntry());
    model->LeaveText(ID_TEXT_LARGHEZZA);
    model->LeaveText(ID_TEXT_ALTEZZA);
    model->LeaveText(ID_TEXT_SPESSORE);
    EXPECT_TRUE(model->m_serramento.Articoli.empty());

    model->EditText(ID_TEXT_LARGHEZZA, wxS("900"));
    model->LeaveText(ID_TEXT_LARGHEZZA);
    EXPECT_EQ(model->m_serramento.LarghezzaAnta, 900);
    EXPECT_FALSE(model->m_serramento.Articoli.empty());
}

// There is no LeaveText here: the claw count takes effect while it is typed, like the glass
// thickness.
TEST_F(EntryTest, ClawCountRecomputes)
{
    auto model = Open(CompleteEntry());
    model->EditText(ID_TEXT_ROSTRI, wxS("3"));
    EXPECT_EQ(model->m_serramento.NRostriAntiEffrazione, 3);
    EXPECT_FALSE(model->m_serramento.Articoli.empty());
}

// Each action starts from an entry without a list, so a list afterwards can only come from the
// handler. The side sash controls are included although the window is single: their handlers
// recompute all the same.
TEST_F(EntryTest, ChoiceAndCheckHandlersRecompute)
{
    struct Case { const char* what; std::function<void(CDatiSerramentoModel&)> act; };
    const Case cases[] = {
        {"pivot", [](CDatiSerramentoModel& m) { m.Select(ID_RADIO_FULCRO, 1); }},
        {"hinge finish", [](CDatiSerramentoModel& m) { m.Select(ID_CHOICE_FINITURA_CERNIERA, 1); }},
        {"handle finish", [](CDatiSerramentoModel& m) { m.Select(ID_CHOICE_FINITURA_COMANDO, 0); }},
        {"kit 6", [](CDatiSerramentoModel& m) { m.Check(ID_CHECK_KIT6, true); }},
        {"kit 8", [](CDatiSerramentoModel& m) { m.Check(ID_CHECK_KIT8, true); }},
        {"side sash closing", [](CDatiSerramentoModel& m) { m.Select(ID_RADIO_PALETTO_NASELLO, 0); }},
        {"espagnolette", [](CDatiSerramentoModel& m) { m.Select(ID_CHOICE_FERROGLIERE, 1); }},
        {"bolt", [](CDatiSerramentoModel& m) { m.Select(ID_CHOICE_PALETTO, 2); }},
    };
    for (const Case& c : cases)
    {
        auto model = Open(CompleteEntry());
        c.act(*model);
        // An empty message shows that the recompute was not refused, which a filled list alone is
        // meant to confirm on the next line.
        EXPECT_EQ(Message(*model), wxString()) << c.what;
        EXPECT_FALSE(model->m_serramento.Articoli.empty()) << c.what;
    }
}

// Picking another code drops the finish even if the new code has it: BI was selected and 4703
// offers BI, yet nothing is selected. A side change, by contrast, keeps a finish that is still
// offered.
TEST_F(EntryTest, HandleCodeChoiceRefillsItsFinishes)
{
    auto model = Open(CompleteEntry());
    model->Select(ID_CHOICE_CODICE_COMANDO, 0); // 4703
    EXPECT_EQ(model->m_serramento.CodiceComandoID, 1121);
    EXPECT_EQ(Texts(model->m_finitureComando), W({"BI"}));
    EXPECT_EQ(model->m_finitureComando.selection, -1);
    // No finish chosen for the new code: the recompute waits.
    EXPECT_TRUE(model->m_serramento.Articoli.empty());
    EXPECT_TRUE(model->m_righe.empty());
}

// The filter refuses the decimal separators and the minus sign. Letters, blanks and "+" pass, and
// so do the erasing keys 8 and 127, without which the user could not correct a number.
TEST_F(EntryTest, NumericKeyFilter)
{
    for (int key : {',', '-', '.'})
        EXPECT_FALSE(AcceptsKey(key)) << char(key);
    for (int key : {int('0'), int('9'), int('e'), int('+'), int(' '), 8 /* backspace */, 127})
        EXPECT_TRUE(AcceptsKey(key)) << key;
}
