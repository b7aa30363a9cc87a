#pragma once

// What the dialog for changing many windows at once decides, without its window: the fields
// that make sense to change together, each starting on "lascia invariato", their choices as
// the look-ups give them for the first selected window, and the fields to set on OK.

#include "entry/DatiSerramentoModel.h"
#include "entry/SerramentiInBlocco.h"

#include <wx/string.h>

#include <vector>

// A choice whose first item leaves the field as each window has it.
struct SceltaGruppo
{
    const char* campo;           // the entry field it sets
    wxString etichetta;          // translated
    std::vector<wxString> testi; // after "lascia invariato"
    std::vector<int> chiavi;     // the field's value of each item
    int selezione = 0;           // 0: lascia invariato

    int Chiave() const { return selezione > 0 ? chiavi[selezione - 1] : 0; }
};

// A number typed in; empty leaves the field as it is.
struct NumeroGruppo
{
    const char* campo;
    wxString etichetta;
    wxString testo;
};

class CModificaGruppoModel
{
public:
    enum Scelta
    {
        TipoCerniera,
        FinituraCerniera,
        Confezionamento,
        Manovra,
        Fulcro,
        TipoComando,
        CodiceComando,
        FinituraComando,
        Kit6,
        Kit8,
        kScelte
    };
    enum Numero
    {
        Rostri,
        Spessore,
        Quantita,
        kNumeri
    };

    CModificaGruppoModel(const EntryContext& context, const CSerramento& primo);

    const SceltaGruppo& GetScelta(int scelta) const { return m_scelte[scelta]; }
    NumeroGruppo& GetNumero(int numero) { return m_numeri[numero]; }
    const NumeroGruppo& GetNumero(int numero) const { return m_numeri[numero]; }

    // The user picked item `indice` (0 is "lascia invariato"). The choices that depend on it
    // are offered again, as the dialog would offer them for the first window so changed, and
    // go back to "lascia invariato".
    void Scegli(int scelta, int indice);

    // The fields to set on every window: those not left as they are. False, with the reason
    // in `errore`, when a number typed in is none.
    bool Campi(std::vector<CampoImpostato>& campi, wxString& errore) const;

private:
    void RiempiDa(int scelta);

    CSerramento m_primo;           // the first window as it is
    CDatiSerramentoModel m_lookup; // the first window as the choices made so far change it
    SceltaGruppo m_scelte[kScelte];
    NumeroGruppo m_numeri[kNumeri];
};

// "Riga 4 (Cucina): message", one a line; `riga` says whether the numbers are a list's rows or
// the order's entries.
wxString TestoRifiutati(const std::vector<SerramentoRifiutato>& rifiutati, bool riga);
