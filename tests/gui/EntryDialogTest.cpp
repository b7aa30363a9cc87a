// The window entry dialog driven through its controls on the demo catalogue: what it shows
// when it opens, what the user's changes do to the other controls, the summary list, and
// what "OK" and "Annulla" hand back.

#include "EntryDialogTest.h"

#include "support/Screenshot.h"

#include "base/NumberFormat.h"
#include "base/ui/WindowLayoutUi.h"
#include "graphics/ui/PicturesUi.h"
#include "mainframe/MainFrameFlows.h"
#include "MainFrameTest.h"

#include <wx/config.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace entry_dialog_test
{

namespace
{

// Compares the colour bytes, three for each pixel, so two pictures of 100 by 80 are compared over
// 24000 bytes. The sizes are checked first because the length comes from the first picture alone.
// An invalid bitmap matches nothing, not even another invalid one.
bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage x = a.ConvertToImage();
    const wxImage y = b.ConvertToImage();
    const size_t bytes = static_cast<size_t>(x.GetWidth()) * x.GetHeight() * 3;
    return std::equal(x.GetData(), x.GetData() + bytes, y.GetData());
}

// Checks one drop-down list against its model: texts, attached data, selection and whether it is
// enabled. Data is the type of the object attached to each item.
template <class Data>
void ExpectChoiceShows(wxChoice* control, const CChoiceModel<Data>& model, const char* when)
{
    // The count is asserted because the loop uses one index for both lists. A failed assertion
    // leaves this helper only, and the calling test goes on.
    ASSERT_EQ(static_cast<int>(control->GetCount()), model.GetCount()) << when << " choice " << control->GetId();
    for (int i = 0; i < model.GetCount(); ++i)
    {
        EXPECT_EQ(control->GetString(static_cast<unsigned>(i)), model.items[static_cast<size_t>(i)].text) << when;
        // The cast gives null both for an item without data and for data of another type, and
        // either one fails here.
        const auto* data = dynamic_cast<const Data*>(control->GetClientObject(static_cast<unsigned>(i)));
        ASSERT_NE(nullptr, data) << when;
        // The control and the model are compared by the key of their data, not by the address of
        // the objects.
        EXPECT_EQ(ClientDataKey(*data), ClientDataKey(model.items[static_cast<size_t>(i)].data)) << when;
    }
    EXPECT_EQ(control->GetSelection(), model.selection) << when << " choice " << control->GetId();
    EXPECT_EQ(control->IsEnabled(), model.enabled) << when << " choice " << control->GetId();
}

} // namespace

// Fills in a complete window that OK accepts: 900 by 1500 with 24 mm glass, twice. The tests build
// on these values, for example on the quantity of 2 and on the height above 1400 that makes the
// six-point kit compulsory.
void CEntryDialogDriver::Enter(bool doppia)
{
    Type(ID_TEXT_NOME, wxS("Soggiorno"), false);
    Type(ID_TEXT_QUANTITA, wxS("2"), false);
    // The type comes before the sizes, since the fields of the side sash are disabled while the
    // window is a single one.
    if (doppia)
        SelectRadio(ID_RADIO_TIPOLOGIA, 1);
    Type(ID_TEXT_LARGHEZZA, wxS("900"));
    Type(ID_TEXT_ALTEZZA, wxS("1500"));
    Type(ID_TEXT_SPESSORE, wxS("24"));
    SelectChoice(ID_CHOICE_CERNIERA, 0);
    SelectChoice(ID_CHOICE_FINITURA_CERNIERA, 0);
    SelectChoice(ID_CHOICE_CODICE_COMANDO, 0);
    SelectChoice(ID_CHOICE_FINITURA_COMANDO, 0);
    if (doppia)
    {
        Type(ID_TEXT_LARGHEZZA_AFFIANCATA, wxS("700"));
        SelectChoice(ID_CHOICE_FERROGLIERE, 0);
        // A selection that the dialog has already made is kept; the first item is taken only when
        // there is none.
        if (Control<wxChoice>(ID_CHOICE_PALETTO)->GetSelection() < 0)
            SelectChoice(ID_CHOICE_PALETTO, 0);
    }
    Tick(ID_CHECK_KIT8, true);
    Type(ID_TEXT_ROSTRI, wxS("2"), false);
}


// Sends the button's event straight to the dialog and tells whether it was accepted. A refusal
// shows a message box, so a caller that expects one has to wrap the call in wxTEST_DIALOG.
bool CEntryDialogDriver::PressOk()
{
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(dialog->FindWindow(wxID_OK));
    dialog->GetEventHandler()->ProcessEvent(click);
    Idle();
    // Shown without a modal loop, an accepted dialog hides itself.
    return !dialog->IsShown();
}

