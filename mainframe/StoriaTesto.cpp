/*
 * Keeps whole field values on two stacks around the current one: undo and redo each push the
 * current value on one stack and pop the other. Characters typed one by one at the end merge into
 * a step until a new word begins.
 */
#include "mainframe/StoriaTesto.h"

namespace
{

bool Spazio(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One more character at the end of what was there.
bool Aggiunto(const wxString& prima, const wxString& dopo)
{
    return dopo.length() == prima.length() + 1 && dopo.StartsWith(prima);
}

// The first letter of a new word.
bool NuovaParola(const wxString& prima, const wxString& dopo)
{
    // `dopo` must not be empty; Cambiato asks only once Aggiunto has held.
    return !prima.empty() && Spazio(prima.Last()) && !Spazio(dopo.Last());
}

} // namespace

void CStoriaTesto::Azzera(const wxString& valore)
{
    m_prima.clear();
    m_dopo.clear();
    m_attuale = valore;
    m_scrivendo = false;
}

void CStoriaTesto::Cambiato(const wxString& valore)
{
    if (valore == m_attuale)
        return;
    const bool aggiunto = Aggiunto(m_attuale, valore);
    // Typing "ab cd" into an empty field stores "" and "ab ", so the first undo gives "ab " and
    // the second the empty field.
    if (!aggiunto || !m_scrivendo || m_prima.empty() || NuovaParola(m_attuale, valore))
    {
        m_prima.push_back(m_attuale);
        if (m_prima.size() > kPassiMassimi)
            m_prima.erase(m_prima.begin());
    }
    m_dopo.clear();
    m_attuale = valore;
    m_scrivendo = aggiunto;
}

bool CStoriaTesto::Annulla(wxString& valore)
{
    if (m_prima.empty())
        return false;
    m_dopo.push_back(m_attuale);
    m_attuale = m_prima.back();
    m_prima.pop_back();
    m_scrivendo = false;
    valore = m_attuale;
    return true;
}

bool CStoriaTesto::Ripeti(wxString& valore)
{
    if (m_dopo.empty())
        return false;
    m_prima.push_back(m_attuale);
    m_attuale = m_dopo.back();
    m_dopo.pop_back();
    m_scrivendo = false;
    valore = m_attuale;
    return true;
}
