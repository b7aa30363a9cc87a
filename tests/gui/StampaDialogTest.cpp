// The print dialog: its rules, the preview, printing to a PostScript file, the file exports,
// and the main window's print command.

#include "MainFrameTest.h"

#include "reports/ui/KVHtmlEasyPrinting.h"
#include "reports/ui/KVHtmlPrintout.h"
#include "reports/ui/StampaDialog.h"
#include "support/FileBytes.h"
#include "support/Messages.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/generic/prntdlgg.h>
#include <wx/print.h>
#include <wx/radiobox.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace mainframe_test;

namespace {

const wxString kTxtWildcard = wxS("file CSV (*.txt;*.csv)|*.txt;*.csv|Tutti i file (*.*)|*.*");
const wxString kPdfWildcard = wxS("file PDF (*.pdf)|*.pdf|Tutti i file (*.*)|*.*");

// The save dialog of an export: its title and wildcard, no overwrite prompt of its own; it
// ends with OK and `path`, or is cancelled when `path` is empty. `filter` is the file type the
// user leaves chosen (0 the format's own, 1 all files); `folder` and `name`, when given, are
// what the dialog must start with.
class CExpectExportFile : public wxExpectModalBase<wxFileDialog, CExpectExportFile>
{
public:
    CExpectExportFile(const wxString& title, const wxString& wildcard, const wxString& path, int filter = 0,
                      const wxString& folder = wxString(), const wxString& name = wxString())
        : m_title(title), m_wildcard(wildcard), m_path(path), m_filter(filter), m_folder(folder), m_name(name)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        EXPECT_EQ(m_title, dialog->GetMessage());
        EXPECT_EQ(m_wildcard, dialog->GetWildcard());
        EXPECT_FALSE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
        // Never the working directory, which is the program's folder.
        EXPECT_FALSE(dialog->GetDirectory().empty());
        if (!m_folder.empty())
        {
            EXPECT_EQ(m_folder, dialog->GetDirectory());
        }
        if (!m_name.empty())
        {
            EXPECT_EQ(m_name, dialog->GetFilename());
        }
        if (m_path.empty())
            return wxID_CANCEL;
        dialog->SetFilterIndex(m_filter);
        dialog->SetPath(m_path);
        // GTK takes the path only once it has read the folder, from the event loop.
        for (int i = 0; i < 1000 && dialog->GetPath() != m_path; ++i)
            wxTheApp->Yield(true);
        EXPECT_EQ(m_path, dialog->GetPath());
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return wxS("file dialog \"") + m_title + wxS("\""); }

private:
    wxString m_title;
    wxString m_wildcard;
    wxString m_path;
    int m_filter;
    wxString m_folder;
    wxString m_name;
};

CExpectExportFile ExpectTxt(const wxString& path, int filter = 0, const wxString& folder = wxString(),
                            const wxString& name = wxString())
{
    return CExpectExportFile(wxS("Crea file TXT"), kTxtWildcard, path, filter, folder, name);
}
CExpectExportFile ExpectPdf(const wxString& path, int filter = 0, const wxString& folder = wxString(),
                            const wxString& name = wxString())
{
    return CExpectExportFile(wxS("Crea file PDF"), kPdfWildcard, path, filter, folder, name);
}

CSerramento EntryWithLines(const wxString& nome, int quantita)
{
    CSerramento s = Entry(nome, quantita);
    s.Articoli.push_back(CArticolo(wxS("4700.L"), wxString(), wxS("Cerniera"), 5, wxS("ARG"), 2));
    s.Articoli.push_back(CArticolo(wxS("1768"), wxString(), wxString::FromUTF8("Ручка"), 1, wxS(""), 1));
    return s;
}

// The system print dialog, which the user closes with Cancel.
class CExpectPrintDialogCancelled : public wxExpectModalBase<wxGenericPrintDialog, CExpectPrintDialogCancelled>
{
protected:
    int OnInvoked(wxGenericPrintDialog*) const override { return wxID_CANCEL; }
};

