// The checks that open the recompute and those of the confirmation, with their exact words.

#include "EntryFixture.h"

#include <functional>

namespace {

// The tests compare whole messages, so any change of wording in the program must be made here too.
// Each width constant is named after the upper limit it states.
const char* const kWidth1700 = "La larghezza anta deve essere compresa tra 360 e 1700";
// Limit for the 70 kg hinges, which the cases select with types 4, 5 and 6.
const char* const kWidth1500 = "La larghezza anta deve essere compresa tra 360 e 1500";
// Limit for a double window closed with bolt and keeper, that is Tipologia 1 with
// ChiusuraAntaAffiancata 1. The same closing on a single sash does not bring it in.
const char* const kWidth849 = "La larghezza anta deve essere compresa tra 430 e 849";
const char* const kHeight = "L'altezza anta deve essere compresa tra 700 e 2700";
const char* const kGlass = "Lo spessore del vetro deve essere compreso tra 4 e 50";
// Expected at width 1450 while Fulcro is 0; the same sizes with Fulcro 1 pass.
const char* const kPivot =
    "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale";
// This one means that no hinge type can carry the sash, the next that only the selected type
// cannot.
const char* const kNonEseguibile = "Non eseguibile";
const char* const kNonEseguibileCerniera = "Non eseguibile con la cerniera selezionata";

// One change to an otherwise complete entry and the outcome it must have. The recompute and the
// confirmation tests share it.
struct Case
{
    const char* what;
    // Runs on a fresh copy of the complete entry, so what it alters is the only reason for a
    // different result.
    std::function<void(CSerramento&)> change;
    const char* message; // nullptr: no message expected
};

} // namespace

// Refusals of the recompute appear as a single message row in the summary list and leave the parts
// list empty. Nothing goes to the reporter, which is the channel of the confirmation.
TEST_F(EntryTest, RecomputeStopsOnTheFirstFailingRangeCheck)
{
    // Limits are tried from both sides, such as 359 and 360 or 1700 and 1701. Cases with two
    // faults fix the order: 100 × 100 must complain about the width, not the height. The wide
    // cases that must pass also set a taller sash and thin glass, so that the hinge's glass limit
    // does not produce a message of its own.
    const Case cases[] = {
        {"width below 360", [](CSerramento& s) { s.LarghezzaAnta = 359; }, kWidth1700},
        {"width 360", [](CSerramento& s) { s.LarghezzaAnta = 360; }, nullptr},
        {"width 1700 horizontal", [](CSerramento& s) { s.LarghezzaAnta = 1700; s.Fulcro = 1; s.SpessoreVetro = 4; s.AltezzaAnta = 2000; }, nullptr},
        {"width 1701", [](CSerramento& s) { s.LarghezzaAnta = 1701; s.Fulcro = 1; }, kWidth1700},
        {"1600 with a 70 kg hinge", [](CSerramento& s) { s.LarghezzaAnta = 1600; s.Fulcro = 1; s.TipoCerniera = 4; }, kWidth1500},
        {"1501 with a 70 kg hinge", [](CSerramento& s) { s.LarghezzaAnta = 1501; s.Fulcro = 1; s.TipoCerniera = 6; }, kWidth1500},
        {"width before height", [](CSerramento& s) { s.LarghezzaAnta = 100; s.AltezzaAnta = 100; }, kWidth1700},
        {"bolt and keeper 900 wide", [](CSerramento& s) { s.Tipologia = 1; s.ChiusuraAntaAffiancata = 1; s.LarghezzaAnta = 900; }, kWidth849},
        {"bolt and keeper 429", [](CSerramento& s) { s.Tipologia = 1; s.ChiusuraAntaAffiancata = 1; s.LarghezzaAnta = 429; }, kWidth849},
        {"bolt and keeper on a single sash", [](CSerramento& s) { s.ChiusuraAntaAffiancata = 1; s.LarghezzaAnta = 900; }, nullptr},
        {"two bolts 900 wide", [](CSerramento& s) { s.Tipologia = 1; s.LarghezzaAnta = 900; }, nullptr},
        {"height 699", [](CSerramento& s) { s.AltezzaAnta = 699; }, kHeight},
        {"height 2701", [](CSerramento& s) { s.AltezzaAnta = 2701; }, kHeight},
        {"glass 3", [](CSerramento& s) { s.SpessoreVetro = 3; }, kGlass},
        {"glass 60 before the hinge check", [](CSerramento& s) { s.SpessoreVetro = 60; }, kGlass},
        {"1450 vertical pivot", [](CSerramento& s) { s.LarghezzaAnta = 1450; s.AltezzaAnta = 2000; s.SpessoreVetro = 10; }, kPivot},
        {"1450 horizontal pivot", [](CSerramento& s) { s.LarghezzaAnta = 1450; s.AltezzaAnta = 2000; s.SpessoreVetro = 10; s.Fulcro = 1; }, nullptr},
        // Sizes not entered yet are not checked, and a negative one gets through the ranges.
        {"no height yet", [](CSerramento& s) { s.AltezzaAnta = 0; s.LarghezzaAnta = 100; }, kWidth1700},
    };
    for (const Case& c : cases)
    {
        CSerramento s = CompleteDoubleEntry();
        // Must come before the change: the cases start from a single window, and those about the
        // second sash set Tipologia back to 1 themselves.
        s.Tipologia = 0;
        c.change(s);
        auto model = Open(s);
        const RecomputeResult result = model->Ricalcola();
        if (c.message)
        {
            EXPECT_EQ(result, RecomputeResult::Refused) << c.what;
            // Ends the test if the row is missing, since the next lines read m_righe[0].
            ASSERT_EQ(model->m_righe.size(), 1u) << c.what;
            EXPECT_TRUE(model->m_righe[0].message) << c.what;
            EXPECT_EQ(model->m_righe[0].cells[ColDescrizione], wxString::FromUTF8(c.message)) << c.what;
            EXPECT_TRUE(model->m_serramento.Articoli.empty()) << c.what;
        }
        else
        {
            // Only the absence of a message is required here; whether a list was computed is left
            // to other tests.
            EXPECT_EQ(Message(*model), wxString()) << c.what;
        }
    }
    EXPECT_TRUE(reporter.messages.empty());
}

