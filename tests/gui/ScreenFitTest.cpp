// Every window of the program at its default size in each of the six languages: within a
// 1024 x 768 screen, every control inside its window, no two overlapping, no label cut short.
// With KM4_SCREENSHOT_DIR set each window is saved as fit-<window>-<language>.png.

#include "gui/EntryDialogTest.h"
#include "gui/MainFrameTest.h"

#include "app/Language.h"
#include "app/ui/AboutDialog.h"
#include "app/ui/OpzioniDialog.h"
#include "mainframe/ModificaGruppo.h"
#include "mainframe/ui/ModificaGruppoDialog.h"
#include "mainframe/ui/RiepilogoElencoDialog.h"
#include "reports/ui/StampaDialog.h"
#include "catalogue/Catalogue.h"
#include "support/CatalogueFixture.h"
#include "support/LocalHttpServer.h"
#include "support/RecordingReporter.h"
#include "update/ui/DlgControlloAggiornamenti.h"

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/wxsqlite3.h>

#include <sstream>
#include <string>
#include <vector>

using namespace mainframe_test;

namespace
{

// Both limits are inclusive and are compared with the window's outer size: 1024 wide passes, 1025
// is reported.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

struct Lingua
{
    int language;
    const char* code;
};

// Each row is one run of the whole test, from the first dialog to the last.
const Lingua kLingue[] = {
    {wxLANGUAGE_ITALIAN, "it"}, {wxLANGUAGE_FRENCH, "fr"},  {wxLANGUAGE_GERMAN, "de"},
    {wxLANGUAGE_ENGLISH, "en"}, {wxLANGUAGE_SPANISH, "es"}, {wxLANGUAGE_RUSSIAN, "ru"},
};

// Gives a control as class, label if it has one, and rectangle, for example wxButton "OK" at 10,20
// 80x30. The position is relative to the control's parent, so for a control in a panel it counts
// from the panel's corner, not the window's.
std::string Describe(wxWindow* window)
{
    std::ostringstream text;
    text << wxString(window->GetClassInfo()->GetClassName()).utf8_string();
    wxString label = window->GetLabel();
    if (!label.empty())
        text << " \"" << label.utf8_str().data() << "\"";
    const wxRect r = window->GetRect();
    text << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    return text.str();
}

// Whose children the test lays out itself, and whose are the control's own business.
bool HasOwnLayout(wxWindow* window)
{
    // A control that is not a panel is still checked as a whole, but CheckChildren does not
    // descend into it.
    return dynamic_cast<wxPanel*>(window) && !dynamic_cast<wxTopLevelWindow*>(window);
}

// A text the user reads whole: a label, a button, a check box.
bool ShowsLabel(wxWindow* window)
{
    // Text fields, lists and choices are left out, so one narrower than its best size is not
    // reported.
    return dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window) ||
           dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window) ||
           dynamic_cast<wxRadioBox*>(window);
}

// Bars sit outside the client area that the children share.
bool IsBar(wxWindow* window)
{
    return dynamic_cast<wxToolBar*>(window) || dynamic_cast<wxStatusBar*>(window) || dynamic_cast<wxMenuBar*>(window);
}

// Appends to `problems` and goes down through nested panels. Hidden controls, bars and top-level
// children are dropped first, so they are neither measured nor compared with the others. Overlaps
// are looked for among the children of one parent only.
void CheckChildren(wxWindow* parent, std::vector<std::string>& problems)
{
    const wxSize client = parent->GetClientSize();
    std::vector<wxWindow*> shown;
    for (wxWindow* child : parent->GetChildren())
        if (child->IsShown() && !child->IsTopLevel() && !IsBar(child))
            shown.push_back(child);
    for (wxWindow* child : shown)
    {
        const wxRect r = child->GetRect();
        // GetRight and GetBottom give the last pixel inside the rectangle, hence >=. In a client
        // area 300 wide, a control at x 200 and 100 wide ends at 299 and fits; one 101 wide ends
        // at 300 and is reported.
        if (r.x < 0 || r.y < 0 || r.GetRight() >= client.x || r.GetBottom() >= client.y)
            problems.push_back(Describe(child) + " outside " + std::to_string(client.x) + "x" +
                               std::to_string(client.y));
        if (ShowsLabel(child))
        {
            // The best size follows from the label in the language now in use, so a translation
            // longer than the room its layout gives it shows up here.
            const wxSize best = child->GetBestSize();
            if (r.width < best.x || r.height < best.y)
                problems.push_back(Describe(child) + " cut short: needs " + std::to_string(best.x) + "x" +
                                   std::to_string(best.y));
        }
        if (HasOwnLayout(child))
            CheckChildren(child, problems);
    }
    // A static box frames its neighbours; it overlaps them by design.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
        {
            if (dynamic_cast<wxStaticBox*>(shown[i]) || dynamic_cast<wxStaticBox*>(shown[j]))
                continue;
            // Starting j after i reports each pair once. Controls that merely touch do not
            // intersect: one covering x 0 to 99 and a neighbour starting at 100 pass.
            if (shown[i]->GetRect().Intersects(shown[j]->GetRect()))
                problems.push_back(Describe(shown[i]) + " overlaps " + Describe(shown[j]));
        }
}