int PageCount(const std::string& postScript)
{
    int pages = 0;
    for (size_t pos = postScript.find("\n%%Page: "); pos != std::string::npos; pos = postScript.find("\n%%Page: ", pos + 1))
        ++pages;
    return pages;
}

// The words each page of a PostScript file draws, in drawing order, one blank between.
std::vector<std::string> PageTexts(const std::string& postScript)
{
    std::vector<std::string> pages;
    const std::string marker = "(\\n) strsplit";
    for (size_t pos = postScript.find("\n%%Page: "); pos != std::string::npos;)
    {
        const size_t next = postScript.find("\n%%Page: ", pos + 1);
        const std::string page = postScript.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        std::string text;
        for (size_t m = page.find(marker); m != std::string::npos; m = page.find(marker, m + 1))
        {
            const size_t open = page.rfind("\n(", m);
            std::string word = page.substr(open + 2, page.find(") ", open) - open - 2);
            while (!word.empty() && word.back() == ' ')
                word.pop_back();
            text += (text.empty() ? "" : " ") + word;
        }
        pages.push_back(text);
        pos = next;
    }
    return pages;
}

// With KM4_SCREENSHOT_DIR set, saves a page of a report as it prints (A4 at 100 dpi) there as
// name.png, for a look by eye; otherwise does nothing.
void SavePrintedPage(const StampaHtml& stampa, int page, const wxString& name)
{
    wxString folder;
    if (!wxGetEnv(wxS("KM4_SCREENSHOT_DIR"), &folder) || folder.empty())
        return;
    CKVHtmlPrintout printout(wxS("Kolmexa4"), stampa, wxS(KM4_PROGRAM_DIR "/images"),
                             *GetApp().m_printing->GetPageSetupData());
    const int w = 827, h = 1169;
    wxBitmap bitmap(w, h);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(100, 100);
    printout.SetPageSizePixels(w, h);
    printout.SetPageSizeMM(210, 297);
    printout.SetPaperRectPixels(wxRect(0, 0, w, h));
    printout.OnPreparePrinting();
    EXPECT_TRUE(printout.OnPrintPage(page));
    dc.SelectObject(wxNullBitmap);
    EXPECT_TRUE(bitmap.SaveFile(folder + wxS("/") + name + wxS(".png"), wxBITMAP_TYPE_PNG));
}

class StampaDialogTest : public MainFrameTest
{
protected:
    StampaDialogTest()
    {
        // PostScript printing works without printers; GTK's own would wait for one.
        wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
        Commessa().Append(EntryWithLines(wxS("Cucina"), 2));
        Commessa().Append(EntryWithLines(wxS("Sala"), 1));
    }
    ~StampaDialogTest() override
    {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w))
                w->Destroy();
        PumpEvents();
    }

    void SelectTipo(CStampaDialog& dialog, int item)
    {
        dialog.m_tipoStampa->SetSelection(item);
        wxCommandEvent event(wxEVT_RADIOBOX, ID_RADIO_TIPO_STAMPA);
        event.SetEventObject(dialog.m_tipoStampa);
        event.SetInt(item);
        dialog.m_tipoStampa->HandleWindowEvent(event);
    }

    void ClickStampa(CStampaDialog& dialog)
    {
        wxCommandEvent event(wxEVT_BUTTON, ID_BUTTON_STAMPA);
        event.SetEventObject(dialog.FindWindow(ID_BUTTON_STAMPA));
        dialog.FindWindow(ID_BUTTON_STAMPA)->HandleWindowEvent(event);
    }

    static bool CheckEnabled(CStampaDialog& dialog)
    {
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return dialog.m_stampantePredefinita->IsEnabled();
    }

    // What the main window hands the dialog for an empty header, with the program's pictures.
    static StampaContext Contesto()
    {
        StampaContext context = GetApp().GetStampaContext(wxString(), wxString(), NomiProfilo());
        context.cartellaImmagini = wxS(KM4_PROGRAM_DIR "/images");
        return context;
    }

    static std::vector<wxPreviewFrame*> PreviewFrames()
    {
        std::vector<wxPreviewFrame*> frames;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* preview = dynamic_cast<wxPreviewFrame*>(w); preview && !preview->IsBeingDeleted())
                frames.push_back(preview);
        return frames;
    }

    CTempDir dir;
};