// Missing input is not an error for the recompute: it returns Incomplete, shows no row and reports
// nothing. The confirmation refuses the same gaps with a message.
TEST_F(EntryTest, RecomputeWaitsSilentlyForMissingInput)
{
    // The message member is not used in this test, so nullptr is only a filler.
    const Case cases[] = {
        {"no width", [](CSerramento& s) { s.LarghezzaAnta = 0; }, nullptr},
        {"no height", [](CSerramento& s) { s.AltezzaAnta = 0; }, nullptr},
        {"no glass", [](CSerramento& s) { s.SpessoreVetro = 0; }, nullptr},
        {"no hinge finish", [](CSerramento& s) { s.FinituraCernieraID = NessunaScelta; }, nullptr},
        {"no handle", [](CSerramento& s) { s.CodiceComandoID = NessunaScelta; }, nullptr},
        {"no hinge type", [](CSerramento& s) { s.TipoCerniera = 0; }, nullptr},
        {"no side sash width", [](CSerramento& s) { s.LarghezzaAntaAffiancata = 0; }, nullptr},
        {"no espagnolette", [](CSerramento& s) { s.FerrogliereID = NessunaScelta; }, nullptr},
        {"no bolt", [](CSerramento& s) { s.PalettoID = NessunaScelta; }, nullptr},
        {"no handle finish", [](CSerramento& s) { s.FinituraComandoID = NessunaScelta; }, nullptr},
    };
    for (const Case& c : cases)
    {
        // The entry stays a double window here, because the side sash width, the espagnolette and
        // the bolt are needed only with a second sash.
        CSerramento s = CompleteDoubleEntry();
        c.change(s);
        auto model = Open(s);
        EXPECT_EQ(model->Ricalcola(), RecomputeResult::Incomplete) << c.what;
        EXPECT_TRUE(model->m_righe.empty()) << c.what;
        EXPECT_TRUE(model->m_serramento.Articoli.empty()) << c.what;
    }
    EXPECT_TRUE(reporter.messages.empty());
}