// Takes the first static bitmap among the dialog's children. Without one the result is an invalid
// bitmap, which SamePixels never accepts.
wxBitmap CEntryDialogDriver::ShownPicture()
{
    for (wxWindow* child : dialog->GetChildren())
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child))
            return picture->GetBitmap();
    return wxNullBitmap;
}

// Compares the controls with the dialog's model, so that a change made in the model but not passed
// on to the screen is found. The tests call it after their steps, with a text that names the
// moment in the failure messages.
void CEntryDialogDriver::ExpectControlsShowModel(const char* when)
{
    const CDatiSerramentoModel& m = dialog->Model();
    // The tables hold references into the model and not copies, so they are good only while this
    // dialog and its model exist.
    const struct
    {
        int id;
        const CTextModel& model;
    } texts[] = {{ID_TEXT_NOME, m.m_nome},
                 {ID_TEXT_QUANTITA, m.m_quantita},
                 {ID_TEXT_LARGHEZZA_AFFIANCATA, m.m_larghezzaAffiancata},
                 {ID_TEXT_LARGHEZZA, m.m_larghezza},
                 {ID_TEXT_ALTEZZA, m.m_altezza},
                 {ID_TEXT_SPESSORE, m.m_spessore},
                 {ID_TEXT_ROSTRI, m.m_rostri}};
    for (const auto& t : texts)
    {
        EXPECT_EQ(Control<wxTextCtrl>(t.id)->GetValue(), t.model.value) << when << " text " << t.id;
        EXPECT_EQ(Control<wxTextCtrl>(t.id)->IsEnabled(), t.model.enabled) << when << " text " << t.id;
    }
    const struct
    {
        int id;
        const CRadioModel& model;
    } radios[] = {{ID_RADIO_TIPOLOGIA, m.m_tipologia},         {ID_RADIO_MANOVRA, m.m_manovra},
                  {ID_RADIO_FULCRO, m.m_fulcro},               {ID_RADIO_APERTURA, m.m_apertura},
                  {ID_RADIO_CONFEZIONAMENTO, m.m_confezionamento}, {ID_RADIO_COMANDO, m.m_tipoComando},
                  {ID_RADIO_PALETTO_NASELLO, m.m_chiusuraAffiancata}};
    for (const auto& r : radios)
    {
        EXPECT_EQ(Control<wxRadioBox>(r.id)->GetSelection(), r.model.selection) << when << " radio " << r.id;
        EXPECT_EQ(Control<wxRadioBox>(r.id)->IsEnabled(), r.model.enabled) << when << " radio " << r.id;
    }
    const struct
    {
        int id;
        // Check boxes are also compared by visibility and label, because both can change: the 300
        // mm box is shown for French windows, and the 350 mm box is renamed for a lever handle.
        const CCheckModel& model;
    } checks[] = {{ID_CHECK_ALTEZZA_350, m.m_checkAltezza350},
                  {ID_CHECK_ALTEZZA_300, m.m_checkAltezza300},
                  {ID_CHECK_KIT6, m.m_checkKit6},
                  {ID_CHECK_KIT8, m.m_checkKit8}};
    for (const auto& c : checks)
    {
        auto* box = Control<wxCheckBox>(c.id);
        EXPECT_EQ(box->GetValue(), c.model.value) << when << " check " << c.id;
        EXPECT_EQ(box->IsEnabled(), c.model.enabled) << when << " check " << c.id;
        EXPECT_EQ(box->IsShown(), c.model.shown) << when << " check " << c.id;
        EXPECT_EQ(box->GetLabel(), c.model.label) << when << " check " << c.id;
    }
    ExpectChoiceShows(Control<wxChoice>(ID_CHOICE_CERNIERA), m.m_cerniere, when);
    ExpectChoiceShows(Control<wxChoice>(ID_CHOICE_FINITURA_CERNIERA), m.m_finitureCerniera, when);
    ExpectChoiceShows(Control<wxChoice>(ID_CHOICE_CODICE_COMANDO), m.m_codiciComando, when);
    ExpectChoiceShows(Control<wxChoice>(ID_CHOICE_FINITURA_COMANDO), m.m_finitureComando, when);
    ExpectChoiceShows(Control<wxChoice>(ID_CHOICE_FERROGLIERE), m.m_ferrogliere, when);
    ExpectChoiceShows(Control<wxChoice>(ID_CHOICE_PALETTO), m.m_paletti, when);

    EXPECT_EQ(ShownRows(), m.m_righe) << when;
    // The picture is judged by its pixels, as the control tells nothing about which of the
    // program's pictures it was given.
    EXPECT_TRUE(SamePixels(GetApp().m_pictures.Get(m.m_immagine), ShownPicture()))
        << when << " picture " << static_cast<int>(m.m_immagine);
}