// The dialog as the main window opens it, with the header as the user left it on screen.
class CExpectStampa : public wxExpectModalBase<CStampaDialog, CExpectStampa>
{
public:
    CExpectStampa(const wxString& cliente, const wxString& estrusore, const wxString& ragioneSociale)
        : m_cliente(cliente), m_estrusore(estrusore), m_ragioneSociale(ragioneSociale)
    {
    }

protected:
    int OnInvoked(CStampaDialog* dialog) const override
    {
        EXPECT_EQ(ID_STAMPA_DIALOG, dialog->GetId());
        EXPECT_EQ(wxS("Stampa"), dialog->GetTitle());
        EXPECT_EQ(m_cliente, dialog->GetIntestazione().cliente);
        EXPECT_EQ(m_estrusore, dialog->GetIntestazione().estrusore);
        EXPECT_EQ(m_ragioneSociale, dialog->GetIntestazione().ragioneSociale);
        return wxID_CANCEL;
    }

private:
    wxString m_cliente;
    wxString m_estrusore;
    wxString m_ragioneSociale;
};

} // namespace

TEST_F(StampaDialogTest, StartsWithTheWorkshopReportOnScreen)
{
    CStampaDialog dialog(nullptr, Contesto());
    EXPECT_EQ(ID_STAMPA_DIALOG, dialog.GetId());
    EXPECT_EQ(wxS("dialog"), dialog.GetName());
    EXPECT_EQ(wxS("Stampa"), dialog.GetTitle());
    EXPECT_EQ(wxS("Tipo di stampa"), dialog.m_tipoStampa->GetLabel());
    EXPECT_EQ(2u, dialog.m_tipoStampa->GetCount());
    EXPECT_EQ(wxS("Stampa per ordine"), dialog.m_tipoStampa->GetString(1));
    EXPECT_EQ(4u, dialog.m_destinazione->GetCount());
    EXPECT_EQ(wxS("File PDF"), dialog.m_destinazione->GetString(3));
    EXPECT_EQ(0, dialog.m_tipoStampa->GetSelection());
    EXPECT_EQ(0, dialog.m_destinazione->GetSelection());
    EXPECT_TRUE(dialog.m_stampantePredefinita->GetValue());
    EXPECT_FALSE(dialog.m_destinazione->IsItemEnabled(2));
    EXPECT_TRUE(dialog.m_destinazione->IsItemEnabled(3));
    EXPECT_EQ(wxS("Chiudi"), dialog.FindWindow(wxID_CANCEL)->GetLabel());
    EXPECT_EQ(wxS("Stampa"), dialog.FindWindow(ID_BUTTON_STAMPA)->GetLabel());

    dialog.Show();
    SaveScreenshot(&dialog, wxS("StampaDialog"));
}

// The PDF file for both reports, the text file for the order report only.
TEST_F(StampaDialogTest, TheTextFileOnlyForTheOrderReport)
{
    CStampaDialog dialog(nullptr, Contesto());
    SelectTipo(dialog, 1);
    EXPECT_TRUE(dialog.m_destinazione->IsItemEnabled(2));
    EXPECT_TRUE(dialog.m_destinazione->IsItemEnabled(3));
    dialog.m_destinazione->SetSelection(2);

    // Back to the workshop report: "Video" again, the text file greyed.
    SelectTipo(dialog, 0);
    EXPECT_EQ(0, dialog.m_destinazione->GetSelection());
    EXPECT_FALSE(dialog.m_destinazione->IsItemEnabled(2));
    EXPECT_TRUE(dialog.m_destinazione->IsItemEnabled(3));

    // The PDF file stays chosen across the report types.
    dialog.m_destinazione->SetSelection(3);
    SelectTipo(dialog, 1);
    EXPECT_TRUE(dialog.m_destinazione->IsItemEnabled(2));
    EXPECT_EQ(3, dialog.m_destinazione->GetSelection());
    SelectTipo(dialog, 0);
    EXPECT_EQ(3, dialog.m_destinazione->GetSelection());
}