// The greatest glass thickness depends on height, width and hinge type, and the message gives the
// limit in whole millimetres. At 1400 × 1000 type 1 accepts 22 and refuses 35, naming 34.
TEST_F(EntryTest, RecomputeNamesTheHingeThatCannotCarryTheGlass)
{
    struct HingeCase { int h, w, glass, tipo, fulcro; const char* message; };
    // The last case needs fulcro 1: at width 1600 a vertical pivot would be refused for that
    // reason before the hinges are considered.
    const HingeCase cases[] = {
        // Types 1 to 3 carry 22 mm at 1400 × 1000; the 70 kg types only 21.
        {1400, 1000, 22, 4, 0, "NON ESEGUIBILE: spessore massimo del vetro (mm): 21"},
        {1400, 1000, 22, 1, 0, nullptr},
        {1400, 1000, 35, 1, 0, "NON ESEGUIBILE: spessore massimo del vetro (mm): 34"},
        // The 70 kg hinge carries nothing at 700 × 1000, the others do.
        {700, 1000, 10, 4, 0, kNonEseguibileCerniera},
        // At 700 × 1600 no hinge carries even 4 mm.
        {700, 1600, 4, 2, 1, kNonEseguibile},
    };
    for (const HingeCase& c : cases)
    {
        CSerramento s = CompleteEntry();
        s.AltezzaAnta = c.h;
        s.LarghezzaAnta = c.w;
        s.SpessoreVetro = c.glass;
        s.TipoCerniera = c.tipo;
        s.Fulcro = c.fulcro;
        s.FinituraCernieraID = 2; // BI is offered for 1717, 1722 and 1719
        auto model = Open(s);
        // Makes sure the model kept the requested hinge. Had it fallen back on another type, the
        // message would be about the wrong one.
        ASSERT_EQ(model->m_cerniere.SelectedKey(0), c.tipo);
        model->Ricalcola();
        EXPECT_EQ(Message(*model), c.message ? wxString::FromUTF8(c.message) : wxString()) << c.h << "x" << c.w;
        if (c.message)
        {
            EXPECT_EQ(model->m_righe.size(), 1u);
        }
    }
}

// A complete entry gives a parts list, and the summary mirrors it row by row. A later edit that
// breaks a range must then remove the list again.
TEST_F(EntryTest, RecomputeBuildsTheListOnlyWhenEveryCheckPasses)
{
    CSerramento s = CompleteEntry();
    // With more than one window the quantity per window and the total differ: the handle has 1 in
    // ColN and 1 × 4 = 4 in ColTotale.
    s.Quantita = 4;
    auto model = Open(s);
    EXPECT_EQ(model->Ricalcola(), RecomputeResult::Computed);
    const std::vector<CArticolo>& list = model->m_serramento.Articoli;
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().DescrCorta, wxS("ANTA RIBALTA"));

    // The summary list shows the computed lines, with the totals for the entry's quantity.
    ASSERT_EQ(model->m_righe.size(), list.size());
    // Without this flag the checks on the handle would pass unnoticed if the code 4701.L never
    // came up in the list.
    bool handleShown = false;
    for (size_t i = 0; i < list.size(); ++i)
    {
        const CSummaryRow& row = model->m_righe[i];
        EXPECT_FALSE(row.message);
        EXPECT_EQ(row.cells[ColCodice], list[i].Codice);
        EXPECT_EQ(row.cells[ColDescrizione], list[i].DescrCorta);
        if (list[i].Codice == wxS("4701.L"))
        {
            handleShown = true;
            EXPECT_EQ(row.cells[ColFinitura], wxS("BI"));
            EXPECT_EQ(row.cells[ColN], wxS("1"));
            EXPECT_EQ(row.cells[ColTotale], wxS("4"));
        }
    }
    EXPECT_TRUE(handleShown);
    // Headers have no quantity and show empty cells.
    EXPECT_EQ(model->m_righe.front().cells[ColN], wxString());
    EXPECT_EQ(model->m_righe.front().cells[ColTotale], wxString());

    // A recompute that stops leaves no list behind.
    model->EditText(ID_TEXT_ALTEZZA, wxS("3000"));
    // The height of 3000 is over the limit of 2700, so the recompute is refused although the one
    // before succeeded.
    EXPECT_EQ(model->Ricalcola(), RecomputeResult::Refused);
    // Otherwise the entry would keep parts that belong to the old height.
    EXPECT_TRUE(model->m_serramento.Articoli.empty());
}

// ComandoNessuno is a choice made by the user, unlike NessunaScelta, which means that nothing was
// chosen and stops the recompute as incomplete. With the former the missing handle finish holds up
// neither the recompute nor the confirmation.
TEST_F(EntryTest, NessunaNeedsNoHandleFinish)
{
    CSerramento s = CompleteEntry();
    s.TipoComando = 1;
    s.CodiceComandoID = ComandoNessuno;
    s.FinituraComandoID = NessunaScelta;
    auto model = Open(s);
    EXPECT_EQ(model->Ricalcola(), RecomputeResult::Computed);
    for (const CArticolo& a : model->m_serramento.Articoli)
        EXPECT_NE(a.Codice, wxS("M10"));
    EXPECT_TRUE(model->Validate());
    EXPECT_TRUE(reporter.messages.empty());
}

