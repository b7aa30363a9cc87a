#include "support/GuiTest.h"

#include "base/ui/MessageBoxes.h"

#include <wx/msgdlg.h>

namespace {

// The toolkit's box knows its buttons as Yes, No and Cancel: each must come back as the index
// of the label the user pressed, and a box closed without a choice as -1.
TEST(MessageBoxesTest, ChooseAnswersWithTheIndexOfTheButtonPressed)
{
    const std::vector<wxString> two = {wxS("Ripristina"), wxS("Elimina")};
    const std::vector<wxString> three = {wxS("Apri in sola lettura"), wxS("Apri comunque"), wxS("Annulla")};
    struct Case
    {
        const std::vector<wxString>* buttons;
        int pressed;
        int expected;
    };
    const Case cases[] = {
        {&two, wxID_YES, 0},    {&two, wxID_NO, 1},    {&two, wxID_CANCEL, -1},
        {&three, wxID_YES, 0},  {&three, wxID_NO, 1},  {&three, wxID_CANCEL, 2},
    };
    for (const Case& c : cases)
    {
        int chosen = -2;
        wxTEST_DIALOG(chosen = Choose(wxS("?"), *c.buttons, 0), wxExpectModal<wxMessageDialog>(c.pressed));
        EXPECT_EQ(c.expected, chosen) << c.buttons->size() << " buttons, pressed " << c.pressed;
    }
}

} // namespace