TEST_F(StampaDialogTest, DefaultPrinterBoxOnlyForThePrinterKeepingItsState)
{
    CStampaDialog dialog(nullptr, Contesto());
    EXPECT_FALSE(CheckEnabled(dialog));
    dialog.m_destinazione->SetSelection(1);
    EXPECT_TRUE(CheckEnabled(dialog));
    dialog.m_stampantePredefinita->SetValue(false);
    dialog.m_destinazione->SetSelection(0);
    EXPECT_FALSE(CheckEnabled(dialog));
    EXPECT_FALSE(dialog.m_stampantePredefinita->GetValue());
}

TEST_F(StampaDialogTest, PreviewOpensThePreviewFrameAndTheDialogStays)
{
    CStampaDialog dialog(nullptr, Contesto());
    dialog.Show();
    ClickStampa(dialog);
    PumpEvents();
    const std::vector<wxPreviewFrame*> frames = PreviewFrames();
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(wxS("Kolmexa4 Preview"), frames[0]->GetTitle());
    EXPECT_TRUE(dialog.IsShown());
    // Out of the way of the picture: without a window manager the dialog stays on top.
    dialog.Hide();
    SaveScreenshot(frames[0], wxS("StampaAnteprima"));
    frames[0]->Close(true);
    PumpEvents();
}

TEST_F(StampaDialogTest, PrintsToAPostScriptFileWithoutThePrintDialog)
{
    const wxString ps = dir.File(wxS("report.ps"));
    CKVHtmlEasyPrinting* printing = GetApp().m_printing;
    printing->GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
    printing->GetPrintData()->SetFilename(ps);

    CStampaDialog dialog(nullptr, Contesto());
    dialog.m_destinazione->SetSelection(1);
    dialog.StampaOfficina();
    std::string bytes = ReadFileBytes(ps.utf8_string());
    EXPECT_EQ(0u, bytes.find("%!PS-Adobe"));
    // One page per window entry.
    EXPECT_EQ(2, PageCount(bytes));
    // The margins are the reports' own.
    EXPECT_EQ(wxPoint(15, 25), printing->GetPageSetupData()->GetMarginTopLeft());
    EXPECT_EQ(wxPoint(15, 25), printing->GetPageSetupData()->GetMarginBottomRight());
    EXPECT_EQ(&dialog, printing->GetParentWindow());

    wxRemoveFile(ps);
    SelectTipo(dialog, 1);
    dialog.StampaOrdine();
    bytes = ReadFileBytes(ps.utf8_string());
    EXPECT_EQ(1, PageCount(bytes));
    printing->SetParentWindow(nullptr);
    printing->GetPrintData()->SetPrintMode(wxPRINT_MODE_PRINTER);
}

TEST_F(StampaDialogTest, PrintFailureShowsTheErrorBoxButACancelledPrintDialogDoesNot)
{
    CKVHtmlEasyPrinting* printing = GetApp().m_printing;
    printing->GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
    printing->GetPrintData()->SetFilename(dir.File(wxS("missing/report.ps")));

    CStampaDialog dialog(nullptr, Contesto());
    dialog.m_destinazione->SetSelection(1);
    wxTEST_DIALOG(dialog.StampaOfficina(), ExpectError(wxS("Si e' verificato un errore cercando di stampare")));

    // Unticked, the system print dialog comes first; cancelling it is no error.
    dialog.m_stampantePredefinita->SetValue(false);
    wxTEST_DIALOG(dialog.StampaOfficina(), CExpectPrintDialogCancelled());
    printing->SetParentWindow(nullptr);
    printing->GetPrintData()->SetPrintMode(wxPRINT_MODE_PRINTER);
}

