/*
 * Draws the entries through m_vista, which knows which entry each row shows under the current sort
 * and search. After a change Aggiorna() gives the view only the changed positions, while
 * Ricarica() gives it the whole order; both end in Ricostruisci(), which sets the row count, the
 * selection and the count notice. A sort or a search first saves the selection as entry indexes,
 * because row numbers mean something else afterwards. Shown columns are tied to the model's by
 * m_mostrate, so a column number from the control must pass through ColonnaModello().
 */
#include "mainframe/ui/SerramentiList.h"

#include "base/ui/ListHeading.h"
#include "job/Commessa.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{

// The name column is never narrower than this, however many columns are shown beside it.
constexpr int kNomeMinimo = 120;

} // namespace

// `commessa` must be callable, though it may return null when no order is open; `nomi` may be left
// empty, and then no names are read.
CSerramentiList::CSerramentiList(wxWindow* parent, wxWindowID id, std::function<const CCommessa*()> commessa,
                                 std::function<NomiCatalogo(const CCommessa&)> nomi)
    : wxListCtrl(parent, id, wxDefaultPosition, wxSize(100, 100), wxLC_REPORT | wxLC_VIRTUAL),
      m_commessa(std::move(commessa)), m_leggiNomi(std::move(nomi))
{
    // Set once and kept as a member, because drawing hands out a pointer to it that must outlive
    // the call.
    m_rosso.SetTextColour(*wxRED);
}

bool CSerramentiList::VistaAttuale() const
{
    // The order may have been replaced, or may have shrunk, before the list is told.
    return m_vista.Commessa() == m_commessa();
}

wxString CSerramentiList::OnGetItemText(long item, long column) const
{
    // A row beyond the view, or a view on another order, gives an empty text. The bounds are
    // tested before Indice() is asked.
    if (item < 0 || static_cast<size_t>(item) >= m_vista.GetCount() || !VistaAttuale())
        return wxString();
    return m_vista.Testo(m_vista.Indice(static_cast<size_t>(item)), ColonnaModello(static_cast<int>(column)));
}

wxItemAttr* CSerramentiList::OnGetItemColumnAttr(long item, long column) const
{
    if (item < 0 || static_cast<size_t>(item) >= m_vista.GetCount() || !VistaAttuale() ||
        ColonnaModello(static_cast<int>(column)) != ColonnaStato)
        return nullptr;
    return m_vista.Rosso(m_vista.Indice(static_cast<size_t>(item))) ? &m_rosso : nullptr;
}

// If m_mostrate holds 0, 1 and 4, position 2 gives 4; a position outside it, such as -1 for a
// click beside the headings, falls back to the name.
int CSerramentiList::ColonnaModello(int colonnaVisibile) const
{
    return colonnaVisibile >= 0 && static_cast<size_t>(colonnaVisibile) < m_mostrate.size()
               ? m_mostrate[static_cast<size_t>(colonnaVisibile)]
               : ColonnaNome;
}

void CSerramentiList::MostraTutto()
{
    // The names come first, as Ricarica() passes m_nomi on to the view.
    LeggiNomi();
    Ricarica({}, {});
    if (GetItemCount() > 0)
        EnsureVisible(0);
}

void CSerramentiList::Aggiorna(const std::vector<long>& selezione, const CambioPosizioni& cambio)
{
    const CCommessa* commessa = m_commessa();
    if (!commessa)
    {
        Ricarica(selezione, {});
        return;
    }
    // Only a code that the entries put in name for the first time needs the catalogue.
    if (!cambio.noto || !NomiCompleti(m_nomi, *commessa, cambio.messi))
        LeggiNomi();
    // By now m_nomi must cover the entries put in, since the view works from these names and does
    // not read the catalogue through this class.
    m_vista.AggiornaCambiati(*commessa, m_nomi, cambio);
    Ricostruisci(selezione);
}

void CSerramentiList::LeggiNomi()
{
    const CCommessa* commessa = m_commessa();
    m_nomi = commessa && m_leggiNomi ? m_leggiNomi(*commessa) : NomiCatalogo();
}

void CSerramentiList::Ricarica(const std::vector<long>& selezione, std::vector<EsitoVerifica> esiti)
{
    // Stands in when no order is open. It is static so that its address stays valid after this
    // call; VistaAttuale() then still answers false, as the current order is null.
    static const CCommessa nessuna;
    const CCommessa* commessa = m_commessa();
    m_vista.Aggiorna(commessa ? *commessa : nessuna, m_nomi, std::move(esiti));
    Ricostruisci(selezione);
}