using EntryDialogUserTest = EntryDialogTest;

TEST_F(EntryDialogUserTest, AddStartsFromTheRememberedDefaults)
{
    // The values differ from those of a blank entry, so a default that is not carried over to the
    // dialog is noticed.
    CSettings settings;
    settings.Manovra = 1;
    settings.Apertura = 1;
    settings.TipoComando = 1;
    settings.TipoCerniera = 2;
    CSerramento entry;
    ApplyDefaults(settings, entry);
    Open(entry);

    ExpectControlsShowModel("opened for add");
    EXPECT_EQ(1, Control<wxRadioBox>(ID_RADIO_MANOVRA)->GetSelection());
    EXPECT_EQ(1, Control<wxRadioBox>(ID_RADIO_APERTURA)->GetSelection());
    EXPECT_EQ(1, Control<wxRadioBox>(ID_RADIO_COMANDO)->GetSelection());
    // The setting holds a hinge type and the control a position: type 2 is the second item, at
    // index 1.
    EXPECT_EQ(1, Control<wxChoice>(ID_CHOICE_CERNIERA)->GetSelection());
    EXPECT_EQ(wxS("Altezza martellina inferiore a 350 mm"), Control<wxCheckBox>(ID_CHECK_ALTEZZA_350)->GetLabel());
    EXPECT_EQ(WindowPicture::SingolaR, dialog->Model().m_immagine);
    // Sizes that have not been entered show as empty fields, not as "0".
    for (int id : {ID_TEXT_LARGHEZZA, ID_TEXT_ALTEZZA, ID_TEXT_SPESSORE, ID_TEXT_QUANTITA})
        EXPECT_EQ(wxString(), Text(id)) << id;
    EXPECT_TRUE(ShownRows().empty());
    // Every hinge type is listed, none judged yet.
    auto* hinges = Control<wxChoice>(ID_CHOICE_CERNIERA);
    ASSERT_EQ(6u, hinges->GetCount());
    for (unsigned i = 0; i < hinges->GetCount(); ++i)
        EXPECT_FALSE(hinges->GetString(i).Contains(wxS("NON ESEGUIBILE"))) << i;
    // The dialog was not opened as French, so the 300 mm box stays hidden.
    EXPECT_FALSE(Control<wxCheckBox>(ID_CHECK_ALTEZZA_300)->IsShown());
}

TEST_F(EntryDialogUserTest, EditShowsTheStoredDoubleWindowAndOkKeepsItsList)
{
    Open(CSerramento());
    Enter(true);
    ExpectControlsShowModel("entered");
    ASSERT_TRUE(PressOk()) << "a complete window is accepted";
    // A copy, because the dialog is opened again below and the stored entry is needed for the
    // comparison at the end.
    const CSerramento stored = dialog->m_serramento;
    // An empty list would let the row comparisons below pass without comparing anything.
    ASSERT_FALSE(stored.Articoli.empty());
    EXPECT_EQ(1, stored.Tipologia);
    EXPECT_EQ(700, stored.LarghezzaAntaAffiancata);
    EXPECT_TRUE(stored.Kit6PuntiChiusura) << "compulsory above 1400 mm";

    Open(stored);
    ExpectControlsShowModel("opened for edit");
    EXPECT_EQ(wxS("Soggiorno"), Text(ID_TEXT_NOME));
    EXPECT_EQ(wxS("900"), Text(ID_TEXT_LARGHEZZA));
    EXPECT_EQ(wxS("700"), Text(ID_TEXT_LARGHEZZA_AFFIANCATA));
    EXPECT_EQ(WindowPicture::DoppiaL, dialog->Model().m_immagine);
    const std::vector<CSummaryRow> rows = ShownRows();
    // Also guards the loop, which reads both lists with the same index.
    ASSERT_EQ(stored.Articoli.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(stored.Articoli[i].Codice, rows[i].cells[ColCodice]) << i;
        EXPECT_EQ(stored.Articoli[i].DescrCorta, rows[i].cells[ColDescrizione]) << i;
        EXPECT_FALSE(rows[i].message) << i;
    }
    SaveScreenshot(dialog, wxS("entry-double"));

    ASSERT_TRUE(PressOk());
    // Compares the whole entry including its article list, so opening and confirming must not
    // lose, reorder or recompute anything into a different result.
    EXPECT_EQ(stored, dialog->m_serramento) << "OK without a change stores the same entry and list";
}