TEST_F(StampaDialogTest, TextExportAsksBeforeReplacingAFile)
{
    const wxString path = dir.File(wxS("ordine.csv"));
    const std::string csv = "Codice,Pz,Descrizione,Conf\n\"1768\",3,\"\xD0\xA0\xD1\x83\xD1\x87\xD0\xBA\xD0\xB0\",1\n"
                            "\"4700.L ARG\",6,\"Cerniera\",5\n";
    CStampaDialog dialog(nullptr, Contesto());
    SelectTipo(dialog, 1);
    dialog.m_destinazione->SetSelection(2);

    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(path));
    EXPECT_EQ(csv, ReadFileBytes(path.utf8_string()));

    WriteFileBytes(path.utf8_string(), "old");
    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(path), ExpectQuestion(kSostituire, false));
    EXPECT_EQ("old", ReadFileBytes(path.utf8_string()));
    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(path), ExpectQuestion(kSostituire, true));
    EXPECT_EQ(csv, ReadFileBytes(path.utf8_string()));

    // A cancelled file dialog writes nothing.
    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(wxString()));
    EXPECT_EQ(csv, ReadFileBytes(path.utf8_string()));
}

TEST_F(StampaDialogTest, PdfExportAsksBeforeReplacingAndKeepsTheOldFileWhenTheWriteFails)
{
    const wxString path = dir.File(wxS("ordine.pdf"));
    StampaContext context = Contesto();
    context.intestazione = IntestazioneStampa{wxS("Rossi"), wxS(""), wxS(""), wxS(""), wxS("Ditta"), wxS(""), wxS("")};
    CStampaDialog dialog(nullptr, context);
    SelectTipo(dialog, 1);
    dialog.m_destinazione->SetSelection(3);

    wxTEST_DIALOG(dialog.EsportaPdf(), ExpectPdf(path));
    EXPECT_EQ(0, std::system(("qpdf --check '" + path.utf8_string() + "' >/dev/null").c_str()));

    WriteFileBytes(path.utf8_string(), "old");
    wxTEST_DIALOG(dialog.EsportaPdf(), ExpectPdf(path), ExpectQuestion(kSostituire, false));
    EXPECT_EQ("old", ReadFileBytes(path.utf8_string()));

    // A file size limit fails the write as a full disk would.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    wxTEST_DIALOG(dialog.EsportaPdf(), ExpectPdf(path), ExpectQuestion(kSostituire, true), ExpectError(kImpossibile));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ("old", ReadFileBytes(path.utf8_string()));
}

// The file exports never take the place of the open order's file or the catalogue in use,
// named directly or through a link: the user is told, is not asked to replace, and both stay.
TEST_F(StampaDialogTest, FileExportsRefuseTheOrdersFileAndTheCatalogue)
{
    const wxString job = dir.File(wxS("ordine.km4"));
    const wxString catalogue = dir.File(wxS("Kolmexa4.km4data"));
    WriteFileBytes(job.utf8_string(), "job");
    WriteFileBytes(catalogue.utf8_string(), "catalogue");
    ASSERT_EQ(0, symlink("ordine.km4", dir.File(wxS("ordine.pdf")).fn_str()));
    ASSERT_EQ(0, symlink("Kolmexa4.km4data", dir.File(wxS("catalogo.txt")).fn_str()));
    Commessa().NomeFile = job;
    StampaContext context = Contesto();
    ASSERT_EQ(wxS(KM4_DEMO_CATALOGUE), context.catalogo);
    context.catalogo = catalogue;
    CStampaDialog dialog(nullptr, context);
    SelectTipo(dialog, 1);

    const wxString kCommessa = wxS("Il file da creare e' la commessa stessa: scegli un altro nome");
    const wxString kCatalogo = wxS("Il file da creare e' il catalogo in uso: scegli un altro nome");
    // Picked with "Tutti i file", the name is taken as typed.
    wxTEST_DIALOG(dialog.EsportaPdf(), ExpectPdf(job, 1), ExpectError(kCommessa));
    wxTEST_DIALOG(dialog.EsportaPdf(), ExpectPdf(dir.File(wxS("ordine.pdf"))), ExpectError(kCommessa));
    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(catalogue, 1), ExpectError(kCatalogo));
    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(dir.File(wxS("catalogo.txt"))), ExpectError(kCatalogo));
    EXPECT_EQ("job", ReadFileBytes(job.utf8_string()));
    EXPECT_EQ("catalogue", ReadFileBytes(catalogue.utf8_string()));

    // Another name beside them is written as ever.
    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(dir.File(wxS("ordine.txt"))));
    EXPECT_NE(std::string::npos, ReadFileBytes(dir.File(wxS("ordine.txt")).utf8_string()).find("4700.L ARG"));
}

