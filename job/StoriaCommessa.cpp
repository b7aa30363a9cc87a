/*
 * Records actions on an order as reversible steps and plays them backwards or forwards. A
 * CRegistraPasso copies the entries at risk when built; its destructor compares them with the
 * order and hands the resulting step to Registra. Annulla and Ripeti pass a step to Applica, which
 * checks the order against it before swapping entries. m_fatti divides the steps in effect from
 * those undone, and m_salvato is compared with it to tell whether the order is as saved. The
 * recorder holds references, so the history and the order must outlive it.
 */
#include "job/StoriaCommessa.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace
{

CambioPosizioni Posizioni(const std::vector<VoceStoria>& tolti, const std::vector<VoceStoria>& messi)
{
    CambioPosizioni cambio;
    for (const VoceStoria& voce : tolti)
        cambio.tolti.push_back(voce.posizione);
    for (const VoceStoria& voce : messi)
        cambio.messi.push_back(voce.posizione);
    return cambio;
}

} // namespace

void CStoriaCommessa::Registra(PassoStoria passo)
{
    // Set before the empty check, so that an action without effect clears the previous change; it
    // leaves the steps that can be redone in place.
    m_cambio = Posizioni(passo.tolti, passo.messi);
    if (passo.Vuoto())
        return;
    m_passi.erase(m_passi.begin() + static_cast<std::ptrdiff_t>(m_fatti), m_passi.end());
    // Saved at 5 steps, undone to 3, then a new action: the saved state went with the erased
    // steps, and without the -1 the count would match it again at 5.
    if (m_salvato > static_cast<long>(m_fatti))
        m_salvato = -1;
    m_passi.push_back(std::move(passo));
    ++m_fatti;
    if (m_passi.size() > kPassiMassimi)
    {
        // Dropping the oldest step shifts the counts down by one. A m_salvato of 0 becomes -1,
        // rightly: that state lay before the dropped step.
        m_passi.pop_front();
        --m_fatti;
        if (m_salvato >= 0)
            --m_salvato;
    }
}

wxString CStoriaCommessa::NomeAnnulla() const
{
    return PuoAnnullare() ? m_passi[m_fatti - 1].nome : wxString();
}

wxString CStoriaCommessa::NomeRipeti() const
{
    return PuoRipetere() ? m_passi[m_fatti].nome : wxString();
}

bool CStoriaCommessa::Annulla(CCommessa& commessa)
{
    if (!PuoAnnullare())
        return false;
    if (!Applica(commessa, m_passi[m_fatti - 1], true))
    {
        Dimentica();
        return false;
    }
    // The count moves only after Applica succeeded. Undoing past a save makes the order modified
    // again, hence the comparison instead of a plain false.
    --m_fatti;
    commessa.Modificata = !AlSalvataggio();
    return true;
}

bool CStoriaCommessa::Ripeti(CCommessa& commessa)
{
    if (!PuoRipetere())
        return false;
    if (!Applica(commessa, m_passi[m_fatti], false))
    {
        Dimentica();
        return false;
    }
    ++m_fatti;
    commessa.Modificata = !AlSalvataggio();
    return true;
}

void CStoriaCommessa::Salvata()
{
    m_salvato = static_cast<long>(m_fatti);
}

void CStoriaCommessa::Svuota()
{
    m_passi.clear();
    m_fatti = 0;
    m_salvato = 0;
    m_cambio = CambioPosizioni{{}, {}, false};
}

void CStoriaCommessa::Dimentica()
{
    Svuota();
    // Must follow Svuota, whose 0 would equal m_fatti and make the order count as saved.
    m_salvato = -1;
}

bool CStoriaCommessa::Applica(CCommessa& commessa, const PassoStoria& passo, bool indietro)
{
    // Undoing takes out what the step put in and puts back what it took out; redoing does the
    // reverse.
    const std::vector<VoceStoria>& via = indietro ? passo.messi : passo.tolti;
    const std::vector<VoceStoria>& dentro = indietro ? passo.tolti : passo.messi;
    std::vector<CSerramento>& serramenti = commessa.Serramenti;
    const int estrusoreDa = indietro ? passo.estrusoreDopo : passo.estrusorePrima;
    const int profiloDa = indietro ? passo.profiloDopo : passo.profiloPrima;

    // Everything is checked before anything changes: an order that went its own way since
    // (changed by something that left no step) is never half undone.
    if (commessa.Estrusore != estrusoreDa || commessa.Profilo != profiloDa)
        return false;
    for (const VoceStoria& voce : via)
        if (voce.posizione >= serramenti.size() || !(serramenti[voce.posizione] == voce.serramento))
            return false;
    // Each insertion may go at most at the end of what is there by then: 5 entries less 2 leave 3,
    // so the first goes at 3 or below, the second at 4 or below.
    const size_t restano = serramenti.size() - via.size();
    for (size_t i = 0; i < dentro.size(); ++i)
        if (dentro[i].posizione > restano + i)
            return false;

    // Erasing from the back keeps the positions still to be erased valid; inserting in ascending
    // order then lands each entry at its final position.
    for (auto voce = via.rbegin(); voce != via.rend(); ++voce)
        serramenti.erase(serramenti.begin() + static_cast<std::ptrdiff_t>(voce->posizione));
    for (const VoceStoria& voce : dentro)
        serramenti.insert(serramenti.begin() + static_cast<std::ptrdiff_t>(voce.posizione), voce.serramento);
    m_cambio = Posizioni(via, dentro);
    commessa.Estrusore = indietro ? passo.estrusorePrima : passo.estrusoreDopo;
    commessa.Profilo = indietro ? passo.profiloPrima : passo.profiloDopo;
    return true;
}