void CSerramentiList::Ricostruisci(const std::vector<long>& selezione)
{
    // Cleared first: the list keeps selected positions, not entries.
    if (GetItemCount() > 0)
        SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    // The count comes before the selection: a row that the control does not have yet could not be
    // selected.
    SetItemCount(static_cast<long>(m_vista.GetCount()));
    for (const long indice : selezione)
    {
        // An entry hidden by the search has no row, so it drops out of the selection and does not
        // return by itself when the search is cleared.
        const long riga = RigaDi(indice);
        if (riga >= 0)
            SetItemState(riga, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    Refresh();
    if (m_onConteggio)
        m_onConteggio();
}

// Rows are walked from top to bottom, then sorted as indexes: selected rows showing entries 7, 2
// and 5 give 2, 5, 7.
std::vector<long> CSerramentiList::RigheSelezionate() const
{
    std::vector<long> indici;
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (const long indice = IndiceDi(row); indice >= 0)
            indici.push_back(indice);
    std::sort(indici.begin(), indici.end());
    return indici;
}

long CSerramentiList::IndiceDi(long riga) const
{
    return riga >= 0 && static_cast<size_t>(riga) < m_vista.GetCount()
               ? static_cast<long>(m_vista.Indice(static_cast<size_t>(riga)))
               : -1;
}

long CSerramentiList::RigaDi(long indice) const
{
    // A negative index is stopped before the cast, which would turn it into a huge number.
    return indice >= 0 ? m_vista.Riga(static_cast<size_t>(indice)) : -1;
}

void CSerramentiList::SelezionaSerramento(long indice, bool focus)
{
    const long riga = RigaDi(indice);
    if (riga < 0)
        return;
    // Used as both the new state and the mask, so other states stay as they are. Rows already
    // selected are not cleared.
    const long stato = focus ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : wxLIST_STATE_SELECTED;
    SetItemState(riga, stato, stato);
    EnsureVisible(riga);
}

void CSerramentiList::Ordina(int colonnaVisibile)
{
    const std::vector<long> selezione = RigheSelezionate();
    m_vista.Ordina(ColonnaModello(colonnaVisibile));
    // Only after the view has sorted, as the arrow takes both its column and its direction from
    // it.
    MostraOrdine();
    Ricostruisci(selezione);
}

void CSerramentiList::MostraOrdine()
{
    // The arrow follows the sorted column wherever the shown columns put it.
    const auto posizione = std::find(m_mostrate.begin(), m_mostrate.end(), m_vista.ColonnaOrdine());
    // When the sorted column is hidden there is no heading to mark; only the arrow goes, and the
    // rows keep their order.
    if (posizione == m_mostrate.end())
        RemoveSortIndicator();
    else
        ShowSortIndicator(static_cast<int>(posizione - m_mostrate.begin()), m_vista.Crescente());
}

void CSerramentiList::Filtra(const wxString& testo)
{
    const std::vector<long> selezione = RigheSelezionate();
    m_vista.Filtra(testo);
    Ricostruisci(selezione);
}

void CSerramentiList::ImpostaEsiti(std::vector<EsitoVerifica> esiti)
{
    // The results are of the order as it is now.
    const CCommessa* commessa = m_commessa();
    // Keeps the rule of one result per entry: surplus results are cut off and lacking ones are
    // added empty.
    esiti.resize(commessa ? commessa->GetCount() : 0);
    Ricarica(RigheSelezionate(), std::move(esiti));
}

void CSerramentiList::DimenticaEsiti()
{
    LeggiNomi();
    Ricarica(RigheSelezionate(), {});
}

void CSerramentiList::ImpostaColonne(const ColonneVisibili& colonne)
{
    // Kept whole, hidden columns included, so that Colonne() can still give the width of a column
    // that is not shown now.
    m_colonne = colonne;
    DeleteAllColumns();
    m_mostrate.clear();
    for (int c = 0; c < kColonneSerramenti; ++c)
    {
        if (!colonne.visibile[c] && c > ColonnaQuantita)
            continue;
        const ColonnaInfo& info = InfoColonna(c);
        // The next free position is the number of columns shown so far, so hidden ones leave no
        // gap and m_mostrate grows in step with the control.
        const long posizione = static_cast<long>(m_mostrate.size());
        InsertColumn(posizione, wxGetTranslation(info.titolo), info.destra ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                     std::max(20, colonne.larghezza[c]));
        // A heading longer in this language than the width kept is shown whole.
        SetColumnWidth(posizione, HeadingWidth(*this, static_cast<int>(posizione), GetColumnWidth(posizione)));
        m_mostrate.push_back(c);
    }
    MostraOrdine();
    AdattaColonne();
    Refresh();
}

// Reads from the control only the widths a user may set. Those of the name and the quantity are
// worked out by AdattaColonne(), so the stored values are returned for them.
ColonneVisibili CSerramentiList::Colonne() const
{
    ColonneVisibili colonne = m_colonne;
    for (size_t i = 0; i < m_mostrate.size(); ++i)
        if (m_mostrate[i] > ColonnaQuantita)
            colonne.larghezza[m_mostrate[i]] = GetColumnWidth(static_cast<int>(i));
    return colonne;
}

void CSerramentiList::AdattaColonne()
{
    if (m_mostrate.empty())
        return;
    // The other columns keep the widths the user gave them; the name takes what is left.
    int altre = 0;
    // Starts at 1 because position 0 is the name, whose width is set last from what the others
    // leave.
    for (size_t i = 1; i < m_mostrate.size(); ++i)
    {
        const int c = m_mostrate[i];
        const int w = c == ColonnaQuantita ? HeadingWidth(*this, static_cast<int>(i), InfoColonna(c).larghezza)
                                           : std::max(20, GetColumnWidth(static_cast<int>(i)));
        SetColumnWidth(static_cast<int>(i), w);
        altre += w;
    }
    const int width = GetClientSize().GetWidth();
    // With a client width of 400 and 330 taken by the others, 68 is left; with more than two
    // columns it is raised to 120, and the columns together are then wider than the window. With
    // two or fewer the floor is 0, which only prevents a negative width.
    const int nome = std::max(width - 2 - altre, m_mostrate.size() > 2 ? kNomeMinimo : 0);
    SetColumnWidth(0, nome);
}
