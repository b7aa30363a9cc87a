#include "entry/ui/DatiSerramentoDialog.h"

#include "base/ui/ListHeading.h"
#include "base/WindowIds.h"
#include "entry/EntryControlTable.h"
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
// A field's label longer than this wraps onto a second line: in some languages the labels are
// twice the Italian length, and one row of them would make the dialog wider than the screen.
constexpr int kLarghezzaEtichetta = 130;

// "Codice", "Finitura", "N." and "Totale" have fixed widths; "Descrizione" takes the rest. A
// heading that a language makes longer widens its column so that it is read whole.
constexpr int kColumnWidths[kSummaryColumns] = {100, 60, 40, -1, 60};
constexpr int kFixedColumnsMargin = 2;
constexpr int kMinDescriptionWidth = 80;

wxStaticText* NewLabel(wxWindow* parent, const EntryControl& control, const wxString& text)
{
    auto* label = new wxStaticText(parent, wxID_STATIC, text);
    // The name's row has room to spare; a second line there would only cost height.
    if (control.group != EntryGroup::Nome)
        label->Wrap(kLarghezzaEtichetta);
    return label;
}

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
    : CDatiSerramentoDialog(parent, id, caption, context, pictures, pos, size, style, true)
{
}

CDatiSerramentoDialog::CDatiSerramentoDialog(InAnticipo, wxWindow* parent, wxWindowID id, const EntryContext& context,
                                             const CWindowPictures& pictures)
    : CDatiSerramentoDialog(parent, id, wxString(), context, pictures, wxDefaultPosition, wxSize(500, 400),
                            DefaultStyle, false)
{
}

CDatiSerramentoDialog::CDatiSerramentoDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const EntryContext& context, const CWindowPictures& pictures,
                                             const wxPoint& pos, const wxSize& size, long style,
                                             bool conCursoreOccupato)
    : m_modello(std::in_place, context), m_model(*m_modello), m_serramento(m_model.m_serramento), m_pictures(pictures),
      m_controlli(EntryControls().size(), nullptr)
{
    Bind(wxEVT_UPDATE_UI, &CDatiSerramentoDialog::OnUpdateUI, this);
    Bind(wxEVT_SIZE, &CDatiSerramentoDialog::OnSize, this);
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    {
        std::optional<wxBusyCursor> busy;
        if (conCursoreOccupato)
            busy.emplace();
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
    if (m_sulloSchermo)
        m_layout.Save();
}

bool CDatiSerramentoDialog::Show(bool show)
{
    m_sulloSchermo = m_sulloSchermo || show;
    return wxDialog::Show(show);
}

void CDatiSerramentoDialog::Riapri(const wxString& caption, const EntryContext& context)
{
    SetTitle(caption);
    m_modello.emplace(context);
    // The controls back as they were made: nothing typed, the first items, empty choices.
    MostraModello();
    // The focus goes where a new dialog puts it, the default button, not where the user left it.
    // In a dialog built ahead and never shown nothing was ever focused, as in a new one.
    wxWindow* predefinito = GetDefaultItem();
    if (predefinito && m_sulloSchermo)
        predefinito->SetFocus();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    m_layout.Restore();
    DimensionaColonne();
}

void CDatiSerramentoDialog::AddGroup(wxSizer* sizer, EntryGroup group)
{
    const std::vector<EntryControl>& controls = EntryControls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].group == group)
            m_controlli[i] = AddControl(sizer, controls[i]);
}