TEST_F(EntryDialogUserTest, UserSequencesShowWhatTheModelForces)
{
    // One sequence of user actions: how the dialog is opened, what is done in it and what must
    // then hold. The functions receive the test itself, as the table's lambdas capture nothing.
    struct Case
    {
        const char* what;
        int estrusore;
        int profilo;
        bool french;
        std::function<void(EntryDialogTest&)> steps;
        std::function<void(EntryDialogTest&)> expect;
    };
    const Case cases[] = {
        {"single to double and back", EstrusoreNonSpecificato, NessunaScelta, false,
         [](EntryDialogTest& t) {
             t.Type(ID_TEXT_LARGHEZZA, wxS("1000"));
             t.SelectRadio(ID_RADIO_TIPOLOGIA, 1);
             // Changing to a double window copies the main width, 1000, into the side width.
             EXPECT_EQ(wxS("1000"), t.Text(ID_TEXT_LARGHEZZA_AFFIANCATA));
             EXPECT_TRUE(t.Control<wxTextCtrl>(ID_TEXT_LARGHEZZA_AFFIANCATA)->IsEnabled());
             EXPECT_TRUE(t.Control<wxChoice>(ID_CHOICE_FERROGLIERE)->IsEnabled());
             EXPECT_EQ(WindowPicture::DoppiaL, t.dialog->Model().m_immagine);
             t.SelectRadio(ID_RADIO_TIPOLOGIA, 0);
         },
         [](EntryDialogTest& t) {
             // Going back to a single window disables the side sash's fields but leaves the value
             // in them, so it is not lost if the user changes again.
             EXPECT_EQ(wxS("1000"), t.Text(ID_TEXT_LARGHEZZA_AFFIANCATA));
             for (int id : {ID_TEXT_LARGHEZZA_AFFIANCATA, ID_RADIO_PALETTO_NASELLO, ID_CHOICE_FERROGLIERE,
                            ID_CHOICE_PALETTO})
                 EXPECT_FALSE(t.dialog->FindWindow(id)->IsEnabled()) << id;
             EXPECT_EQ(WindowPicture::SingolaL, t.dialog->Model().m_immagine);
         }},
        {"opening side right", EstrusoreNonSpecificato, NessunaScelta, false,
         [](EntryDialogTest& t) { t.SelectRadio(ID_RADIO_APERTURA, 1); },
         [](EntryDialogTest& t) {
             EXPECT_EQ(WindowPicture::SingolaR, t.dialog->Model().m_immagine);
             auto* handles = t.Control<wxChoice>(ID_CHOICE_CODICE_COMANDO);
             // The list of handles follows the opening side: the code ending in R is offered and
             // its counterpart ending in L is not.
             EXPECT_NE(wxNOT_FOUND, handles->FindString(wxS("4781.R")));
             EXPECT_EQ(wxNOT_FOUND, handles->FindString(wxS("4781.L")));
         }},
        {"industrial packaging then logic sequence", EstrusoreNonSpecificato, NessunaScelta, false,
         [](EntryDialogTest& t) {
             // The order matters, as the case is about the sequence being changed while the
             // industrial packaging is already chosen. The two together force the second pivot
             // option and lock it.
             t.SelectRadio(ID_RADIO_CONFEZIONAMENTO, 1);
             t.SelectRadio(ID_RADIO_MANOVRA, 1);
         },
         [](EntryDialogTest& t) {
             EXPECT_EQ(1, t.Control<wxRadioBox>(ID_RADIO_FULCRO)->GetSelection());
             EXPECT_FALSE(t.Control<wxRadioBox>(ID_RADIO_FULCRO)->IsEnabled());
         }},
        {"lever handle", EstrusoreNonSpecificato, NessunaScelta, false,
         [](EntryDialogTest& t) { t.SelectRadio(ID_RADIO_COMANDO, 1); },
         [](EntryDialogTest& t) {
             EXPECT_EQ(wxS("Altezza martellina inferiore a 350 mm"),
                       t.Control<wxCheckBox>(ID_CHECK_ALTEZZA_350)->GetLabel());
             // The handle list depends on the kind of control too: the code missing here is left
             // out for a lever even though the window opens on the left.
             EXPECT_EQ(wxNOT_FOUND, t.Control<wxChoice>(ID_CHOICE_CODICE_COMANDO)->FindString(wxS("4781.L")));
         }},
        {"profile with the 70 kg flush hinge", kEstrusoreArdeca, kProfiloComplanare, false,
         [](EntryDialogTest& t) { t.SelectRadio(ID_RADIO_CONFEZIONAMENTO, 1); },
         [](EntryDialogTest& t) {
             auto* hinges = t.Control<wxChoice>(ID_CHOICE_CERNIERA);
             // The profile leaves a single hinge type, which the dialog selects by itself. The
             // packaging goes back to its first option and is locked, although the step asked for
             // the second.
             ASSERT_EQ(1u, hinges->GetCount());
             EXPECT_EQ(wxS("Portata max 70 Kg compl. int."), hinges->GetString(0));
             EXPECT_EQ(0, hinges->GetSelection());
             EXPECT_EQ(0, t.Control<wxRadioBox>(ID_RADIO_CONFEZIONAMENTO)->GetSelection());
             EXPECT_FALSE(t.Control<wxRadioBox>(ID_RADIO_CONFEZIONAMENTO)->IsEnabled());
         }},
        {"French 300 mm espagnolette", EstrusoreNonSpecificato, NessunaScelta, true,
         [](EntryDialogTest& t) {
             EXPECT_TRUE(t.Control<wxCheckBox>(ID_CHECK_ALTEZZA_300)->IsShown());
             // Ticking the box brings up a modal message. wxTEST_DIALOG answers it with OK and
             // fails the test if the message does not appear, so the run cannot stop at it.
             wxTEST_DIALOG(t.Tick(ID_CHECK_ALTEZZA_300, true),
                           mainframe_test::CExpectMessage(wxS("Attenzione: codice specifico 4700.3R o 4700.3L"),
                                                          wxID_OK));
         },
         [](EntryDialogTest& t) {
             EXPECT_FALSE(t.Control<wxCheckBox>(ID_CHECK_ALTEZZA_350)->IsEnabled());
             // The expectation makes a further change of its own, so the comparison with the model
             // after it sees the lever handle state.
             t.SelectRadio(ID_RADIO_COMANDO, 1);
             EXPECT_FALSE(t.Control<wxCheckBox>(ID_CHECK_ALTEZZA_300)->IsEnabled());
         }},
        {"tall sash", EstrusoreNonSpecificato, NessunaScelta, false,
         [](EntryDialogTest& t) {
             // Above 1400 mm the kit is ticked and locked. Coming down to 1200 must undo both, so
             // the expectation looks for a free and empty box.
             t.Type(ID_TEXT_ALTEZZA, wxS("1500"));
             EXPECT_TRUE(t.Control<wxCheckBox>(ID_CHECK_KIT6)->GetValue());
             EXPECT_FALSE(t.Control<wxCheckBox>(ID_CHECK_KIT6)->IsEnabled());
             t.Type(ID_TEXT_ALTEZZA, wxS("1200"));
         },
         [](EntryDialogTest& t) {
             EXPECT_FALSE(t.Control<wxCheckBox>(ID_CHECK_KIT6)->GetValue());
             EXPECT_TRUE(t.Control<wxCheckBox>(ID_CHECK_KIT6)->IsEnabled());
         }},
        {"complete window", EstrusoreNonSpecificato, NessunaScelta, false,
         [](EntryDialogTest& t) { t.Enter(false); },
         [](EntryDialogTest& t) {
             EXPECT_FALSE(t.ShownRows().empty());
             EXPECT_EQ(wxString(), t.RedRow());
             // "Totale" is the line's pieces times the entry's quantity.
             const CSummaryRow first = t.ShownRows().front();
             // A line without a number of pieces has no total to work out and is passed over.
             // Otherwise the factor 2 is the quantity typed by Enter, so 3 pieces give a total of
             // 6.
             if (!first.cells[ColN].empty())
             {
                 EXPECT_EQ(IntToString(2 * LeadingInt(first.cells[ColN])), first.cells[ColTotale]);
             }
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case gets a newly opened dialog, so nothing is carried over from the sequence
        // before it.
        Open(CSerramento(), c.estrusore, c.profilo, c.french);
        c.steps(*this);
        c.expect(*this);
        ExpectControlsShowModel(c.what);
    }
}

TEST_F(EntryDialogUserTest, SizesOutOfRangeShowTheRedRowAndOkRefuses)
{
    Open(CSerramento());
    Enter(false);
    // Shows that the window is good before its width is changed, so the red rows below come from
    // the width alone.
    ASSERT_EQ(wxString(), RedRow());

    // The first width is too big for a 32-bit integer and must be reported as out of range, not
    // wrapped round to some other number. 100 is below the minimum of 360. 1450 lies between 360
    // and 1700, but above 1400 it calls for the horizontal pivot, which has not been chosen.
    const struct
    {
        const char* width;
        const char* message;
    } cases[] = {
        {"99999999999", "La larghezza anta deve essere compresa tra 360 e 1700"},
        {"100", "La larghezza anta deve essere compresa tra 360 e 1700"},
        {"1450", "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale"},
    };
    for (const auto& c : cases)
    {
        Type(ID_TEXT_LARGHEZZA, wxString::FromUTF8(c.width));
        EXPECT_EQ(wxString::FromUTF8(c.message), RedRow()) << c.width;
        EXPECT_TRUE(ShownRows().front().message) << "the reason stands at the top";
        ExpectControlsShowModel(c.width);
        // Starts as true, so the check below holds only if PressOk itself reports the refusal.
        bool accepted = true;
        // The error box must carry the same text as the red row, so the user gets one reason in
        // both places.
        wxTEST_DIALOG(accepted = PressOk(), mainframe_test::ExpectError(wxString::FromUTF8(c.message)));
        EXPECT_FALSE(accepted) << c.width;
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(wxString::FromUTF8(c.width), Text(ID_TEXT_LARGHEZZA)) << "the input is kept";
    }

    // Pasted text gets past the key filter; the confirmation still refuses it.
    Type(ID_TEXT_LARGHEZZA, wxS("-800"));
    wxTEST_DIALOG(EXPECT_FALSE(PressOk()),
                  mainframe_test::ExpectError(wxS("La larghezza anta deve essere compresa tra 360 e 1700")));
    // Two capital letters O in place of zeros. The answer is about the characters and not about
    // the range, so the text is judged before its value.
    Type(ID_TEXT_LARGHEZZA, wxS("8OO"));
    wxTEST_DIALOG(EXPECT_FALSE(PressOk()), mainframe_test::ExpectError(wxS("'8OO' contains invalid character(s)")));

    // Back in range, the window is accepted again.
    Type(ID_TEXT_LARGHEZZA, wxS("800"));
    EXPECT_EQ(wxString(), RedRow());
    // Comes last because an accepted dialog hides itself.
    EXPECT_TRUE(PressOk());
}

TEST_F(EntryDialogUserTest, OkOnAnIncompleteEntryRefusesAndKeepsTheInput)
{
    Open(CSerramento());
    Type(ID_TEXT_LARGHEZZA, wxS("800"));
    Type(ID_TEXT_ALTEZZA, wxS("1200"));
    bool accepted = true;
    // Quantity and glass are missing as well, but one message is shown at a time and the name
    // comes first.
    wxTEST_DIALOG(accepted = PressOk(), mainframe_test::ExpectError(wxS("Nome del serramento mancante")));
    EXPECT_FALSE(accepted);
    Type(ID_TEXT_NOME, wxS("Bagno"), false);
    Type(ID_TEXT_QUANTITA, wxS("1"), false);
    // With name and quantity given, the next refusal is about the glass. An empty thickness is
    // reported as being outside 4 to 50, without a message of its own.
    wxTEST_DIALOG(accepted = PressOk(), mainframe_test::ExpectError(wxS("Lo spessore del vetro deve essere compreso tra 4 e 50")));
    EXPECT_FALSE(accepted);
    // Two refusals in a row must leave everything typed so far in place.
    EXPECT_EQ(wxS("800"), Text(ID_TEXT_LARGHEZZA));
    EXPECT_EQ(wxS("1200"), Text(ID_TEXT_ALTEZZA));
    EXPECT_EQ(wxS("Bagno"), Text(ID_TEXT_NOME));
}

TEST_F(EntryDialogUserTest, NumericFieldsSwallowSignsAndLetters)
{
    Open(CSerramento());
    // The name is left out, since it takes any text.
    for (int id : {ID_TEXT_QUANTITA, ID_TEXT_LARGHEZZA_AFFIANCATA, ID_TEXT_LARGHEZZA, ID_TEXT_ALTEZZA,
                   ID_TEXT_SPESSORE, ID_TEXT_ROSTRI})
    {
        auto* field = Control<wxTextCtrl>(id);
        for (const int key : {int(','), int('-'), int('.'), int('a'), int('7')})
        {
            // The key press is made by hand and sent to the field. Both the key code and the
            // Unicode character are filled in, so the filter sees the same key whichever of them
            // it reads.
            wxKeyEvent press(wxEVT_CHAR);
            press.SetId(id);
            press.SetEventObject(field);
            press.m_keyCode = key;
            press.m_uniChar = static_cast<wxChar>(key);
            field->HandleWindowEvent(press);
            // A skipped key goes on to the text control, which inserts it.
            EXPECT_EQ(key == '7', press.GetSkipped()) << id << " key " << char(key);
        }
    }
}

TEST_F(EntryDialogUserTest, StoredChoicesTheCatalogueNoLongerHasAreNotSelected)
{
    CSerramento entry;
    entry.Nome = wxS("Vecchia");
    entry.Quantita = 1;
    entry.LarghezzaAnta = 800;
    entry.AltezzaAnta = 1200;
    entry.SpessoreVetro = 20;
    entry.TipoCerniera = 1;
    // The three identifiers stand for nothing in the demo catalogue, while the hinge type itself
    // is one that it has.
    entry.FinituraCernieraID = 9999;
    entry.CodiceComandoID = 99999;
    entry.FinituraComandoID = 9999;
    // An article the catalogue does not list either, so the row shown below can only come from the
    // stored entry.
    entry.Articoli = {CArticolo(wxS("OLD.1"), wxS("AR"), wxS("Articolo fuori produzione"), 1, wxS("x"), 2)};
    Open(entry);
    ExpectControlsShowModel("stale choices");
    EXPECT_EQ(-1, Control<wxChoice>(ID_CHOICE_FINITURA_CERNIERA)->GetSelection());
    EXPECT_EQ(-1, Control<wxChoice>(ID_CHOICE_CODICE_COMANDO)->GetSelection());
    // Opening the entry shows the list as it was stored and does not compute a new one, which
    // could not contain this article.
    ASSERT_EQ(1u, ShownRows().size());
    EXPECT_EQ(wxS("OLD.1"), ShownRows().front().cells[ColCodice]);
}

TEST_F(EntryDialogUserTest, LayoutNothingOverlapsAtTheDefaultSizeAndWhenEnlarged)
{
    for (const bool doppia : {false, true})
    {
        SCOPED_TRACE(doppia ? "double" : "single");
        // Opened as French so that the 300 mm check box is visible too and takes its room in the
        // layout.
        Open(CSerramento(), EstrusoreNonSpecificato, NessunaScelta, true);
        Enter(doppia);
        // Later pictures of the same process come out stale on a display without a window manager.
        if (!doppia)
            SaveScreenshot(dialog, wxS("entry-french-single"));
        for (const wxSize extra : {wxSize(0, 0), wxSize(300, 200)})
        {
            // Sets the smallest size the dialog allows and then a larger one. The events are
            // handled before measuring, as the controls move only when the new size is dealt with.
            dialog->SetSize(dialog->GetMinSize() + extra);
            Idle();
            const wxRect client(dialog->GetClientSize());
            // Hidden controls are left out, as they take no visible room and may share a place
            // with others.
            std::vector<wxWindow*> shown;
            for (wxWindow* child : dialog->GetChildren())
                if (child->IsShown())
                    shown.push_back(child);
            for (size_t i = 0; i < shown.size(); ++i)
            {
                // The children's positions count from the corner of the client area, so both
                // rectangles use the same origin.
                EXPECT_TRUE(client.Contains(shown[i]->GetRect())) << "clipped: " << shown[i]->GetId() << " "
                                                                   << shown[i]->GetLabel().utf8_string();
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i]->GetRect().Intersects(shown[j]->GetRect()))
                        << shown[i]->GetLabel().utf8_string() << " / " << shown[j]->GetLabel().utf8_string();
            }
            // The description column takes what the list has left after 262 pixels for the rest. A
            // list 600 pixels wide inside should give it 338, and 318 to 358 is accepted.
            auto* list = Control<wxListCtrl>(ID_LISTCTRL_ARTICOLI);
            // A vertical scroll bar that appears with the rows takes a few pixels afterwards.
            EXPECT_NEAR(list->GetClientSize().x - 262, list->GetColumnWidth(ColDescrizione), 20);
        }
    }
}