// 2000000000 × 3 is 6000000000, beyond a 32-bit integer. The total must stop at the largest value,
// and with -3 at the smallest, instead of wrapping round to an unrelated number.
TEST_F(EntryTest, SummaryTotalsNeverOverflow)
{
    auto model = Model();
    model->m_serramento.Quantita = 2000000000;
    // Filled in directly and shown with MostraArticoli, without a recompute, so the quantities per
    // window can be set at will.
    model->m_serramento.Articoli = {CArticolo(wxS("X"), wxString(), wxS("x"), 1, wxString(), 3),
                                    CArticolo(wxS("Y"), wxString(), wxS("y"), 1, wxString(), -3)};
    model->MostraArticoli();
    EXPECT_EQ(model->m_righe[0].cells[ColTotale], wxS("2147483647"));
    EXPECT_EQ(model->m_righe[1].cells[ColTotale], wxS("-2147483648"));
}

// Validate reports one error only, that of the first check to fail. Unlike the recompute it treats
// a zero width or height as out of range, and a missing choice as an error with its own words.
TEST_F(EntryTest, ConfirmationRefusesWithTheFirstFailingCheck)
{
    // "no name" clears the quantity as well, to show that the name is checked first. Cases on a
    // double window fill in the other parts of the second sash, so that just the one under test is
    // missing: "no espagnolette" sets the side sash width and the bolt.
    const Case cases[] = {
        {"complete", [](CSerramento&) {}, nullptr},
        {"no name", [](CSerramento& s) { s.Nome.clear(); s.Quantita = 0; }, "Nome del serramento mancante"},
        {"no quantity", [](CSerramento& s) { s.Quantita = 0; }, "Quantita' mancante"},
        {"width 300", [](CSerramento& s) { s.LarghezzaAnta = 300; }, kWidth1700},
        {"no width", [](CSerramento& s) { s.LarghezzaAnta = 0; }, kWidth1700},
        {"1600 with a 70 kg hinge", [](CSerramento& s) { s.LarghezzaAnta = 1600; s.Fulcro = 1; s.TipoCerniera = 5; }, kWidth1500},
        {"1600 with a 110 kg hinge", [](CSerramento& s) { s.LarghezzaAnta = 1600; s.AltezzaAnta = 1800; s.SpessoreVetro = 8; s.Fulcro = 1; }, nullptr},
        {"no height", [](CSerramento& s) { s.AltezzaAnta = 0; }, kHeight},
        {"glass 51", [](CSerramento& s) { s.SpessoreVetro = 51; }, kGlass},
        {"no side sash width", [](CSerramento& s) { s.Tipologia = 1; s.LarghezzaAntaAffiancata = 0; }, "Larghezza anta affiancata mancante"},
        {"1450 vertical", [](CSerramento& s) { s.LarghezzaAnta = 1450; s.AltezzaAnta = 2000; s.SpessoreVetro = 10; }, kPivot},
        {"1450 horizontal", [](CSerramento& s) { s.LarghezzaAnta = 1450; s.AltezzaAnta = 2000; s.SpessoreVetro = 10; s.Fulcro = 1; }, nullptr},
        {"8 points below 510", [](CSerramento& s) { s.LarghezzaAnta = 500; s.Kit8PuntiChiusura = true; },
         "Non e' possibile selezionare il Kit 8 punti di chiusura per larghezze inferiori a 510"},
        {"no hinge type", [](CSerramento& s) { s.TipoCerniera = 0; }, "Non e' stata selezionata nessuna cerniera"},
        {"no hinge carries it", [](CSerramento& s) { s.AltezzaAnta = 700; s.LarghezzaAnta = 1600; s.Fulcro = 1; s.SpessoreVetro = 4; }, kNonEseguibile},
        {"this hinge cannot", [](CSerramento& s) { s.AltezzaAnta = 700; s.LarghezzaAnta = 1000; s.TipoCerniera = 4; s.FinituraCernieraID = 2; }, kNonEseguibileCerniera},
        {"no hinge finish", [](CSerramento& s) { s.FinituraCernieraID = NessunaScelta; }, "Non e' stata selezionata nessuna finitura per la cerniera"},
        {"no handle", [](CSerramento& s) { s.CodiceComandoID = NessunaScelta; }, "Non e' stata selezionata nessuna cremonese o martellina"},
        {"no handle finish", [](CSerramento& s) { s.FinituraComandoID = NessunaScelta; }, "Non e' stata selezionata nessuna finitura per cremonese o martellina"},
        {"no espagnolette", [](CSerramento& s) { s.Tipologia = 1; s.LarghezzaAntaAffiancata = 600; s.PalettoID = 1760; }, "Non e' stata selezionata nessuna ferrogliera"},
        {"no bolt", [](CSerramento& s) { s.Tipologia = 1; s.LarghezzaAntaAffiancata = 600; s.FerrogliereID = 1768; }, "Non e' stato selezionato nessun paletto"},
        // Not a confirmation check: confirmed with the empty list the recompute left.
        {"bolt and keeper 900 wide", [](CSerramento& s) { s.Tipologia = 1; s.ChiusuraAntaAffiancata = 1; s.LarghezzaAnta = 900; s.LarghezzaAntaAffiancata = 600; s.FerrogliereID = 1768; s.PalettoID = 1760; }, nullptr},
    };
    for (const Case& c : cases)
    {
        CSerramento s = CompleteEntry();
        c.change(s);
        auto model = Transfer(s);
        // Drops whatever was reported before this point, so that the comparison below sees only
        // what Validate says.
        reporter.Clear();
        const bool ok = model->Validate();
        EXPECT_EQ(ok, c.message == nullptr) << c.what;
        // Comparing the whole list also catches a second message after the right one.
        if (c.message)
            EXPECT_EQ(reporter.Errors(), std::vector<wxString>{wxString::FromUTF8(c.message)}) << c.what;
        else
            EXPECT_TRUE(reporter.messages.empty()) << c.what;
    }
}

