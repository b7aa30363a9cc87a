#pragma once

#include "base/ui/WindowLayoutUi.h"
#include "mainframe/ModificaGruppo.h"

#include <wx/dialog.h>

class IReporter;
class wxChoice;
class wxTextCtrl;

// One change for many windows: the fields that make sense to change together, each on
// "lascia invariato" until the user picks a value. It works on a model the caller keeps,
// which holds the fields to set once the dialog ends with OK.
class CModificaGruppoDialog : public wxDialog
{
    wxDECLARE_EVENT_TABLE();

public:
    // A number typed wrongly is told through `reporter`, and the dialog stays open.
    CModificaGruppoDialog(wxWindow* parent, CModificaGruppoModel& model, size_t serramenti, IReporter& reporter);
    ~CModificaGruppoDialog() override;

    wxChoice* GetChoice(int scelta) const { return m_scelte[scelta]; }
    wxTextCtrl* GetText(int numero) const { return m_numeri[numero]; }

    bool TransferDataFromWindow() override;

private:
    void Mostra(int scelta);
    void OnChoice(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    CModificaGruppoModel& m_model;
    IReporter& m_reporter;
    wxChoice* m_scelte[CModificaGruppoModel::kScelte] = {};
    wxTextCtrl* m_numeri[CModificaGruppoModel::kNumeri] = {};
    CWindowLayout m_layout;
};
