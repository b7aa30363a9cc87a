/*
 * Shows the state of an update model as one column of controls and turns button clicks, timer
 * ticks and close requests into calls on that model. The first idle event starts a check on
 * another thread; its answer is queued back to the GUI thread, stored in the model and drawn by
 * Mostra, which has to run after each change of the model. The catalogue download runs inside its
 * button's handler and calls Avanza, which lets pending events through, so the cancel and close
 * handlers can run while the download is still on the stack.
 */
#include "update/ui/DlgControlloAggiornamenti.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <climits>

CDlgControlloAggiornamenti::CDlgControlloAggiornamenti(wxWindow* parent, const AggiornamentiContext& context,
                                                       wxWindowID id, const wxString& caption, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : m_model(context), m_avviaBrowser([](const wxString& url) { return wxLaunchDefaultBrowser(url); }),
      m_pulsazione(this)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The base was default-constructed, so the window exists only from here on; the controls need
    // it as their parent.
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    // All the groups are still visible here, so the minimum size has room for every one. The
    // larger of the fitted and the requested size then wins in each direction: 350 by 420 fitted
    // against 400 by 300 requested gives 400 by 420.
    GetSizer()->SetSizeHints(this);
    // The controls show one group at a time; the dialog keeps its size while they change.
    SetSize(wxSize(std::max(size.x, GetSize().x), std::max(size.y, GetSize().y)));
    Centre(wxBOTH);
    Mostra();
}

