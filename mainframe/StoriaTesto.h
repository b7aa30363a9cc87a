#pragma once

// What was typed into one of the main window's text fields, to be taken back and typed again
// from the keyboard: the toolkit keeps no such history for its fields. Typing is taken back a
// word at a time, as in a word processor; a deletion or a paste is a step of its own.

#include <wx/string.h>

#include <vector>

class CStoriaTesto
{
public:
    static constexpr size_t kPassiMassimi = 100;

    // The field shows `valore` now, set by the program: nothing before it can be taken back.
    void Azzera(const wxString& valore);
    // The user changed the field to `valore`.
    void Cambiato(const wxString& valore);
    // The value the field goes back or forward to; false when there is none.
    bool Annulla(wxString& valore);
    bool Ripeti(wxString& valore);

    bool PuoAnnullare() const { return !m_prima.empty(); }
    bool PuoRipetere() const { return !m_dopo.empty(); }

private:
    std::vector<wxString> m_prima;
    std::vector<wxString> m_dopo;
    wxString m_attuale;
    bool m_scrivendo = false; // the last change was a character typed at the end
};
