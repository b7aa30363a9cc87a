// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z: in a text field they act on what was typed there; elsewhere
// they go on to the Edit menu, which acts on the order.

#include "MainFrameTest.h"

#include <wx/srchctrl.h>
#include <wx/statusbr.h>

using namespace mainframe_test;

namespace
{

enum Tasto
{
    Annulla,
    Ripeti,
    RipetiMaiuscolo, // Ctrl+Shift+Z
};

class MainFrameKeyboardUndoTest : public MainFrameTest
{
protected:
    // The key pressed where `window` has the keyboard; true when the frame kept it from the menu.
    bool Press(wxWindow* window, Tasto tasto)
    {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = tasto == Ripeti ? 'Y' : 'Z';
        event.SetControlDown(true);
        event.SetShiftDown(tasto == RipetiMaiuscolo);
        event.SetEventObject(window);
        return window->HandleWindowEvent(event);
    }

    void TypeSearch(const wxString& text)
    {
        auto* cerca = Find<wxSearchCtrl>(ID_SEARCH_SERRAMENTI);
        cerca->ChangeValue(text);
        wxCommandEvent event(wxEVT_TEXT, ID_SEARCH_SERRAMENTI);
        event.SetEventObject(cerca);
        event.SetString(text);
        cerca->HandleWindowEvent(event);
    }
};

} // namespace

TEST_F(MainFrameKeyboardUndoTest, InATextFieldTheKeysActOnTheTyping)
{
    Settings().EstrusoreID = EstrusoreNonSpecificato;
    CreateFrame();
    AddEntry(wxS("Cucina"), 1);
    AddEntry(wxS("Bagno"), 1);
    ASSERT_EQ(2u, Commessa().GetCount());

    Type(Cliente(), wxS("Rossi"));
    Type(Cliente(), wxS("Rossi & Figli")); // pasted
    Type(Descrizione(), wxS("Palazzina B"));

    struct Step
    {
        wxWindow* field;
        Tasto tasto;
        const char* cliente;
        const char* descrizione;
    };
    const Step steps[] = {
        {Cliente(), Annulla, "Rossi", "Palazzina B"},  {Cliente(), Annulla, "", "Palazzina B"},
        {Cliente(), Annulla, "", "Palazzina B"}, // nothing more typed: the key stays in the field
        {Cliente(), Ripeti, "Rossi", "Palazzina B"},   {Cliente(), RipetiMaiuscolo, "Rossi & Figli", "Palazzina B"},
        {Descrizione(), Annulla, "Rossi & Figli", ""}, {Descrizione(), RipetiMaiuscolo, "Rossi & Figli", "Palazzina B"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.cliente);
        EXPECT_TRUE(Press(step.field, step.tasto));
        EXPECT_EQ(wxString::FromUTF8(step.cliente), Cliente()->GetValue());
        EXPECT_EQ(wxString::FromUTF8(step.descrizione), Descrizione()->GetValue());
        // The order's windows are never taken back from a text field.
        EXPECT_EQ(2u, Commessa().GetCount());
    }
    EXPECT_TRUE(Commessa().Modificata);

    // The Edit menu, clicked, names the order's action and takes it back whatever has the focus.
    Menu(wxID_UNDO);
    EXPECT_EQ(1u, Commessa().GetCount());
    EXPECT_EQ(wxS("Rossi & Figli"), Cliente()->GetValue());

    // Another order: its texts are no typing to take back.
    Commessa().Cliente = wxS("Verdi");
    frame->ShowCommessa();
    EXPECT_TRUE(Press(Cliente(), Annulla));
    EXPECT_EQ(wxS("Verdi"), Cliente()->GetValue());
}

TEST_F(MainFrameKeyboardUndoTest, TheSearchFieldGoesBackToTheWindowsItShowedBefore)
{
    Settings().EstrusoreID = EstrusoreNonSpecificato;
    CreateFrame();
    for (const char* nome : {"Cucina", "Camera", "Bagno"})
        AddEntry(wxString::FromUTF8(nome), 1);
    TypeSearch(wxS("C"));
    TypeSearch(wxS("Ca"));
    TypeSearch(wxS("Cam"));
    EXPECT_EQ(1, List()->GetItemCount());

    EXPECT_TRUE(Press(Find<wxSearchCtrl>(ID_SEARCH_SERRAMENTI), Annulla));
    EXPECT_EQ(wxString(), Find<wxSearchCtrl>(ID_SEARCH_SERRAMENTI)->GetValue());
    EXPECT_EQ(3, List()->GetItemCount());
    EXPECT_EQ(wxS("3 di 3 serramenti"), frame->GetStatusBar()->GetStatusText());
    EXPECT_TRUE(Press(Find<wxSearchCtrl>(ID_SEARCH_SERRAMENTI), Ripeti));
    EXPECT_EQ(wxS("Cam"), Find<wxSearchCtrl>(ID_SEARCH_SERRAMENTI)->GetValue());
    EXPECT_EQ(1, List()->GetItemCount());
    EXPECT_EQ(3u, Commessa().GetCount());
}

TEST_F(MainFrameKeyboardUndoTest, ElsewhereTheKeysGoOnToTheEditMenu)
{
    Settings().EstrusoreID = EstrusoreNonSpecificato;
    CreateFrame();
    Type(Cliente(), wxS("Rossi"));
    AddEntry(wxS("Cucina"), 1);
    for (const Tasto tasto : {Annulla, Ripeti, RipetiMaiuscolo})
        EXPECT_FALSE(Press(List(), tasto)) << tasto;
    EXPECT_EQ(wxS("Rossi"), Cliente()->GetValue());
    EXPECT_EQ(1u, Commessa().GetCount());
}