// Everything the test finds wrong with `window` as it is now, one line each.
std::vector<std::string> Problems(wxTopLevelWindow* window)
{
    std::vector<std::string> problems;
    const wxSize size = window->GetSize();
    if (size.x > kScreenWidth || size.y > kScreenHeight)
        problems.push_back("window " + std::to_string(size.x) + "x" + std::to_string(size.y));
    CheckChildren(window, problems);
    return problems;
}

// Every line starts with a line break and an indent, so the list can follow the window's size in
// the failure message; an empty list gives an empty text.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

class ScreenFitTest : public MainFrameTest,
                      public entry_dialog_test::CEntryDialogDriver,
                      public testing::WithParamInterface<Lingua>
{
protected:
    ScreenFitTest()
    {
        // The default size: no placement remembered from an earlier run.
        wxConfigBase::Get()->DeleteGroup(wxS("/WindowsLayout"));
        wxConfigBase::Get()->DeleteGroup(wxS("/Mainframe"));
    }
    // Runs before the base classes are torn down, so an entry dialog left by a test that ended
    // early goes first.
    ~ScreenFitTest() override { Close(); }

    // Must run before any window is built, because labels are translated when they are created.
    // The settings take the language StartLanguage answered with, not the one asked for. The
    // caller owns the locale and keeps it alive while windows are in use.
    void Start(wxLocale& locale)
    {
        const LanguageChoice choice = StartLanguage(locale, GetParam().language, wxS(KM4_PROGRAM_DIR "/languages"));
        GetApp().m_settings.LanguageID = choice.languageId;
        GetApp().m_isFrench = choice.isFrench;
    }

    // Shows the window laid out as it opens, checks it and saves its picture.
    void Check(wxTopLevelWindow* window, const char* name)
    {
        // Events are pumped after the layout so that pending size changes are handled before
        // anything is measured.
        window->Show();
        window->Layout();
        PumpEvents();
        const std::vector<std::string> problems = Problems(window);
        // EXPECT rather than ASSERT: the picture is still saved when something does not fit, and
        // the remaining windows are still checked.
        EXPECT_TRUE(problems.empty()) << name << " " << window->GetSize().x << "x" << window->GetSize().y
                                      << Lines(problems);
        SaveScreenshot(window, wxString::Format(wxS("fit-%s-%s"), name, GetParam().code));
    }
};

} // namespace

