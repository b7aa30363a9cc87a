#pragma once

#include "base/ui/WindowLayoutUi.h"

#include <wx/dialog.h>

#include <vector>

// What a window list or a change of many windows did: a sentence, then every refused window
// with the dialog's message in a list that scrolls however long it is, and the answers.
class CRiepilogoElencoDialog : public wxDialog
{
    wxDECLARE_EVENT_TABLE();

public:
    // `risposte` are the buttons, the first the default; the dialog ends with the index of
    // the one pressed.
    CRiepilogoElencoDialog(wxWindow* parent, const wxString& caption, const wxString& testo, const wxString& rifiutati,
                           const std::vector<wxString>& risposte);
    ~CRiepilogoElencoDialog() override;

    // Shows it modally: the index of the answer, or -1 when it was closed without one.
    int Chiedi();

    const wxString& GetTesto() const { return m_testo; }
    const wxString& GetRifiutati() const { return m_rifiutati; }
    const std::vector<wxString>& GetRisposte() const { return m_risposte; }

private:
    void OnRisposta(wxCommandEvent& event);

    wxString m_testo;
    wxString m_rifiutati;
    std::vector<wxString> m_risposte;
    CWindowLayout m_layout;
};
