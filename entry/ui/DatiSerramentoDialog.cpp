#include "entry/ui/DatiSerramentoDialog.h"

#include "base/ui/ListHeading.h"
#include "base/WindowIds.h"
#include "graphics/ui/PicturesUi.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include <algorithm>

namespace {

constexpr int kBorder = 5;

// "Codice", "Finitura", "N." and "Totale" have fixed widths; "Descrizione" takes the rest. A
// heading that a language makes longer widens its column so that it is read whole.
constexpr int kColumnWidths[kSummaryColumns] = {100, 60, 40, -1, 60};
constexpr int kFixedColumnsMargin = 2;
constexpr int kMinDescriptionWidth = 80;

wxBoxSizer* NewRow(wxSizer* parent, int proportion = 0)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    parent->Add(row, proportion, wxEXPAND | wxALL, kBorder);
    return row;
}

} // namespace

CDatiSerramentoDialog::CDatiSerramentoDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const EntryContext& context, const CWindowPictures& pictures,
                                             const wxPoint& pos, const wxSize& size, long style)
    : m_serramento(m_model.m_serramento), m_model(context), m_pictures(pictures)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    {
        wxBusyCursor busy;
        CreateControls();
    }
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    m_layout.Bind(this);
    m_layout.Restore();
    DimensionaColonne();
}

CDatiSerramentoDialog::~CDatiSerramentoDialog()
{
    m_layout.Save();
}

wxTextCtrl* CDatiSerramentoDialog::AddText(wxSizer* row, int id, const wxString& label, int width, bool numeric)
{
    row->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    auto* text = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(width, -1), 0,
                                wxTextValidator(numeric ? wxFILTER_NUMERIC : wxFILTER_NONE));
    row->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    if (numeric)
        text->Bind(wxEVT_CHAR, &CDatiSerramentoDialog::OnNumericChar, this);
    return text;
}

wxRadioBox* CDatiSerramentoDialog::AddRadio(wxSizer* row, int id, const wxString& label, const wxString& first,
                                            const wxString& second)
{
    const wxString items[] = {first, second};
    auto* radio = new wxRadioBox(this, id, label, wxDefaultPosition, wxDefaultSize, 2, items, 2, wxRA_SPECIFY_COLS);
    row->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    return radio;
}

wxChoice* CDatiSerramentoDialog::AddChoice(wxSizer* row, int id, const wxString& label, int width)
{
    row->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    auto* choice = new wxChoice(this, id, wxDefaultPosition, wxSize(width, -1));
    row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    return choice;
}

wxCheckBox* CDatiSerramentoDialog::AddCheck(wxSizer* row, int id, const wxString& label, bool* value)
{
    auto* check = new wxCheckBox(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(value));
    row->Add(check, 0, wxALIGN_LEFT | wxALL, kBorder);
    return check;
}

void CDatiSerramentoDialog::AddPesoVetro(wxSizer* row)
{
    // Two short lines stacked beside the thickness keep the row about as wide as before.
    auto* lines = new wxBoxSizer(wxVERTICAL);
    row->Add(lines, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kBorder);
    m_pesoVetroText = new wxStaticText(this, wxID_STATIC, m_model.TestoPesoVetro());
    m_portataText = new wxStaticText(this, wxID_STATIC, m_model.TestoPortataCerniera());
    // Wide enough for the longest texts, so that typing never moves the row.
    wxSize widest = m_pesoVetroText->GetTextExtent(wxString::Format(_("Peso vetro: %s kg"), wxS("9999")));
    widest.IncTo(m_portataText->GetTextExtent(wxString::Format(_("Portata cerniera: %s kg"), wxS("170"))));
    for (wxStaticText* text : {m_pesoVetroText, m_portataText})
    {
        text->SetMinSize(wxSize(widest.x, -1));
        lines->Add(text, 0, wxALIGN_LEFT);
    }
}

void CDatiSerramentoDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // Row 1: name and quantity.
    wxBoxSizer* row = NewRow(top);
    m_nomeText = AddText(row, ID_TEXT_NOME, _("Nome del serramento"), 340, false);
    m_quantitaText = AddText(row, ID_TEXT_QUANTITA, _("Quantita'"), 40, true);
    row->AddStretchSpacer();

    // Rows 2a to 2d beside the picture column.
    auto* sash = new wxBoxSizer(wxHORIZONTAL);
    top->Add(sash, 0, wxEXPAND);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    sash->Add(rows, 0, wxEXPAND);

    row = NewRow(rows);
    m_tipologiaRadio = AddRadio(row, ID_RADIO_TIPOLOGIA, _("Tipologia di serramento"), _("Mono anta"), _("Doppia anta"));
    m_larghezzaAffiancataText =
        AddText(row, ID_TEXT_LARGHEZZA_AFFIANCATA, _("Larghezza anta affiancata (mm)"), 50, true);

    row = NewRow(rows);
    m_larghezzaText = AddText(row, ID_TEXT_LARGHEZZA, _("Larghezza anta (mm)"), 50, true);
    m_altezzaText = AddText(row, ID_TEXT_ALTEZZA, _("Altezza anta (mm)"), 50, true);
    m_spessoreText = AddText(row, ID_TEXT_SPESSORE, _("Spessore vetro (mm)"), 50, true);
    AddPesoVetro(row);

    row = NewRow(rows);
    m_cernieraChoice = AddChoice(row, ID_CHOICE_CERNIERA, _("Tipo di cerniera"), 200);
    // The hinge type takes what the row has to spare.
    row->GetItem(m_cernieraChoice)->SetProportion(1);
    m_finituraCernieraChoice = AddChoice(row, ID_CHOICE_FINITURA_CERNIERA, _("Finitura"));

    row = NewRow(rows);
    m_manovraRadio = AddRadio(row, ID_RADIO_MANOVRA, _("Tipo di manovra"), _("Tradizionale"), _("Logica"));
    m_fulcroRadio = AddRadio(row, ID_RADIO_FULCRO, _("Tipo di fulcro"), _("Verticale"), _("Orizzontale"));
    m_aperturaRadio = AddRadio(row, ID_RADIO_APERTURA, _("Tipo di apertura"), _("Anta sinistra"), _("Anta destra"));

    auto* pictureColumn = new wxBoxSizer(wxVERTICAL);
    sash->Add(pictureColumn, 1, wxEXPAND | wxALL, kBorder);
    // The application decoded the pictures once; decoding again costs a tenth of the opening time.
    m_immagine = new wxStaticBitmap(this, wxID_STATIC, m_pictures.Get(WindowPicture::SingolaL),
                                    wxDefaultPosition, wxSize(166, 157), wxBORDER_SIMPLE);
    pictureColumn->Add(m_immagine, 0, wxALIGN_RIGHT | wxALL, kBorder);

    // Row 3: the handle.
    row = NewRow(top);
    m_comandoRadio = AddRadio(row, ID_RADIO_COMANDO, _("Tipo di comando"), _("Cremonese"), _("Martellina"));
    m_codiceComandoChoice = AddChoice(row, ID_CHOICE_CODICE_COMANDO, _("Codice"));
    m_finituraComandoChoice = AddChoice(row, ID_CHOICE_FINITURA_COMANDO, _("Finitura"));
    auto* heights = new wxBoxSizer(wxVERTICAL);
    row->Add(heights, 0, wxALIGN_CENTER_VERTICAL);
    m_altezza350Check = AddCheck(heights, ID_CHECK_ALTEZZA_350, m_model.m_checkAltezza350.label,
                                 &m_model.m_checkAltezza350.value);
    m_altezza300Check = AddCheck(heights, ID_CHECK_ALTEZZA_300, m_model.m_checkAltezza300.label,
                                 &m_model.m_checkAltezza300.value);

    // Row 4: packaging and kits.
    row = NewRow(top);
    m_confezionamentoRadio = AddRadio(row, ID_RADIO_CONFEZIONAMENTO, _("Confezionamento"), _("Standard (5 pz)"),
                                      _("Industriale (20 pz)"));
    m_kit6Check = AddCheck(row, ID_CHECK_KIT6, m_model.m_checkKit6.label, &m_model.m_checkKit6.value);
    row->GetItem(m_kit6Check)->SetFlag(wxALIGN_CENTER_VERTICAL | wxALL);
    m_kit8Check = AddCheck(row, ID_CHECK_KIT8, m_model.m_checkKit8.label, &m_model.m_checkKit8.value);
    row->GetItem(m_kit8Check)->SetFlag(wxALIGN_CENTER_VERTICAL | wxALL);
    m_rostriText = AddText(row, ID_TEXT_ROSTRI, _("Rostro antiscasso (nr. pezzi):"), 30, true);

    // Row 5: the side sash's heading.
    row = NewRow(top);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Accessori per anta affiancata")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    row->Add(new wxStaticLine(this, wxID_STATIC), 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    // Row 6: the side sash's accessories and the buttons.
    row = NewRow(top);
    m_palettoNaselloRadio = AddRadio(row, ID_RADIO_PALETTO_NASELLO, _("Paletto/Nasello"), _("Due paletti"),
                                     _("Paletto + nasello"));
    m_ferrogliereChoice = AddChoice(row, ID_CHOICE_FERROGLIERE, _("Ferrogliere"));
    m_palettoChoice = AddChoice(row, ID_CHOICE_PALETTO, _("Paletto"));
    row->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    row->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    row->Add(new wxButton(this, wxID_CANCEL, _("Annulla")), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    // Row 7: the summary list takes all the height and width left.
    m_articoliList = new wxListCtrl(this, ID_LISTCTRL_ARTICOLI, wxDefaultPosition, wxSize(100, 200),
                                    wxLC_REPORT | wxLC_NO_SORT_HEADER);
    m_articoliList->SetMinSize(wxSize(100, 200));
    m_articoliList->AppendColumn(_("Codice"), wxLIST_FORMAT_LEFT);
    m_articoliList->AppendColumn(_("Finitura"), wxLIST_FORMAT_LEFT);
    m_articoliList->AppendColumn(_("N."), wxLIST_FORMAT_RIGHT);
    m_articoliList->AppendColumn(_("Descrizione"), wxLIST_FORMAT_LEFT);
    m_articoliList->AppendColumn(_("Totale"), wxLIST_FORMAT_RIGHT);
    for (int column = 0; column < kSummaryColumns; ++column)
        m_larghezzeColonne[column] =
            kColumnWidths[column] < 0 ? -1 : HeadingWidth(*m_articoliList, column, kColumnWidths[column]);
    top->Add(m_articoliList, 1, wxEXPAND | wxALL, kBorder);

    // The size fields wait for the user to leave them before anything is recomputed.
    for (wxTextCtrl* text : {m_larghezzaText, m_altezzaText, m_spessoreText, m_larghezzaAffiancataText})
        text->Bind(wxEVT_KILL_FOCUS, &CDatiSerramentoDialog::OnKillFocus, this);

    // The 300 mm espagnolette exists only in the French range.
    m_altezza300Check->Show(m_model.m_checkAltezza300.shown);
}