// The filter looks at the characters typed, not at the value, and its error quotes the text as
// entered.
TEST_F(EntryTest, ConfirmationRefusesTextTheNumericFilterDoesNotAccept)
{
    struct TextCase
    {
        int field;
        const char* text;
        // Tells only whether the filter lets the text pass. Validate may still fail on another
        // check, as "12e2" is read as 12 and lies below the least height of 700.
        bool accepted;
    };
    const TextCase cases[] = {
        {ID_TEXT_QUANTITA, "2a", false},
        {ID_TEXT_LARGHEZZA, "8 00", false},
        {ID_TEXT_ALTEZZA, "1200mm", false},
        {ID_TEXT_ROSTRI, "x", false},
        {ID_TEXT_SPESSORE, "20", true},
        {ID_TEXT_ALTEZZA, "12e2", true},   // read as 12 by the checks, but the filter lets it pass
        {ID_TEXT_NOME, "Cucina 2°", true}, // the name has no filter
    };
    for (const TextCase& c : cases)
    {
        auto model = Open(CompleteEntry());
        // Puts the text straight into the field of an opened model, in place of the value that the
        // entry supplied.
        model->Text(c.field).value = wxString::FromUTF8(c.text);
        reporter.Clear();
        const bool ok = model->Validate();
        if (c.accepted)
        {
            // The overall result is not tested for accepted text; what matters is that no error
            // comes from the filter.
            for (const wxString& e : reporter.Errors())
                EXPECT_FALSE(e.Contains(wxS("invalid character"))) << c.text;
        }
        else
        {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_EQ(reporter.Errors(),
                      std::vector<wxString>{wxS("'") + wxString::FromUTF8(c.text) + wxS("' contains invalid character(s)")});
        }
    }

    // A disabled field is not checked, as with the toolkit's validators.
    auto model = Open(CompleteEntry());
    model->UpdateUI(); // a single window: the side sash width is disabled
    // If the field were still enabled, the check below would say nothing about disabled ones.
    ASSERT_FALSE(model->m_larghezzaAffiancata.enabled);
    model->m_larghezzaAffiancata.value = wxS("abc");
    reporter.Clear();
    // The entry is otherwise complete, so the letters in the disabled field are the only thing
    // that could have made this fail.
    EXPECT_TRUE(model->Validate());
}

// Reading takes the blanks and digits at the start and drops the rest: "12e3" gives 12, not 12000,
// and " 7 pezzi" gives 7. An empty field gives 0, the value the other tests use for a size not
// entered yet.
TEST_F(EntryTest, FieldsReadTheirLeadingInteger)
{
    auto model = Open(CompleteEntry());
    model->m_altezza.value = wxS("12e3");
    model->m_larghezza.value = wxString();
    model->m_quantita.value = wxS(" 7 pezzi");
    // Called directly, without Validate, so text that the filter would refuse still reaches the
    // conversion.
    model->TransferDataFromWindow();
    EXPECT_EQ(model->m_serramento.AltezzaAnta, 12);
    EXPECT_EQ(model->m_serramento.LarghezzaAnta, 0);
    EXPECT_EQ(model->m_serramento.Quantita, 7);
}