// Builds the column from top to bottom, which is also the tab order. The dialog owns its child
// windows and deletes them, so the member pointers are never freed here.
void CDlgControlloAggiornamenti::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    auto* box = new wxBoxSizer(wxVERTICAL);
    top->Add(box, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    const auto label = [this, box](const wxString& text, const wxString& name = wxS("staticText"))
    {
        auto* l = new wxStaticText(this, wxID_STATIC, text, wxDefaultPosition, wxDefaultSize, 0, name);
        box->Add(l, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        return l;
    };
    const auto button = [this, box](wxWindowID id, const wxString& text)
    {
        auto* b = new wxButton(this, id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("button"));
        box->Add(b, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        return b;
    };

    m_lblRicerca = label(m_model.EtichettaRicerca(), wxS("m_lblRicerca"));
    m_gaugeRicerca = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL,
                                 wxDefaultValidator, wxS("m_gaugeRicerca"));
    box->Add(m_gaugeRicerca, 0, wxGROW | wxALL, 5);
    m_lblVersioneArchivi = label(m_model.EtichettaVersioneArchivi());
    m_lblVersioneProgramma = label(m_model.EtichettaVersioneProgramma());
    box->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_lblNessunAggiornamento = label(_("Non sono stati trovati aggiornamenti."));
    m_lblArchivi = label(_("E' stato trovato un aggiornamento degli archivi."));
    m_btnArchivi = button(ID_BUTTON_SCARICA_ARCHIVI, _("Scarica aggiornamento archivi"));
    box->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_lblProgramma = label(_("E' stato trovato un aggiornamento del programma."));
    m_btnProgramma = button(ID_BUTTON_SCARICA_PROGRAMMA, _("Scarica aggiornamento programma"));
    box->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_lblScaricamento = label(_("Scaricamento in corso, si prega di attendere..."));
    m_gauge = new wxGauge(this, ID_GAUGE_SCARICAMENTO, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL,
                          wxDefaultValidator, wxS("gauge"));
    box->Add(m_gauge, 0, wxGROW | wxALL, 5);
    m_btnAnnulla = button(ID_BUTTON_ANNULLA_SCARICAMENTO, _("Annulla scaricamento"));
    box->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The cancel id: Escape presses it.
    m_btnChiudi = button(wxID_CANCEL, _("Chiudi"));
}

void CDlgControlloAggiornamenti::Mostra()
{
    m_lblRicerca->SetLabel(m_model.EtichettaRicerca());
    m_lblVersioneArchivi->SetLabel(m_model.EtichettaVersioneArchivi());
    m_lblVersioneProgramma->SetLabel(m_model.EtichettaVersioneProgramma());
    m_lblScaricamento->SetLabel(m_model.EtichettaScaricamento());
    // Visible only while m_controllo is set, so a check must be stopped before this call for its
    // gauge to disappear.
    m_gaugeRicerca->Show(ControlloInCorso());
    m_lblNessunAggiornamento->Show(m_model.mostraNessunAggiornamento);
    m_lblArchivi->Show(m_model.mostraArchivi);
    m_btnArchivi->Show(m_model.mostraArchivi);
    m_lblProgramma->Show(m_model.mostraProgramma);
    m_btnProgramma->Show(m_model.mostraProgramma);
    m_lblScaricamento->Show(m_model.mostraScaricamento);
    m_gauge->Show(m_model.mostraScaricamento);
    m_btnAnnulla->Show(m_model.mostraScaricamento);
    m_btnArchivi->Enable(m_model.pulsantiAbilitati);
    m_btnProgramma->Enable(m_model.pulsantiAbilitati);
    m_btnAnnulla->Enable(m_model.scaricamentoInCorso);
    // The window only grows: at 400 by 300, a best size of 450 by 280 makes it 450 by 300.
    const wxSize best = GetBestSize();
    if (best.x > GetSize().x || best.y > GetSize().y)
        SetSize(wxSize(std::max(best.x, GetSize().x), std::max(best.y, GetSize().y)));
    Layout();
    // While a download is on the stack the closing waits; the Mostra at the end of
    // OnScaricaArchivi then carries it out.
    if (m_model.chiudi && !m_model.scaricamentoInCorso)
        EndDialog(wxID_CANCEL);
}

void CDlgControlloAggiornamenti::ControllaVersioni()
{
    // Set first, so that later idle events do not start a second check.
    m_model.m_controllato = true;
    // The answer reaches this dialog only while it still waits for this very check: once the
    // check is ended or the dialog gone, so is the token.
    m_attesa = std::make_shared<char>();
    // A weak reference, because a shared one held by the queued answer would keep the token alive
    // after the dialog has gone.
    std::weak_ptr<char> attesa = m_attesa;
    // Runs on the reading thread: only the queueing of an event is safe there.
    auto fatto = [this, attesa](const RispostaVersioni& risposta)
    {
        if (!wxTheApp)
            return;
        // Queued on the application, which outlives the dialog. The token is tested on the GUI
        // thread, the same one that drops it, so it cannot vanish between the test and the call.
        wxTheApp->CallAfter(
            [this, attesa, risposta]
            {
                if (!attesa.expired())
                    Risposta(risposta);
            });
    };
    m_controllo = std::make_unique<CControlloVersioni>(m_model.UrlAggiornamenti(), std::move(fatto));
    m_gaugeRicerca->Pulse();
    m_pulsazione.Start(100);
    Mostra();
}

void CDlgControlloAggiornamenti::Risposta(const RispostaVersioni& risposta)
{
    // Comes first so that Mostra finds no check running. The answer belongs to the queued call,
    // not to the check destroyed here.
    FermaControllo();
    m_model.Risposta(risposta);
    Mostra();
}

// Harmless when no check is running, so every way of closing may call it, even twice. An answer
// already queued is dropped with the token.
void CDlgControlloAggiornamenti::FermaControllo()
{
    m_pulsazione.Stop();
    m_attesa.reset();
    m_controllo.reset();
}

void CDlgControlloAggiornamenti::OnTimer(wxTimerEvent&)
{
    m_gaugeRicerca->Pulse();
}

// The gauge counts in int, so a total above INT_MAX is treated like an unknown one and only
// pulses.
bool CDlgControlloAggiornamenti::Avanza(std::uint64_t scaricati, std::uint64_t totale)
{
    // Without a size the gauge can only show that the download goes on; the button still works.
    if (totale > 0 && totale <= static_cast<std::uint64_t>(INT_MAX))
    {
        if (m_gauge->GetRange() != static_cast<int>(totale))
            m_gauge->SetRange(static_cast<int>(totale));
        // More bytes than announced leave the gauge full: 1200 received of 1000 shows 1000.
        m_gauge->SetValue(static_cast<int>(std::min(scaricati, totale)));
    }
    else
        m_gauge->Pulse();
    m_gauge->Update();
    // Clicks on cancel and close are handled inside this call. The argument true makes a nested
    // call return quietly instead of raising an assertion.
    wxTheApp->Yield(true);
    return true; // the model stops the download once its cancel is set
}

void CDlgControlloAggiornamenti::OnIdle(wxIdleEvent& event)
{
    // A dialog closed before its first idle time checks nothing.
    if (!m_model.m_controllato && !m_model.chiudi)
        ControllaVersioni();
    event.Skip();
}

void CDlgControlloAggiornamenti::OnClose(wxCloseEvent& event)
{
    // Closing in the middle of a download is a cancel: the download cleans up first, and the
    // dialog closes when it has.
    if (!m_model.ChiudiRichiesto() && event.CanVeto())
    {
        event.Veto();
        return;
    }
    // The check ends before the event goes on to the default handler, which closes the dialog by
    // simulating its cancel button.
    FermaControllo();
    event.Skip();
}

void CDlgControlloAggiornamenti::OnChiudi(wxCommandEvent&)
{
    if (!m_model.ChiudiRichiesto())
        return;
    FermaControllo();
    EndDialog(wxID_CANCEL);
}

// Returns only when the download is over. The first Mostra brings up the gauge and the cancel
// button, the second shows the outcome or performs a close asked for meanwhile.
void CDlgControlloAggiornamenti::OnScaricaArchivi(wxCommandEvent&)
{
    m_gauge->SetValue(0);
    m_model.IniziaScaricamento();
    Mostra();
    m_model.ScaricaArchivi(*this);
    Mostra();
}

void CDlgControlloAggiornamenti::OnScaricaProgramma(wxCommandEvent&)
{
    m_model.ScaricaProgramma(m_avviaBrowser);
    Mostra();
}

// Runs from within Avanza while the download waits, so it only leaves a flag for the model to
// find.
void CDlgControlloAggiornamenti::OnAnnulla(wxCommandEvent&)
{
    m_model.annulla = true;
}

// clang-format off
wxBEGIN_EVENT_TABLE(CDlgControlloAggiornamenti, wxDialog)
    EVT_IDLE(CDlgControlloAggiornamenti::OnIdle)
    EVT_TIMER(wxID_ANY, CDlgControlloAggiornamenti::OnTimer)
    EVT_CLOSE(CDlgControlloAggiornamenti::OnClose)
    EVT_BUTTON(ID_BUTTON_SCARICA_ARCHIVI, CDlgControlloAggiornamenti::OnScaricaArchivi)
    EVT_BUTTON(ID_BUTTON_SCARICA_PROGRAMMA, CDlgControlloAggiornamenti::OnScaricaProgramma)
    EVT_BUTTON(ID_BUTTON_ANNULLA_SCARICAMENTO, CDlgControlloAggiornamenti::OnAnnulla)
    EVT_BUTTON(wxID_CANCEL, CDlgControlloAggiornamenti::OnChiudi)
wxEND_EVENT_TABLE()
