// The typing history of the main window's text fields.

#include "mainframe/StoriaTesto.h"

#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Types `testo` letter by letter after what the field holds.
void Digita(CStoriaTesto& storia, wxString& campo, const wxString& testo)
{
    // The history receives the whole text after each letter, as a field would report it, and has
    // to find the word boundaries itself.
    for (const wxUniChar c : testo)
    {
        campo += c;
        storia.Cambiato(campo);
    }
}

// Every value the field goes back to, until there is none.
std::vector<wxString> TuttoAnnullato(CStoriaTesto& storia)
{
    // The values come out newest first, ending with the text the history started from. Annulla
    // returns false when no step is left, which ends the loop.
    std::vector<wxString> valori;
    for (wxString valore; storia.Annulla(valore);)
        valori.push_back(valore);
    return valori;
}

} // namespace

TEST(StoriaTesto, TypingGoesBackAWordAtATimeAndAnEditIsAStepOfItsOwn)
{
    struct Case
    {
        const char* what;
        std::function<void(CStoriaTesto&, wxString&)> typing;
        std::vector<wxString> undone;
    };
    // A space closes a word. Typing " Rossi srl" after "Ditta" makes three steps: the space,
    // "Rossi " and "srl". A deletion is a step too, and the letter typed after it starts another,
    // so DittaY goes back through Ditta and DittaX to Ditta.
    const Case cases[] = {
        {"one word", [](CStoriaTesto& s, wxString& c) { Digita(s, c, wxS("Rossi")); }, {wxS("Ditta")}},
        {"two words",
         [](CStoriaTesto& s, wxString& c) { Digita(s, c, wxS(" Rossi srl")); },
         {wxS("Ditta Rossi "), wxS("Ditta "), wxS("Ditta")}},
        {"a letter deleted",
         [](CStoriaTesto& s, wxString& c)
         {
             Digita(s, c, wxS("X"));
             c = wxS("Ditta");
             s.Cambiato(c);
             Digita(s, c, wxS("Y"));
         },
         {wxS("Ditta"), wxS("DittaX"), wxS("Ditta")}},
        {"pasted", [](CStoriaTesto& s, wxString& c) { s.Cambiato(c = wxS("Bianchi")); }, {wxS("Ditta")}},
        {"set to what it was", [](CStoriaTesto& s, wxString& c) { s.Cambiato(c); }, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CStoriaTesto storia;
        wxString campo = wxS("Ditta");
        // Sets the starting text without recording a step. The edits are measured against it, so
        // reporting "Ditta" again adds nothing.
        storia.Azzera(campo);
        c.typing(storia, campo);
        EXPECT_EQ(c.undone, TuttoAnnullato(storia));
    }
}

TEST(StoriaTesto, RedoGivesBackWhatUndoTookAndNewTypingDropsIt)
{
    CStoriaTesto storia;
    wxString campo;
    storia.Azzera(campo);
    Digita(storia, campo, wxS("Rossi Mario"));
    wxString valore;
    ASSERT_TRUE(storia.Annulla(valore));
    EXPECT_EQ(wxS("Rossi "), valore);
    ASSERT_TRUE(storia.Annulla(valore));
    // The empty starting text is a valid value to return to; the return value, not the text, tells
    // whether a step was undone.
    EXPECT_EQ(wxString(), valore);
    ASSERT_TRUE(storia.Ripeti(valore));
    EXPECT_EQ(wxS("Rossi "), valore);
    ASSERT_TRUE(storia.Ripeti(valore));
    EXPECT_EQ(wxS("Rossi Mario"), valore);
    EXPECT_FALSE(storia.Ripeti(valore));

    ASSERT_TRUE(storia.Annulla(valore));
    // The undo has left "Rossi " as the current text, so this change starts from there and drops
    // the redo to "Rossi Mario".
    storia.Cambiato(wxS("Rossi Luigi"));
    EXPECT_FALSE(storia.PuoRipetere());
    ASSERT_TRUE(storia.Annulla(valore));
    EXPECT_EQ(wxS("Rossi "), valore);

    // A text the program puts in is where the history starts again.
    storia.Azzera(wxS("Bianchi"));
    EXPECT_FALSE(storia.PuoAnnullare());
    EXPECT_FALSE(storia.PuoRipetere());
}

TEST(StoriaTesto, KeepsTheLatestHundredSteps)
{
    CStoriaTesto storia;
    storia.Azzera(wxString());
    // Each call replaces the whole text, so it makes a step of its own. Of 150 steps the last 100
    // stay, 51 to 150, and undoing them gives the values before each: "149 " down to "50 ".
    for (int i = 1; i <= 150; ++i)
        storia.Cambiato(wxString::Format(wxS("%d "), i));
    const std::vector<wxString> undone = TuttoAnnullato(storia);
    ASSERT_EQ(CStoriaTesto::kPassiMassimi, undone.size());
    EXPECT_EQ(wxS("149 "), undone.front());
    EXPECT_EQ(wxS("50 "), undone.back());
}