TEST_P(ScreenFitTest, EveryWindowFitsTheSmallScreen)
{
    wxLocale locale;
    Start(locale);

    // The entry dialog as it opens on a new window, and with a double window whose texts are long.
    Open(CSerramento());
    Check(dialog, "entry");
    CSerramento doppia;
    doppia.Nome = wxS("Soggiorno");
    doppia.Quantita = 1;
    doppia.Tipologia = 1;
    doppia.LarghezzaAnta = 1400;
    doppia.AltezzaAnta = 1000;
    doppia.SpessoreVetro = 35;
    doppia.LarghezzaAntaAffiancata = 600;
    doppia.TipoCerniera = 4;
    Open(doppia);
    Check(dialog, "entry-double");
    // Frees the driver's `dialog` member, which the next step fills with a dialog of its own
    // making.
    Close();
    // The dialog the main window builds ahead, hidden, opened the first time for a new window.
    Kolmexa4App& app = GetApp();
    dialog = new CDatiSerramentoDialog(CDatiSerramentoDialog::InAnticipo(), nullptr, ID_DATI_SERRAMENTO_DIALOG,
                                       app.GetEntryContext(), app.m_pictures);
    PumpEvents();
    dialog->Riapri(_("Aggiungi serramento"), app.GetEntryContext());
    // The entry has to be in place before InitDialog, which by default transfers the dialog's data
    // to its controls.
    dialog->m_serramento = CSerramento();
    dialog->InitDialog();
    Check(dialog, "entry-ahead");
    Close();

    // Stays open to the end, as the parent of all the dialogs below.
    CreateFrame();
    Check(frame, "main");

    {
        // Shown with Show, not ShowModal, so no answer is awaited; the end of the block destroys
        // it before the next window is built.
        COpzioniDialog opzioni(frame, ID_OPZIONI_DIALOG, _("Opzioni"));
        Check(&opzioni, "options");
    }
    {
        CAboutDialog about(frame, ID_ABOUT_DIALOG, _("Informazioni su Kolmexa4"));
        Check(&about, "about");
    }
    {
        StampaContext context = GetApp().GetStampaContext(wxString(), wxString(), {});
        context.cartellaImmagini = wxS(KM4_PROGRAM_DIR "/images");
        CStampaDialog stampa(frame, context);
        Check(&stampa, "print");
    }
    {
        // The reporter and the model are declared before the dialog that is given them, so they
        // outlive it.
        CRecordingReporter reporter;
        CSerramento primo;
        primo.Nome = wxS("F1");
        primo.Quantita = 1;
        primo.LarghezzaAnta = 800;
        primo.AltezzaAnta = 1200;
        primo.SpessoreVetro = 20;
        primo.TipoCerniera = 1;
        CModificaGruppoModel model(GetApp().GetEntryContext(), primo);
        CModificaGruppoDialog gruppo(frame, model, 12, reporter);
        Check(&gruppo, "group");
    }
    {
        // Thirty lines, F1 to F30, each with the translated reason, so the dialog is measured with
        // a long list.
        wxString rifiutati;
        for (int i = 1; i <= 30; ++i)
            rifiutati +=
                wxString::Format(wxS("F%d: "), i) + _("Non eseguibile con la cerniera selezionata") + wxS("\n");
        CRiepilogoElencoDialog riepilogo(frame, _("Importa elenco serramenti"),
                                         _("La commessa corrente e' modificata ma non e' stata salvata.\n\n"
                                           "Vuoi salvare i dati prima di proseguire?"),
                                         rifiutati, {_("OK"), _("Annulla")});
        Check(&riepilogo, "import-summary");
    }
    {
        // Both updates found: the most the dialog shows at once.
        CLocalHttpServer server;
        // Both names served must count as newer than what the dialog is given: the archive against
        // the service row written to the catalogue below, program 1.3 against 1.25.
        server.Set("km4_versione_archivi.txt", "20261201 c.zip");
        server.Set("km4_versione_programma.txt", "1.3 p.exe");
        CTempDir dir;
        const wxString path = dir.File(wxS("Kolmexa4.km4data"));
        BuildCatalogue(path, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20101217')"});
        CRecordingReporter reporter;
        wxSQLite3Database db;
        wxString serviceText;
        ASSERT_TRUE(OpenCatalogue(db, path, serviceText, reporter));
        auto* aggiornamenti =
            new CDlgControlloAggiornamenti(frame, AggiornamentiContext{wxString::FromUTF8(server.Url()), db, path,
                                                                       serviceText, wxS("1.25"), reporter});
        aggiornamenti->Show();
        // Gives idle handlers a pass once the dialog is on screen, before it is measured.
        wxTheApp->ProcessIdle();
        Check(aggiornamenti, "update");
        // Destroy only schedules the deletion of a top-level window; pumping events carries it out
        // while the database, server and reporter handed to the dialog still exist. Closing the
        // database comes after that.
        aggiornamenti->Destroy();
        PumpEvents();
        db.Close();
    }
    DestroyFrame();
    ResetApp();
    // Start set this flag on the application object, which outlives the test; without the reset
    // the French run would leave it on.
    GetApp().m_isFrench = false;
}

// Names each run by its language code instead of an index, so a failure reads .../ru. The codes
// must therefore be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, ScreenFitTest, testing::ValuesIn(kLingue),
                         [](const testing::TestParamInfo<Lingua>& info) { return std::string(info.param.code); });
