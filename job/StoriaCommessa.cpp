#include "job/StoriaCommessa.h"

#include <utility>

namespace
{

void TuttoIlTratto(PassoStoria& passo, const std::vector<CSerramento>& prima, const std::vector<CSerramento>& dopo,
                   size_t inizio, size_t finePrima, size_t fineDopo)
{
    for (size_t i = inizio; i < finePrima; ++i)
        passo.tolti.push_back({i, prima[i]});
    for (size_t i = inizio; i < fineDopo; ++i)
        passo.messi.push_back({i, dopo[i]});
}

// The positions of `lungo` that are not in `corto`, when `corto` is `lungo` with only some
// entries left out; false otherwise.
bool SoloAggiunte(const std::vector<CSerramento>& corto, size_t inizioCorto, size_t fineCorto,
                  const std::vector<CSerramento>& lungo, size_t inizioLungo, size_t fineLungo,
                  std::vector<size_t>& aggiunte)
{
    size_t i = inizioCorto;
    for (size_t j = inizioLungo; j < fineLungo; ++j)
    {
        if (i < fineCorto && corto[i] == lungo[j])
            ++i;
        else
            aggiunte.push_back(j);
    }
    return i == fineCorto;
}

} // namespace

PassoStoria ConfrontaCommessa(const wxString& nome, const std::vector<CSerramento>& prima, int estrusorePrima,
                              int profiloPrima, const CCommessa& commessa)
{
    PassoStoria passo;
    passo.nome = nome;
    passo.estrusorePrima = estrusorePrima;
    passo.profiloPrima = profiloPrima;
    passo.estrusoreDopo = commessa.Estrusore;
    passo.profiloDopo = commessa.Profilo;

    const std::vector<CSerramento>& dopo = commessa.Serramenti;
    const size_t n = prima.size();
    const size_t m = dopo.size();
    size_t inizio = 0;
    while (inizio < n && inizio < m && prima[inizio] == dopo[inizio])
        ++inizio;
    size_t coda = 0;
    while (coda < n - inizio && coda < m - inizio && prima[n - 1 - coda] == dopo[m - 1 - coda])
        ++coda;
    const size_t finePrima = n - coda;
    const size_t fineDopo = m - coda;

    std::vector<size_t> posizioni;
    if (finePrima - inizio == fineDopo - inizio)
    {
        // Edited in place: only the entries that differ.
        for (size_t i = inizio; i < finePrima; ++i)
        {
            if (!(prima[i] == dopo[i]))
            {
                passo.tolti.push_back({i, prima[i]});
                passo.messi.push_back({i, dopo[i]});
            }
        }
    }
    else if (fineDopo > finePrima)
    {
        if (SoloAggiunte(prima, inizio, finePrima, dopo, inizio, fineDopo, posizioni))
            for (const size_t j : posizioni)
                passo.messi.push_back({j, dopo[j]});
        else
            TuttoIlTratto(passo, prima, dopo, inizio, finePrima, fineDopo);
    }
    else
    {
        if (SoloAggiunte(dopo, inizio, fineDopo, prima, inizio, finePrima, posizioni))
            for (const size_t i : posizioni)
                passo.tolti.push_back({i, prima[i]});
        else
            TuttoIlTratto(passo, prima, dopo, inizio, finePrima, fineDopo);
    }
    return passo;
}

void CStoriaCommessa::Registra(PassoStoria passo)
{
    if (passo.Vuoto())
        return;
    m_passi.erase(m_passi.begin() + static_cast<std::ptrdiff_t>(m_fatti), m_passi.end());
    if (m_salvato > static_cast<long>(m_fatti))
        m_salvato = -1;
    m_passi.push_back(std::move(passo));
    ++m_fatti;
    if (m_passi.size() > kPassiMassimi)
    {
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
    m_toccati.clear();
}

void CStoriaCommessa::Dimentica()
{
    Svuota();
    m_salvato = -1;
}

bool CStoriaCommessa::Applica(CCommessa& commessa, const PassoStoria& passo, bool indietro)
{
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
    const size_t restano = serramenti.size() - via.size();
    for (size_t i = 0; i < dentro.size(); ++i)
        if (dentro[i].posizione > restano + i)
            return false;

    for (auto voce = via.rbegin(); voce != via.rend(); ++voce)
        serramenti.erase(serramenti.begin() + static_cast<std::ptrdiff_t>(voce->posizione));
    m_toccati.clear();
    for (const VoceStoria& voce : dentro)
    {
        serramenti.insert(serramenti.begin() + static_cast<std::ptrdiff_t>(voce.posizione), voce.serramento);
        m_toccati.push_back(voce.posizione);
    }
    commessa.Estrusore = indietro ? passo.estrusorePrima : passo.estrusoreDopo;
    commessa.Profilo = indietro ? passo.profiloPrima : passo.profiloDopo;
    return true;
}

CRegistraPasso::CRegistraPasso(CStoriaCommessa& storia, const CCommessa& commessa, const wxString& nome)
    : m_storia(storia), m_commessa(commessa), m_nome(nome), m_prima(commessa.Serramenti),
      m_estrusore(commessa.Estrusore), m_profilo(commessa.Profilo)
{
}

CRegistraPasso::~CRegistraPasso()
{
    try
    {
        m_storia.Registra(ConfrontaCommessa(m_nome, m_prima, m_estrusore, m_profilo, m_commessa));
    }
    catch (...)
    {
        // A step that cannot be kept must not leave the earlier ones to undo the wrong entries.
        m_storia.Dimentica();
    }
}