wxWindow* CDatiSerramentoDialog::AddControl(wxSizer* sizer, const EntryControl& control)
{
    const auto tr = [](const char* text) { return wxGetTranslation(wxString::FromUTF8(text)); };
    wxWindow* window = nullptr;
    int proportion = 0;
    int flags = wxALIGN_CENTER_VERTICAL | wxALL;
    switch (Kind(control))
    {
    case EntryKind::Text:
        sizer->Add(NewLabel(this, control, tr(control.label)), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
        window = new wxTextCtrl(this, control.id, wxString(), wxDefaultPosition, wxSize(control.width, -1), 0,
                                wxTextValidator(IsNumeric(control) ? wxFILTER_NUMERIC : wxFILTER_NONE));
        break;
    case EntryKind::Radio:
    {
        const wxString items[] = {tr(control.items[0]), tr(control.items[1])};
        window = new wxRadioBox(this, control.id, tr(control.label), wxDefaultPosition, wxDefaultSize,
                                CRadioModel::kCount, items, CRadioModel::kCount, wxRA_SPECIFY_COLS);
        break;
    }
    case EntryKind::Choice:
        sizer->Add(NewLabel(this, control, tr(control.label)), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
        window = new wxChoice(this, control.id, wxDefaultPosition, wxSize(control.width, -1));
        break;
    case EntryKind::Check:
    {
        // The label is the model's: it changes with the handle type.
        CCheckModel& model = m_model.*std::get<EntryBinding<CCheckModel, bool>>(control.binding).control;
        window = new wxCheckBox(this, control.id, model.label, wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&model.value));
        // Stacked boxes line up on the left; in a row a box sits on the row's middle.
        const auto* box = dynamic_cast<const wxBoxSizer*>(sizer);
        if (box && box->GetOrientation() == wxVERTICAL)
            flags = wxALIGN_LEFT | wxALL;
        window->Show(model.shown);
        break;
    }
    }
    if (control.stretches)
        proportion = 1;
    sizer->Add(window, proportion, flags, kBorder);
    BindControl(window, control);
    return window;
}

void CDatiSerramentoDialog::AddPesoVetro(wxSizer* row)
{
    // Short lines stacked beside the thickness keep the row about as wide as before.
    auto* lines = new wxBoxSizer(wxVERTICAL);
    row->Add(lines, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kBorder);
    m_pesoVetroText = new wxStaticText(this, wxID_STATIC, m_model.TestoPesoVetro());
    m_portataText = new wxStaticText(this, wxID_STATIC, m_model.TestoPortataCerniera());
    m_spessoreMassimoText = new wxStaticText(this, wxID_STATIC, m_model.TestoSpessoreMassimo());
    // Wide enough for the longest texts, so that typing never moves the row.
    wxSize widest = m_pesoVetroText->GetTextExtent(wxString::Format(_("Peso vetro: %s kg"), wxS("9999")));
    widest.IncTo(m_portataText->GetTextExtent(wxString::Format(_("Portata cerniera: %s kg"), wxS("170"))));
    widest.IncTo(m_spessoreMassimoText->GetTextExtent(wxString::Format(_("Spessore max vetro: %s mm"), wxS("50"))));
    for (wxStaticText* text : {m_pesoVetroText, m_portataText, m_spessoreMassimoText})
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
    AddGroup(row, EntryGroup::Nome);
    row->AddStretchSpacer();

    // Rows 2a to 2c beside the picture column; the three movement boxes of row 2d take the
    // whole width below it, which they need in the longer languages.
    auto* sash = new wxBoxSizer(wxHORIZONTAL);
    top->Add(sash, 0, wxEXPAND);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    sash->Add(rows, 0, wxEXPAND);
    AddGroup(NewRow(rows), EntryGroup::Tipologia);
    row = NewRow(rows);
    AddGroup(row, EntryGroup::Misure);
    AddPesoVetro(row);
    AddGroup(NewRow(rows), EntryGroup::Cerniera);

    auto* pictureColumn = new wxBoxSizer(wxVERTICAL);
    sash->Add(pictureColumn, 1, wxEXPAND | wxALL, kBorder);
    // The application decoded the pictures once; decoding again costs a tenth of the opening time.
    m_immagine = new wxStaticBitmap(this, wxID_STATIC, m_pictures.Get(WindowPicture::SingolaL),
                                    wxDefaultPosition, wxSize(166, 157), wxBORDER_SIMPLE);
    pictureColumn->Add(m_immagine, 0, wxALIGN_RIGHT | wxALL, kBorder);
    AddGroup(NewRow(top), EntryGroup::Movimento);

    // Row 3: the handle, with its two height boxes stacked.
    row = NewRow(top);
    AddGroup(row, EntryGroup::Comando);
    auto* heights = new wxBoxSizer(wxVERTICAL);
    row->Add(heights, 0, wxALIGN_CENTER_VERTICAL);
    AddGroup(heights, EntryGroup::AltezzeComando);

    // Row 4: packaging, the two kit boxes stacked, the claws.
    row = NewRow(top);
    AddGroup(row, EntryGroup::Confezionamento);
    auto* kits = new wxBoxSizer(wxVERTICAL);
    row->Add(kits, 0, wxALIGN_CENTER_VERTICAL);
    AddGroup(kits, EntryGroup::Kit);
    AddGroup(row, EntryGroup::Rostri);

    // Row 5: the side sash's heading.
    row = NewRow(top);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Accessori per anta affiancata")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    row->Add(new wxStaticLine(this, wxID_STATIC), 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    // Row 6: the side sash's accessories.
    AddGroup(NewRow(top), EntryGroup::AntaAffiancata);

    // Row 7: the summary list takes all the height and width left. Its least height leaves
    // room for the buttons below it on a 768 pixel screen.
    m_articoliList = new wxListCtrl(this, ID_LISTCTRL_ARTICOLI, wxDefaultPosition, wxSize(100, 150),
                                    wxLC_REPORT | wxLC_NO_SORT_HEADER);
    m_articoliList->SetMinSize(wxSize(100, 150));
    m_articoliList->AppendColumn(_("Codice"), wxLIST_FORMAT_LEFT);
    m_articoliList->AppendColumn(_("Finitura"), wxLIST_FORMAT_LEFT);
    m_articoliList->AppendColumn(_("N."), wxLIST_FORMAT_RIGHT);
    m_articoliList->AppendColumn(_("Descrizione"), wxLIST_FORMAT_LEFT);
    m_articoliList->AppendColumn(_("Totale"), wxLIST_FORMAT_RIGHT);
    for (int column = 0; column < kSummaryColumns; ++column)
        m_larghezzeColonne[column] =
            kColumnWidths[column] < 0 ? -1 : HeadingWidth(*m_articoliList, column, kColumnWidths[column]);
    top->Add(m_articoliList, 1, wxEXPAND | wxALL, kBorder);

    // Row 8: the buttons, in the corner where dialogs keep them; beside the side sash's
    // accessories they made the dialog too wide in the longer languages.
    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, kBorder);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    row->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    row->Add(new wxButton(this, wxID_CANCEL, _("Annulla")), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    wxASSERT_MSG(std::find(m_controlli.begin(), m_controlli.end(), nullptr) == m_controlli.end(),
                 "a control of the table has no place in the dialog");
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