CRegistraPasso::CRegistraPasso(CStoriaCommessa& storia, const CCommessa& commessa, const wxString& nome,
                               std::vector<size_t> tocca)
    : m_storia(storia), m_commessa(commessa), m_nome(nome), m_quanti(commessa.Serramenti.size()),
      m_estrusore(commessa.Estrusore), m_profilo(commessa.Profilo)
{
    // Passo walks these positions in ascending order and compares their number with the entries
    // lost, so duplicates would spoil both.
    std::sort(tocca.begin(), tocca.end());
    tocca.erase(std::unique(tocca.begin(), tocca.end()), tocca.end());
    m_prima.reserve(tocca.size());
    for (const size_t i : tocca)
        if (i < m_quanti)
            m_prima.push_back({i, commessa.Serramenti[i]});
}

void CRegistraPasso::Messi(std::vector<size_t> posizioni)
{
    std::sort(posizioni.begin(), posizioni.end());
    posizioni.erase(std::unique(posizioni.begin(), posizioni.end()), posizioni.end());
    m_messi = std::move(posizioni);
    // Set for an empty list too, which says that nothing was put in; Passo then no longer assumes
    // new entries at the end.
    m_messiDetti = true;
}

PassoStoria CRegistraPasso::Passo() const
{
    PassoStoria passo;
    passo.nome = m_nome;
    passo.estrusorePrima = m_estrusore;
    passo.profiloPrima = m_profilo;
    passo.estrusoreDopo = m_commessa.Estrusore;
    passo.profiloDopo = m_commessa.Profilo;

    const std::vector<CSerramento>& dopo = m_commessa.Serramenti;
    const size_t quanti = dopo.size();
    std::vector<size_t> messi = m_messi;
    // Unless the action said where, what it put in is at the end.
    if (!m_messiDetti)
        for (size_t i = m_quanti; i < quanti; ++i)
            messi.push_back(i);
    if (!messi.empty() && messi.back() >= quanti)
        throw std::logic_error("an entry put in beyond the order's end");
    // Checked first because the subtraction below is unsigned and would wrap round. With 10
    // entries before, 2 put in and 9 now, 3 were taken out, and exactly 3 must have been
    // announced.
    if (m_quanti + messi.size() < quanti)
        throw std::logic_error("the order grew beyond what the action said it put in");
    // What the order lost: nothing, or every entry the action was allowed to take out.
    const size_t tolti = m_quanti + messi.size() - quanti;
    const bool tuttiTolti = tolti != 0;
    if (tuttiTolti && tolti != m_prima.size())
        throw std::logic_error("the order lost other entries than the action said it touches");

    if (tuttiTolti)
    {
        passo.tolti = m_prima;
    }
    else
    {
        // Each old entry's place now: the positions that are not new take the old entries in turn.
        auto nuovo = messi.begin();
        // With old entries A, B, C and new ones at 0 and 2, A is now at 1, B at 3 and C at 4.
        // Nothing was taken out on this branch, so each old entry still has a place.
        size_t posizione = 0;
        const auto saltaNuovi = [&]
        {
            while (nuovo != messi.end() && *nuovo == posizione)
                ++nuovo, ++posizione;
        };
        saltaNuovi();
        size_t vecchio = 0;
        for (const VoceStoria& voce : m_prima)
        {
            for (; vecchio < voce.posizione; ++vecchio)
            {
                ++posizione;
                saltaNuovi();
            }
            // An announced entry that stayed equal is left out of the step; a changed one goes in
            // both lists, at its old and its new position.
            if (!(dopo[posizione] == voce.serramento))
            {
                passo.tolti.push_back(voce);
                passo.messi.push_back({posizione, dopo[posizione]});
            }
        }
    }
    for (const size_t i : messi)
        passo.messi.push_back({i, dopo[i]});
    // Changed and new entries were added in two runs; Applica needs them in one ascending order.
    std::sort(passo.messi.begin(), passo.messi.end(),
              [](const VoceStoria& a, const VoceStoria& b) { return a.posizione < b.posizione; });
    return passo;
}

// Runs however the action ends, even by an exception, and records what the order has become by
// then. Nothing may escape from here, since an exception leaving a destructor ends the program.
CRegistraPasso::~CRegistraPasso()
{
    try
    {
        m_storia.Registra(Passo());
    }
    catch (...)
    {
        // A step that cannot be kept must not leave the earlier ones to undo the wrong entries.
        m_storia.Dimentica();
    }
}

// Given as `tocca`, this makes the recorder copy every entry, and an action that takes any out
// must then take out all of them.
std::vector<size_t> TutteLeVoci(const CCommessa& commessa)
{
    std::vector<size_t> tutte(commessa.Serramenti.size());
    for (size_t i = 0; i < tutte.size(); ++i)
        tutte[i] = i;
    return tutte;
}