TEST_F(EntryDialogTest, ClosingKeepsTheLayoutForTheNextOpening)
{
    Open(CSerramento());
    // Different from the size the dialog opened with, so that finding it again cannot be mere
    // chance.
    const wxSize client = dialog->GetClientSize() + wxSize(120, 80);
    dialog->SetClientSize(client);
    // The window system may still move or resize the window, so its position is read only after
    // the pending events.
    PumpEvents();
    wxPoint where = dialog->GetPosition();
    // Makes sure that the layout is one the program would take as plausible on this display before
    // its return is tested.
    ASSERT_TRUE(LayoutPlausibileOnDisplay(where.x, where.y, client.x, client.y));
    Close();
    // The fallback of -1 cannot be a real width, so a value that was never written fails as well.
    EXPECT_EQ(client.x, wxConfigBase::Get()->ReadLong(wxS("/WindowsLayout/10006/w"), -1));

    Open(CSerramento());
    EXPECT_EQ(client, dialog->GetClientSize());
    EXPECT_EQ(where, dialog->GetPosition());
    Close();
    // The saved layout is removed so that dialogs opened by later tests do not start with this
    // size and position.
    wxConfigBase::Get()->DeleteGroup(wxS("/WindowsLayout/10006"));
}

// The read-outs beside the glass thickness: the pane's weight, (width - 100) x (height - 100)
// mm at 2.5 kg per square metre and millimetre, and what the selected hinge type carries.
TEST_F(EntryDialogUserTest, GlassWeightFollowsTheTypingAndTheHingeType)
{
    Open(CSerramento());
    wxStaticText* peso = nullptr;
    wxStaticText* portata = nullptr;
    // The two read-outs are found through the opening words of the first one and the order in
    // which the children were created. Another control created between them would break the
    // search.
    const wxWindowList& children = dialog->GetChildren();
    for (auto it = children.begin(); it != children.end(); ++it)
        if (auto* text = dynamic_cast<wxStaticText*>(*it); text && text->GetLabel().StartsWith(wxS("Peso vetro:")))
        {
            peso = text;
            // Created right after it, below it.
            portata = dynamic_cast<wxStaticText*>(*std::next(it));
        }
    ASSERT_NE(nullptr, peso);
    ASSERT_NE(nullptr, portata);
    // Without sizes there is no weight, so a dash takes its place, and without a hinge type the
    // second read-out is empty.
    EXPECT_EQ(wxS("Peso vetro: - kg"), peso->GetLabel());
    EXPECT_EQ(wxString(), portata->GetLabel());

    struct Step
    {
        int field;
        const char* text;
        const char* peso;
    };
    // Typed without leaving the fields: the weight follows each key.
    const Step steps[] = {
        {ID_TEXT_LARGHEZZA, "900", "Peso vetro: - kg"},
        {ID_TEXT_ALTEZZA, "1500", "Peso vetro: - kg"},
        {ID_TEXT_SPESSORE, "2", "Peso vetro: 6 kg"},   // 800 x 1400 x 2: 5.6
        {ID_TEXT_SPESSORE, "24", "Peso vetro: 67 kg"}, // 800 x 1400 x 24: 67.2
        {ID_TEXT_LARGHEZZA, "1000", "Peso vetro: 76 kg"}, // 900 x 1400 x 24: 75.6
        {ID_TEXT_ALTEZZA, "1400", "Peso vetro: 70 kg"},   // 900 x 1300 x 24: 70.2
        {ID_TEXT_SPESSORE, "22", "Peso vetro: 64 kg"},    // 900 x 1300 x 22: 64.35
        {ID_TEXT_LARGHEZZA, "100", "Peso vetro: - kg"},   // no pane left
    };
    // The steps build on each other: each changes one field and the others keep what was typed
    // before. The weight is rounded to whole kilograms, so 5.6 shows as 6 and 64.35 as 64. It
    // appears even for 2 mm of glass, which OK would refuse.
    for (const Step& step : steps)
    {
        Type(step.field, wxString::FromUTF8(step.text), false);
        EXPECT_EQ(wxString::FromUTF8(step.peso), peso->GetLabel()) << step.field << " " << step.text;
    }
    // Puts a real pane back after the last step, 900 x 1300 x 22 at 64.35 kg, and this time leaves
    // the field as a user would.
    Type(ID_TEXT_LARGHEZZA, wxS("1000"));

    // 1400 x 1000 with 22 mm: the 110 kg hinge carries it, the 70 kg ones do not.
    SelectChoiceText(ID_CHOICE_CERNIERA, wxS("Portata max 110 Kg sormonto"));
    EXPECT_EQ(wxS("Portata cerniera: 110 kg"), portata->GetLabel());
    // The item is looked up by its full text, so its mark as not feasible is checked along the
    // way. It can still be selected, and its load is shown like that of the others.
    SelectChoiceText(ID_CHOICE_CERNIERA, wxS("Portata max 70 Kg compl. int. - NON ESEGUIBILE"));
    EXPECT_EQ(wxS("Portata cerniera: 70 kg"), portata->GetLabel());
    // The weight depends on the pane alone and must not change with the hinge.
    EXPECT_EQ(wxS("Peso vetro: 64 kg"), peso->GetLabel());
    SaveScreenshot(dialog, wxS("entry-glass-weight"));
}

} // namespace entry_dialog_test