TEST_F(StampaDialogTest, PrintCommandOpensTheDialogWithTheHeaderOnScreen)
{
    Settings().RagioneSociale = wxS("Ditta");
    CreateFrame();
    Commessa().Append(EntryWithLines(wxS("Cucina"), 2));
    frame->RefreshSerramentiList();
    Type(Cliente(), wxS("Rossi non salvato"));
    Choose(Estrusori(), 0);
    EXPECT_TRUE(PrintEnabled());
    wxTEST_DIALOG(Menu(wxID_PRINT), CExpectStampa(wxS("Rossi non salvato"), Estrusori()->GetString(0), wxS("Ditta")));
}

// Printed, a long order report repeats its column heading at the top of every page and ends
// every page with customer, job file, date and "Pagina N di M"; the workshop report's pages
// end with the same line.
TEST_F(StampaDialogTest, PrintedPagesCarryTheHeadingAndTheirNumber)
{
    const wxString ps = dir.File(wxS("report.ps"));
    CKVHtmlEasyPrinting* printing = GetApp().m_printing;
    printing->GetPrintData()->SetPrintMode(wxPRINT_MODE_FILE);
    printing->GetPrintData()->SetFilename(ps);
    CSerramento lunga = Entry(wxS("Lunga"), 1);
    for (int i = 0; i < 120; ++i)
        lunga.Articoli.push_back(CArticolo(wxString::Format(wxS("C%03d"), i), wxString(), wxS("riga"), 1, wxS(""), 1));
    lunga.Articoli.push_back(CArticolo(wxS("4730.R.17/20"), wxString(),
                                       wxS("Forbice anta-ribalta L anta 1401-1700 mm DX"), 10, wxS("BIANCO RAL 9010"),
                                       1234));
    Commessa().Append(lunga);
    StampaContext context = Contesto();
    context.intestazione.cliente = wxS("Rossi");
    context.intestazione.nomeFile = wxS("rossi.km4");
    context.intestazione.dataStampa = wxS("16/12/2026");

    CStampaDialog dialog(nullptr, context);
    dialog.m_destinazione->SetSelection(1);
    SelectTipo(dialog, 1);
    dialog.StampaOrdine();
    std::string bytes = ReadFileBytes(ps.utf8_string());
    const int pages = PageCount(bytes);
    ASSERT_GE(pages, 2);
    const std::vector<std::string> texts = PageTexts(bytes);
    ASSERT_EQ(static_cast<size_t>(pages), texts.size());
    for (int page = 1; page <= pages; ++page)
    {
        SCOPED_TRACE(page);
        const std::string& text = texts[page - 1];
        if (page > 1)
        {
            EXPECT_EQ(0u, text.find("Codice Finitura Pz Descrizione Conf")) << "the heading first";
        }
        EXPECT_NE(std::string::npos, text.find("Codice Finitura Pz Descrizione Conf"));
        EXPECT_NE(std::string::npos, text.find("Rossi - rossi.km4 16/12/2026 - Pagina " + std::to_string(page) +
                                               " di " + std::to_string(pages)));
    }
    SavePrintedPage(DocumentoStampa(TipoOrdine, Commessa(), context.intestazione), 1, wxS("StampaOrdinePagina1"));
    SavePrintedPage(DocumentoStampa(TipoOrdine, Commessa(), context.intestazione), 2, wxS("StampaOrdinePagina2"));
    // Page 1 keeps its own heading above the table, once; only the others start with the
    // columns.
    const size_t first = texts[0].find("Codice Finitura Pz Descrizione Conf");
    EXPECT_LT(0u, first);
    EXPECT_EQ(std::string::npos, texts[0].find("Codice Finitura Pz Descrizione Conf", first + 1));

    wxRemoveFile(ps);
    SelectTipo(dialog, 0);
    dialog.StampaOfficina();
    bytes = ReadFileBytes(ps.utf8_string());
    const std::vector<std::string> officina = PageTexts(bytes);
    ASSERT_GE(officina.size(), 4u);
    EXPECT_NE(std::string::npos,
              officina[0].find("Rossi - rossi.km4 16/12/2026 - Pagina 1 di " + std::to_string(officina.size())));
    printing->SetParentWindow(nullptr);
    printing->GetPrintData()->SetPrintMode(wxPRINT_MODE_PRINTER);
}

