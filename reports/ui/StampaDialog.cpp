/*
 * Lets the user choose a report and a destination, then previews, prints or exports it. The
 * controls hold the choices; Model copies them into a CStampaModel, which decides what is enabled,
 * which action the print button runs and whether the dialog closes afterwards. Preview and
 * printing go through the shared printing helper, while exports build the bytes and write them to
 * a file the user picks. The print methods are told their report type, but the exports read it
 * from the radio box.
 */
#include "reports/ui/StampaDialog.h"

#include "base/Reporter.h"
#include "job/Commessa.h"
#include "reports/FileDestination.h"
#include "reports/NomeFileEsportazione.h"
#include "reports/ReportBytes.h"
#include "reports/ui/KVHtmlEasyPrinting.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/print.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/utils.h>

CStampaDialog::CStampaDialog(wxWindow* parent, const StampaContext& context, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style)
    : m_context(context)
{
    // Command events not handled here stop at the dialog instead of climbing to its parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // If creation fails, the control pointers stay null and the layout is never bound.
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog")))
        return;
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Setting a radio box from code sends no event, so OnTipoStampa has not run and the TXT choice
    // must be set by hand for the initial report.
    m_destinazione->Enable(DestinazioneFileTxt, Model().TxtAbilitato());
    // Bound and restored last, so that the sizing and centring above do not undo what it puts
    // back.
    m_layout.Bind(this);
    m_layout.Restore();
}

CStampaDialog::~CStampaDialog()
{
    m_layout.Save();
}

void CStampaDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // The position in this list is used as a TipoStampa value by Esporta, so the order must follow
    // that enum.
    const wxString tipi[] = {_("Stampa per officina"), _("Stampa per ordine")};
    m_tipoStampa = new wxRadioBox(this, ID_RADIO_TIPO_STAMPA, _("Tipo di stampa"), wxDefaultPosition, wxDefaultSize,
                                  WXSIZEOF(tipi), tipi, 0, wxRA_SPECIFY_COLS, wxDefaultValidator, wxS("radioBox"));
    m_tipoStampa->SetSelection(0);
    top->Add(m_tipoStampa, 0, wxEXPAND | wxALL, 5);

    // These positions are compared with the destination constants, such as DestinazioneVideo and
    // DestinazioneFileTxt; reordering the labels would send reports to the wrong place.
    const wxString destinazioni[] = {_("Video"), _("Stampante"), _("File TXT"), _("File PDF")};
    m_destinazione = new wxRadioBox(this, ID_RADIO_DESTINAZIONE, wxString(), wxDefaultPosition, wxDefaultSize,
                                    WXSIZEOF(destinazioni), destinazioni, 0, wxRA_SPECIFY_COLS, wxDefaultValidator,
                                    wxS("radioBox"));
    m_destinazione->SetSelection(0);
    top->Add(m_destinazione, 0, wxEXPAND | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxALL, 5);
    m_stampantePredefinita = new wxCheckBox(this, ID_CHECK_STAMPANTE_PREDEFINITA, _("Usa la stampante predefinita"),
                                            wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("check"));
    m_stampantePredefinita->SetValue(true);
    row->Add(m_stampantePredefinita, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(this, ID_BUTTON_STAMPA, _("Stampa"), wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, wxS("button")),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(this, wxID_CANCEL, _("Chiudi"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          wxS("button")),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// A fresh snapshot on every call: changing the returned model does not change the controls.
CStampaModel CStampaDialog::Model() const
{
    CStampaModel model;
    model.tipoStampa = m_tipoStampa->GetSelection();
    model.destinazione = m_destinazione->GetSelection();
    model.stampantePredefinita = m_stampantePredefinita->GetValue();
    return model;
}

void CStampaDialog::OnTipoStampa(wxCommandEvent&)
{
    CStampaModel model = Model();
    // The box already shows the new type. This call lets the model adjust the destination to suit
    // it, and the lines below carry the outcome back to the controls.
    model.CambiaTipoStampa(m_tipoStampa->GetSelection());
    if (model.destinazione != m_destinazione->GetSelection())
        m_destinazione->SetSelection(model.destinazione);
    m_destinazione->Enable(DestinazioneFileTxt, model.TxtAbilitato());
}

void CStampaDialog::OnStampantePredefinitaUpdate(wxUpdateUIEvent& event)
{
    // The destination box has no handler of its own; this recurring update is what makes the check
    // box follow it.
    event.Enable(Model().PredefinitaAbilitata());
}

void CStampaDialog::OnStampa(wxCommandEvent&)
{
    // Taken once, so that the decision to close rests on the same choices the action started from,
    // even if the controls change meanwhile.
    const CStampaModel model = Model();
    switch (model.Azione())
    {
    case AzioneStampa::Officina:
        StampaOfficina();
        break;
    case AzioneStampa::Ordine:
        StampaOrdine();
        break;
    case AzioneStampa::EsportaTxt:
        EsportaTxt();
        break;
    case AzioneStampa::EsportaPdf:
        EsportaPdf();
        break;
    case AzioneStampa::Nessuna:
        break;
    }
    // Gives the caller the same result as the Chiudi button, so the two cannot be told apart.
    if (model.ChiudeDopoStampa())
        EndModal(wxID_CANCEL);
}

void CStampaDialog::ImpostaPagina()
{
    CKVHtmlEasyPrinting& printing = m_context.printing;
    // The preview frame and the print dialog open as children of this dialog.
    printing.SetParentWindow(this);
    wxPageSetupDialogData* page = printing.GetPageSetupData();
    // Millimetres, as left and top, then right and bottom: an A4 sheet of 210 by 297 keeps 180 by
    // 247 for the report.
    page->SetMarginTopLeft(wxPoint(15, 25));
    page->SetMarginBottomRight(wxPoint(15, 25));
}

void CStampaDialog::Stampa(TipoStampa tipo)
{
    const CStampaModel model = Model();
    // Must come before the preview or the print, because the printout copies the margins when it
    // is built.
    ImpostaPagina();
    ControllaFigure(tipo);
    const StampaHtml stampa = DocumentoStampa(tipo, m_context.commessa, m_context.intestazione);
    CKVHtmlEasyPrinting& printing = m_context.printing;
    // Any destination other than video goes to the printer; the file destinations are expected to
    // have been sent to the exports by OnStampa.
    const bool ok = model.destinazione == DestinazioneVideo
                        ? printing.PreviewReport(stampa, m_context.cartellaImmagini)
                        : printing.PrintReport(stampa, m_context.cartellaImmagini, model.ChiediStampante());
    // Cancelling also returns false, and the user who cancelled needs no error message.
    if (!ok && wxPrinter::GetLastError() != wxPRINTER_CANCELLED)
        m_context.reporter.ShowError(_("Si e' verificato un errore cercando di stampare"));
}

void CStampaDialog::ControllaFigure(TipoStampa tipo)
{
    std::vector<wxString> illeggibili;
    // The toolkit would log its own error for each bad picture; they are gathered into one report
    // instead.
    wxLogNull quiet;
    // CanRead only recognises the format, so the picture is also loaded in full to catch a damaged
    // one.
    for (const wxString& path : FigureHtml(tipo, m_context.commessa, m_context.cartellaImmagini))
        if (!wxImage::CanRead(path) || !wxImage(path).IsOk())
            illeggibili.push_back(path);
    SegnalaImmaginiIlleggibili(illeggibili, m_context.reporter);
}

void CStampaDialog::StampaOfficina()
{
    Stampa(TipoOfficina);
}

void CStampaDialog::StampaOrdine()
{
    Stampa(TipoOrdine);
}

wxString CStampaDialog::ChiediFile(TipoStampa tipo, FormatoReport formato, const wxString& message,
                                   const wxString& wildcard)
{
    const PropostaFile proposta =
        PropostaFileEsportazione(m_context.commessa.NomeFile, m_context.cartellaCommesse, tipo, formato);
    // The question about replacing a file is ours: the dialog would ask about the name as
    // typed, before the extension is added.
    wxFileDialog dialog(this, message, proposta.cartella, proposta.nome, wildcard, wxFD_SAVE, wxDefaultPosition,
                        wxDefaultSize, wxS("filedlg"));
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    // Filter 0 is the format's own pattern and the last one is all files, so each wildcard must
    // list its format first.
    return NomeFileEsportazione(dialog.GetPath(), formato, dialog.GetFilterIndex() == 0);
}

void CStampaDialog::Esporta(FormatoReport formato, const wxString& message, const wxString& wildcard)
{
    const TipoStampa tipo = static_cast<TipoStampa>(Model().tipoStampa);
    const wxString path = ChiediFile(tipo, formato, message, wildcard);
    // The tests run left to right and stop at the first failure: a cancelled dialog ends quietly,
    // and a path refused by the in-use check never reaches the destination check.
    if (path.empty() ||
        !ControllaFileInUso(path, m_context.commessa.NomeFile, m_context.catalogo, m_context.reporter) ||
        !ControllaFileDestinazione(path, m_context.reporter))
        return;
    // Lets the overwrite question leave the screen before the work starts.
    wxTheApp->Yield(true);
    wxBusyCursor busy;
    std::string bytes;
    // The whole report is built in memory before writing starts, so a failure here returns without
    // calling the writer.
    if (!ReportBytes(tipo, formato, m_context.commessa, m_context.intestazione, m_context.cartellaImmagini, bytes,
                     m_context.reporter))
    {
        m_context.reporter.ShowError(_("Impossibile creare il file"));
        return;
    }
    // The user has agreed to replace the file, even one that was read-only.
    ScriviFileEsportazione(path, bytes, m_context.reporter, true);
}

void CStampaDialog::EsportaTxt()
{
    // The wildcard pairs the patterns with their labels; the txt and csv patterns share filter 0,
    // so either counts as the format's own.
    Esporta(FormatoReport::Csv, _("Crea file TXT"), _("file CSV (*.txt;*.csv)|*.txt;*.csv|Tutti i file (*.*)|*.*"));
}

void CStampaDialog::EsportaPdf()
{
    Esporta(FormatoReport::Pdf, _("Crea file PDF"), _("file PDF (*.pdf)|*.pdf|Tutti i file (*.*)|*.*"));
}

// clang-format off
wxBEGIN_EVENT_TABLE(CStampaDialog, wxDialog)
    EVT_RADIOBOX(ID_RADIO_TIPO_STAMPA, CStampaDialog::OnTipoStampa)
    EVT_UPDATE_UI(ID_CHECK_STAMPANTE_PREDEFINITA, CStampaDialog::OnStampantePredefinitaUpdate)
    EVT_BUTTON(ID_BUTTON_STAMPA, CStampaDialog::OnStampa)
wxEND_EVENT_TABLE()
