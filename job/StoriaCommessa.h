#pragma once

// The order's undo history. A step keeps only what one action changed: the entries it took out
// and put in, each with its position, and the extruder and profile before and after; never the
// whole order, so a long history of a large order stays small.

#include "job/Commessa.h"

#include <wx/string.h>

#include <cstddef>
#include <deque>
#include <vector>

// One entry with its position in the order.
struct VoceStoria
{
    size_t posizione = 0;
    CSerramento serramento;
};

// One action on the order, able to go both ways.
struct PassoStoria
{
    wxString nome; // the action, translated: "Elimina serramento"
    // Taken out, at their positions in the order as it was, ascending.
    std::vector<VoceStoria> tolti;
    // Put in, at their positions in the order as it became, ascending.
    std::vector<VoceStoria> messi;
    int estrusorePrima = NessunaScelta;
    int profiloPrima = NessunaScelta;
    int estrusoreDopo = NessunaScelta;
    int profiloDopo = NessunaScelta;

    bool Vuoto() const
    {
        return tolti.empty() && messi.empty() && estrusorePrima == estrusoreDopo && profiloPrima == profiloDopo;
    }
};

// Where an action, its undo or its redo changed the order's entries: the positions taken out,
// in the order as it was, and put in, in the order as it became, both ascending; an entry
// changed in place is in both. What is kept per entry beside the order (a check's results, a
// view's texts) follows the order through this alone, however large the order.
struct CambioPosizioni
{
    std::vector<size_t> tolti;
    std::vector<size_t> messi;
    // False when the history could not tell (another order, a history dropped).
    bool noto = true;
};

class CStoriaCommessa
{
public:
    // The oldest steps go beyond this many.
    static constexpr size_t kPassiMassimi = 100;

    // A step just made on the order; the steps undone before it can no longer be redone.
    void Registra(PassoStoria passo);

    bool PuoAnnullare() const { return m_fatti > 0; }
    bool PuoRipetere() const { return m_fatti < m_passi.size(); }
    // The action the next undo or redo takes back or makes again; empty when there is none.
    wxString NomeAnnulla() const;
    wxString NomeRipeti() const;

    // Take back the last step, or make again the last one taken back. The order is modified
    // exactly when it differs from the state last saved. False when there was nothing to do, or
    // when the order no longer matches the history, which is then dropped and the order left as
    // it is.
    bool Annulla(CCommessa& commessa);
    bool Ripeti(CCommessa& commessa);

    // The order as it stands was just saved.
    void Salvata();
    // Another order: nothing of the old one can be undone, and it counts as saved as it is.
    void Svuota();
    // The history no longer matches the order: nothing can be undone, and no undo can bring
    // back the saved state.
    void Dimentica();
    // Whether the order is as it was saved, as far as the history can tell.
    bool AlSalvataggio() const { return m_salvato == static_cast<long>(m_fatti); }

    size_t Passi() const { return m_passi.size(); }

    // The entries changed by the last step undone or redone, at their positions now.
    const std::vector<size_t>& UltimiToccati() const { return m_cambio.messi; }
    // What the last step made, undone or redone changed; nothing when the last action changed
    // no entry.
    const CambioPosizioni& UltimoCambio() const { return m_cambio; }

private:
    bool Applica(CCommessa& commessa, const PassoStoria& passo, bool indietro);

    std::deque<PassoStoria> m_passi;
    size_t m_fatti = 0; // steps in effect: m_passi[0, m_fatti)
    long m_salvato = 0; // m_fatti when last saved; -1 when that state is out of reach
    CambioPosizioni m_cambio{{}, {}, false};
};

// Records the action that runs while it lives as one step, when the action changed the order.
// It is told beforehand which entries the action may change or take out, and copies only those:
// the rest of the order is never copied, however large. Entries the action puts in are at the
// end of the order unless it says where (`Messi`). One on the stack around an action is all that
// action needs to be undone.
class CRegistraPasso
{
public:
    // `tocca`: positions, in the order as it is, of the entries the action may change in place
    // or take out. An action either takes out all of them or none.
    CRegistraPasso(CStoriaCommessa& storia, const CCommessa& commessa, const wxString& nome,
                   std::vector<size_t> tocca = {});
    ~CRegistraPasso();
    CRegistraPasso(const CRegistraPasso&) = delete;
    CRegistraPasso& operator=(const CRegistraPasso&) = delete;

    // Where the action put entries in, in the order as it became.
    void Messi(std::vector<size_t> posizioni);

private:
    PassoStoria Passo() const;

    CStoriaCommessa& m_storia;
    const CCommessa& m_commessa;
    wxString m_nome;
    size_t m_quanti;
    std::vector<VoceStoria> m_prima; // the entries at `tocca`, as they were
    std::vector<size_t> m_messi;
    bool m_messiDetti = false;
    int m_estrusore;
    int m_profilo;
};

// Every position of the order: for an action that may change any entry.
std::vector<size_t> TutteLeVoci(const CCommessa& commessa);
