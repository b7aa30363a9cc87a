/*
 * Builds the about box: icon and texts at the top, then the OK button and a logo. Either
 * constructor prepares the version prefix, and Create makes the window, fills it through
 * CreateControls and fits it to its contents. SetVersion may be called only after a successful
 * Create, because the label it changes does not exist before.
 */
#include "app/ui/AboutDialog.h"

#include "graphics/ui/PicturesUi.h"

#include <wx/button.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAboutDialog, wxDialog);

// Leaves the window uncreated, as wxWidgets' two-step construction needs; Create must follow
// before the dialog is used.
CAboutDialog::CAboutDialog() : m_testoVersione(_("Kolmexa4 versione")) {}

CAboutDialog::CAboutDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
    : m_testoVersione(_("Kolmexa4 versione"))
{
    Create(parent, id, caption, pos, size, style);
}

bool CAboutDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    // Keeps command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog")))
        return false;
    CreateControls();
    // Needs the sizer that CreateControls installs, and so comes after it. It resizes the dialog
    // to fit and sets that as the minimum size; centring follows because it depends on the final
    // size.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAboutDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // From here the dialog owns this sizer, which in turn owns the sizers added to it. The
    // controls belong to the dialog as their parent, so nothing here is deleted by hand.
    SetSizer(top);

    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    top->Add(heading, 0, wxEXPAND | wxALL, 5);
    heading->Add(new wxStaticBitmap(this, wxID_STATIC, GetBitmapResource(wxS("graphics/Kolmexa4_icon48.xpm")),
                                    wxDefaultPosition, wxSize(48, 48), 0, wxS("staticBitmap")),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* texts = new wxBoxSizer(wxVERTICAL);
    heading->Add(texts, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The only control kept in a member, since SetVersion changes its text later.
    m_etichettaVersione =
        new wxStaticText(this, wxID_STATIC, m_testoVersione, wxDefaultPosition, wxDefaultSize, 0, wxS("staticText"));
    texts->Add(m_etichettaVersione, 0, wxALIGN_LEFT | wxALL, 5);
    texts->Add(new wxStaticText(this, wxID_STATIC, _("Configuratore Kolmexa4"), wxDefaultPosition, wxDefaultSize, 0,
                                wxS("staticText")),
               0, wxALL, 5);
    texts->Add(new wxStaticText(this, wxID_STATIC, _("Copyright (C) Tarvo. Tutti i diritti riservati."),
                                wxDefaultPosition, wxDefaultSize, 0, wxS("staticText")),
               0, wxALL, 5);

    // The standard id wxID_OK lets wxDialog close itself on a click, which is why the event table
    // has no entries.
    auto* ok =
        new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("button"));
    ok->SetDefault();
    top->Add(ok, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    top->Add(new wxStaticBitmap(this, wxID_STATIC, GetBitmapResource(wxS("graphics/logo-tarvo-trasparente.png")),
                                wxDefaultPosition, wxSize(322, 65), 0, wxS("staticBitmap")),
             0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void CAboutDialog::SetVersion(const wxString& version)
{
    // Rebuilt from the fixed prefix each time, so a second call replaces the version instead of
    // appending to it.
    m_etichettaVersione->SetLabel(m_testoVersione + wxS(" ") + version);
}

// Maps the two picture names used by CreateControls to their sources; another name gives a null
// bitmap.
wxBitmap CAboutDialog::GetBitmapResource(const wxString& name)
{
    if (name == wxS("graphics/Kolmexa4_icon48.xpm"))
    {
        // The 48-pixel picture is not loaded under its own name but taken from the program icon's
        // bundle by size.
        const wxIcon icon = GetProgramIcon(wxS("graphics/Kolmexa4_icon.xpm")).GetIcon(wxSize(48, 48));
        wxBitmap bitmap;
        // Without a usable icon the bitmap stays empty, and its control still has the 48 by 48
        // size requested for it.
        if (icon.IsOk())
            bitmap.CopyFromIcon(icon);
        return bitmap;
    }
    if (name == wxS("graphics/logo-tarvo-trasparente.png"))
        return GetDialogPictureResource(name);
    return wxNullBitmap;
}

// clang-format off
wxBEGIN_EVENT_TABLE(CAboutDialog, wxDialog)
wxEND_EVENT_TABLE()
