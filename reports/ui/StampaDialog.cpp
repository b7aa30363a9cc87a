#include "reports/ui/StampaDialog.h"

#include "app/ui/Kolmexa4App.h"
#include "reports/CsvExport.h"
#include "reports/FileDestination.h"
#include "reports/ImagesFolder.h"
#include "reports/PdfOrdine.h"
#include "reports/TotaliArticoli.h"
#include "reports/ui/KVHtmlEasyPrinting.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/print.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CStampaDialog, wxDialog);

CStampaDialog::CStampaDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CStampaDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    m_cartellaImmagini = CartellaImmagini();
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog")))
        return false;
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    m_destinazione->Enable(DestinazioneFileTxt, false);
    m_destinazione->Enable(DestinazioneFilePdf, false);
    m_layout.Bind(this);
    m_layout.Restore();
    return true;
}

CStampaDialog::~CStampaDialog()
{
    m_layout.Save();
}

void CStampaDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    const wxString tipi[] = {_("Stampa per officina"), _("Stampa per ordine")};
    m_tipoStampa = new wxRadioBox(this, ID_RADIO_TIPO_STAMPA, _("Tipo di stampa"), wxDefaultPosition, wxDefaultSize,
                                  WXSIZEOF(tipi), tipi, 0, wxRA_SPECIFY_COLS, wxDefaultValidator, wxS("radioBox"));
    m_tipoStampa->SetSelection(0);
    top->Add(m_tipoStampa, 0, wxEXPAND | wxALL, 5);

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
    model.CambiaTipoStampa(m_tipoStampa->GetSelection());
    if (model.destinazione != m_destinazione->GetSelection())
        m_destinazione->SetSelection(model.destinazione);
    m_destinazione->Enable(DestinazioneFileTxt, model.FileAbilitati());
    m_destinazione->Enable(DestinazioneFilePdf, model.FileAbilitati());
}

void CStampaDialog::OnStampantePredefinitaUpdate(wxUpdateUIEvent& event)
{
    event.Enable(Model().PredefinitaAbilitata());
}

void CStampaDialog::OnStampa(wxCommandEvent&)
{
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
    if (model.ChiudeDopoStampa())
        EndModal(wxID_CANCEL);
}

void CStampaDialog::ImpostaPagina()
{
    CKVHtmlEasyPrinting* printing = GetApp().m_printing;
    printing->SetParentWindow(this);
    wxPageSetupDialogData* page = printing->GetPageSetupData();
    page->SetMarginTopLeft(wxPoint(15, 25));
    page->SetMarginBottomRight(wxPoint(15, 25));
}

void CStampaDialog::AnteprimaOStampa(const wxString& documento)
{
    const CStampaModel model = Model();
    CKVHtmlEasyPrinting* printing = GetApp().m_printing;
    const bool ok = model.destinazione == DestinazioneVideo
                        ? printing->PreviewText(documento, m_cartellaImmagini)
                        : printing->PrintTextPrompt(documento, m_cartellaImmagini, model.ChiediStampante());
    if (!ok && wxPrinter::GetLastError() != wxPRINTER_CANCELLED)
        GetApp().GetReporter().ShowError(_("Si e' verificato un errore cercando di stampare"));
}

void CStampaDialog::StampaOfficina()
{
    ImpostaPagina();
    AnteprimaOStampa(HtmlOfficina(m_intestazione, *GetApp().m_commessa));
}

void CStampaDialog::StampaOrdine()
{
    TotaliArticoli totali;
    RaggruppaArticoli(*GetApp().m_commessa, totali);
    ImpostaPagina();
    AnteprimaOStampa(HtmlOrdine(m_intestazione, totali));
}

wxString CStampaDialog::ChiediFile(const wxString& message, const wxString& wildcard)
{
    wxFileDialog dialog(this, message, wxString(), wxString(), wildcard, wxFD_SAVE, wxDefaultPosition,
                        wxDefaultSize, wxS("filedlg"));
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetPath();
}

void CStampaDialog::EsportaTxt()
{
    TotaliArticoli totali;
    RaggruppaArticoli(*GetApp().m_commessa, totali);
    const wxString path = ChiediFile(_("Crea file TXT"), _("file CSV (*.txt;*.csv)|*.txt;*.csv|Tutti i file (*.*)|*.*"));
    if (path.empty() || !ControllaFileDestinazione(path, GetApp().GetReporter()))
        return;
    // Lets the overwrite question leave the screen before the work starts.
    wxTheApp->Yield(true);
    wxBusyCursor busy;
    ScriviFileEsportazione(path, CsvOrdine(totali), GetApp().GetReporter());
}

void CStampaDialog::EsportaPdf()
{
    TotaliArticoli totali;
    RaggruppaArticoli(*GetApp().m_commessa, totali);
    const wxString path = ChiediFile(_("Crea file PDF"), _("file PDF (*.pdf)|*.pdf|Tutti i file (*.*)|*.*"));
    if (path.empty() || !ControllaFileDestinazione(path, GetApp().GetReporter()))
        return;
    wxTheApp->Yield(true);
    wxBusyCursor busy;
    std::string bytes;
    if (!PdfOrdine(m_intestazione, totali, m_cartellaImmagini, bytes))
    {
        GetApp().GetReporter().ShowError(_("Impossibile creare il file"));
        return;
    }
    ScriviFileEsportazione(path, bytes, GetApp().GetReporter());
}

// clang-format off
wxBEGIN_EVENT_TABLE(CStampaDialog, wxDialog)
    EVT_RADIOBOX(ID_RADIO_TIPO_STAMPA, CStampaDialog::OnTipoStampa)
    EVT_UPDATE_UI(ID_CHECK_STAMPANTE_PREDEFINITA, CStampaDialog::OnStampantePredefinitaUpdate)
    EVT_BUTTON(ID_BUTTON_STAMPA, CStampaDialog::OnStampa)
wxEND_EVENT_TABLE()