// A picture of the report that cannot be read is said once, and the report is shown all the
// same.
TEST_F(StampaDialogTest, APictureThatCannotBeReadIsSaidOnce)
{
    WriteFileBytes(dir.File(wxS("LogoTarvoStampe.gif")).utf8_string(), "not a picture");
    StampaContext context = Contesto();
    context.cartellaImmagini = dir.Path();
    CStampaDialog dialog(nullptr, context);
    dialog.Show();
    const wxString text = wxS("Queste immagini non si possono leggere: il report viene creato senza di esse.\n") +
                          dir.File(wxS("LogoTarvoStampe.gif")) + wxS("\n") + dir.File(wxS("SingolaLGrande.gif"));
    wxTEST_DIALOG(ClickStampa(dialog), CExpectMessage(text, wxID_OK));
    PumpEvents();
    EXPECT_EQ(1u, PreviewFrames().size());
}

// The export dialogs start beside the order's job file with a name made from it; a name typed
// without extension gets the format's, and the question about replacing a file is about that
// final name.
TEST_F(StampaDialogTest, ExportDialogsProposeTheFileAndAddItsExtension)
{
    const wxString job = dir.File(wxS("rossi.km4"));
    WriteFileBytes(job.utf8_string(), "job");
    Commessa().NomeFile = job;
    CStampaDialog dialog(nullptr, Contesto());
    SelectTipo(dialog, 1);

    wxTEST_DIALOG(dialog.EsportaPdf(), ExpectPdf(dir.File(wxS("consegna")), 0, dir.Path(), wxS("rossi - ordine.pdf")));
    EXPECT_EQ(0u, ReadFileBytes(dir.File(wxS("consegna.pdf")).utf8_string()).find("%PDF-"));
    EXPECT_FALSE(wxFileName::Exists(dir.File(wxS("consegna"))));

    // The same name again: the file to replace is the one with the extension.
    wxTEST_DIALOG(dialog.EsportaPdf(), ExpectPdf(dir.File(wxS("consegna")), 0, dir.Path(), wxS("rossi - ordine.pdf")),
                  ExpectQuestion(kSostituire, false));
    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(dir.File(wxS("consegna")), 0, dir.Path(), wxS("rossi - ordine.csv")));
    EXPECT_NE(std::string::npos, ReadFileBytes(dir.File(wxS("consegna.csv")).utf8_string()).find("4700.L ARG"));

    // "Tutti i file": as typed.
    wxTEST_DIALOG(dialog.EsportaTxt(), ExpectTxt(dir.File(wxS("elenco.dat")), 1));
    EXPECT_TRUE(wxFileName::FileExists(dir.File(wxS("elenco.dat"))));

    // The workshop report as a PDF, one page per window.
    SelectTipo(dialog, 0);
    dialog.m_destinazione->SetSelection(3);
    wxTEST_DIALOG(dialog.EsportaPdf(),
                  ExpectPdf(dir.File(wxS("officina")), 0, dir.Path(), wxS("rossi - officina.pdf")));
    const std::string officina = dir.File(wxS("officina.pdf")).utf8_string();
    EXPECT_EQ(0, std::system(("qpdf --check '" + officina + "' >/dev/null").c_str()));
    EXPECT_EQ(0, std::system(("pdfinfo '" + officina + "' | grep -q '^Pages: *2$'").c_str()));

    // An order never saved starts where the job file dialogs start.
    Commessa().NomeFile.clear();
    StampaContext context = Contesto();
    context.cartellaCommesse = dir.Path();
    CStampaDialog nuova(nullptr, context);
    SelectTipo(nuova, 1);
    wxTEST_DIALOG(nuova.EsportaPdf(), ExpectPdf(wxString(), 0, dir.Path(), wxS("ordine.pdf")));
}