void CDatiSerramentoDialog::DimensionaColonne()
{
    if (!m_articoliList)
        return;
    int fixed = kFixedColumnsMargin;
    for (int width : m_larghezzeColonne)
        fixed += std::max(width, 0);
    const int description = std::max(kMinDescriptionWidth, m_articoliList->GetClientSize().x - fixed);
    for (int column = 0; column < kSummaryColumns; ++column)
        m_articoliList->SetColumnWidth(column, m_larghezzeColonne[column] < 0 ? description : m_larghezzeColonne[column]);
}

bool CDatiSerramentoDialog::TransferDataToWindow()
{
    wxBusyCursor busy;
    const CSerramento entry = m_serramento;
    m_occupato = true;
    m_model.Apri(entry);
    m_occupato = false;
    MostraModello();
    // The filled choices may be wider than the empty ones were.
    GetSizer()->SetSizeHints(this);
    m_layout.Restore();
    DimensionaColonne();
    return true;
}

bool CDatiSerramentoDialog::TransferDataFromWindow()
{
    LeggiControlli();
    return m_model.TransferDataFromWindow();
}

bool CDatiSerramentoDialog::Validate()
{
    LeggiControlli();
    m_occupato = true;
    const bool ok = m_model.Validate();
    m_occupato = false;
    MostraModello();
    return ok;
}
