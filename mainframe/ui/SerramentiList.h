#pragma once

// The list of window entries: a virtual list that asks the order for each row's texts when
// it draws it, so that an order of any size opens at once and only its rows on screen cost
// anything. Its rows may be sorted and searched as a view only: every position this class
// takes or gives is an entry's index in the order, whatever row shows it. The entries that
// were selected stay selected, and the list stays where it was scrolled, when entries are
// added, changed, deleted or duplicated.

#include "job/Commessa.h"
#include "mainframe/ColonneSerramenti.h"

#include <wx/listctrl.h>

#include <functional>
#include <vector>

class CSerramentiList : public wxListCtrl
{
public:
    // `commessa` gives the order being shown (it changes when another order is opened);
    // `nomi` reads the catalogue's codes that its entries name.
    CSerramentiList(wxWindow* parent, wxWindowID id, std::function<const CCommessa*()> commessa,
                    std::function<NomiCatalogo(const CCommessa&)> nomi);

    // Every row again, none selected, no check results, scrolled to the top: another order.
    void MostraTutto();
    // The order changed where `cambio` says (an action, its undo or its redo): its entries
    // `selezione` (indexes in the order as it is now) selected, the scroll position kept. What
    // this costs follows the entries changed, not the order's size.
    void Aggiorna(const std::vector<long>& selezione, const CambioPosizioni& cambio);

    // The selected entries' indexes, in the order's order.
    std::vector<long> RigheSelezionate() const;
    // The entry at a row of the list, or -1; the row showing an entry, or -1.
    long IndiceDi(long riga) const;
    long RigaDi(long indice) const;
    // Selects and shows an entry (when the search does not hide it).
    void SelezionaSerramento(long indice, bool focus);

    void Ordina(int colonnaVisibile);
    void Filtra(const wxString& testo);
    size_t Mostrati() const { return m_vista.GetCount(); }
    size_t Totale() const { return m_vista.Totale(); }
    // Told whenever the number of rows shown may have changed.
    void SetOnConteggio(std::function<void()> avviso) { m_onConteggio = std::move(avviso); }

    // The results of a check, one per entry of the order. Each stays with its entry through
    // the order's changes until that entry changes.
    void ImpostaEsiti(std::vector<EsitoVerifica> esiti);
    // The catalogue changed: no result holds any more, and the codes shown are read again.
    void DimenticaEsiti();
    // One result per entry, or none at all.
    const std::vector<EsitoVerifica>& Esiti() const { return m_vista.Esiti(); }

    // The columns shown and their widths; the name column takes the width left.
    void ImpostaColonne(const ColonneVisibili& colonne);
    ColonneVisibili Colonne() const;
    // The column of the model that a column of the list shows.
    int ColonnaModello(int colonnaVisibile) const;
    void AdattaColonne();

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemColumnAttr(long item, long column) const override;

private:
    // Whether the view still speaks of the order being shown: only then may a row ask it.
    bool VistaAttuale() const;
    // The view is up to date: the rows are shown again with `selezione` selected.
    void Ricostruisci(const std::vector<long>& selezione);
    // The view on all the order again, with these results.
    void Ricarica(const std::vector<long>& selezione, std::vector<EsitoVerifica> esiti);
    void LeggiNomi();
    void MostraOrdine();

    std::function<const CCommessa*()> m_commessa;
    std::function<NomiCatalogo(const CCommessa&)> m_leggiNomi;
    std::function<void()> m_onConteggio;
    CVistaSerramenti m_vista;
    NomiCatalogo m_nomi;
    ColonneVisibili m_colonne;
    std::vector<int> m_mostrate;
    mutable wxItemAttr m_rosso;
};
