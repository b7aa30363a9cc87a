#pragma once

// What the order's list shows of each window entry, apart from any window: the texts of its
// columns, the status a check left, the order of the rows and the rows a search keeps. The
// list asks here for each row it draws, so the same texts serve the screen, the search and
// the tests.

#include "job/Commessa.h"
#include "job/StoriaCommessa.h"

#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

enum ColonnaSerramenti
{
    ColonnaNome,
    ColonnaQuantita,
    ColonnaAnta,
    ColonnaMisure,
    ColonnaVetro,
    ColonnaCerniera,
    ColonnaComando,
    ColonnaFinituraCerniera,
    ColonnaRighe,
    ColonnaStato,
    kColonneSerramenti
};

// A column's heading (untranslated), its width when nothing was stored, and its side.
struct ColonnaInfo
{
    const char* titolo;
    int larghezza;
    bool destra;
};
const ColonnaInfo& InfoColonna(int colonna);

// The catalogue's codes of the handles and finishes an order names, read once per order shown.
struct NomiCatalogo
{
    std::map<int, wxString> comandi;
    std::map<int, wxString> finiture;
};

class IReporter;
class wxSQLite3Database;

// Every code the order's entries name; a failed read is reported and leaves codes empty.
NomiCatalogo LeggiNomiCatalogo(wxSQLite3Database& db, const CCommessa& commessa, IReporter& reporter);
// Whether `nomi` holds every code the entries at `posizioni` name, so that they need no reading.
bool NomiCompleti(const NomiCatalogo& nomi, const CCommessa& commessa, const std::vector<size_t>& posizioni);

// What the last check of the order said of one entry.
struct EsitoVerifica
{
    enum Stato
    {
        NonVerificato,
        Buono,
        Rifiutato,    // `motivo` says why
        DaAggiornare, // `righeDiverse` lines differ from what the catalogue gives today
    };
    Stato stato = NonVerificato;
    wxString motivo;
    size_t righeDiverse = 0;
};

struct RicalcoloCommessa;
// The check's results for an order of `count` entries; entries not in `ricalcolo` keep theirs.
void EsitiDaRicalcolo(const RicalcoloCommessa& ricalcolo, size_t count, std::vector<EsitoVerifica>& esiti);

// The check's results of the entries as they were, carried over through `cambio`: an entry
// keeps its result wherever entries were put in or taken out around it, and an entry that
// changed has none. An unknown change leaves no result. Results are only ever a window's own.
std::vector<EsitoVerifica> EsitiRiallineati(std::vector<EsitoVerifica> esiti, const CambioPosizioni& cambio);

wxString TestoColonna(const CSerramento& serramento, int colonna, const NomiCatalogo& nomi,
                      const EsitoVerifica& esito);
// The status is red for a window that cannot be built as it stands.
bool StatoInRosso(const CSerramento& serramento, const EsitoVerifica& esito);

// Lower case, without accents, so that "citta" finds "Città" and "окно" finds "ОКНО".
wxString TestoDiRicerca(const wxString& testo);

// Which columns are shown and how wide: kept in the settings as one text. Name and quantity
// are always shown.
struct ColonneVisibili
{
    bool visibile[kColonneSerramenti];
    int larghezza[kColonneSerramenti];

    ColonneVisibili();
    static ColonneVisibili Leggi(const wxString& testo);
    wxString Scrivi() const;
};

// The rows the list shows: entry indexes, sorted and filtered as the user asked, while the
// order itself keeps the order of entry. A cell's text is made when it is asked for, so only
// the rows drawn cost anything; a search keeps one text per entry from its first key on, and a
// change of some entries costs what those entries cost, whatever the size of the order.
class CVistaSerramenti
{
public:
    // Anything may have changed: the order (kept by reference, it must outlive the view), the
    // catalogue's names, the check results.
    void Aggiorna(const CCommessa& commessa, const NomiCatalogo& nomi, std::vector<EsitoVerifica> esiti);
    // Only the entries `cambio` names changed; they lose their check results. An unknown change
    // is taken as the first form with no results.
    void AggiornaCambiati(const CCommessa& commessa, const NomiCatalogo& nomi, const CambioPosizioni& cambio);
    // A click on a column: sorted by it, the other way when it already was.
    void Ordina(int colonna);
    void Filtra(const wxString& testo);

    size_t GetCount() const { return Identita() ? Totale() : m_righe.size(); }
    size_t Totale() const { return m_quanti; }
    // The entry shown at `riga`; the row of an entry, or -1 when the search hides it.
    size_t Indice(size_t riga) const { return Identita() ? riga : m_righe[riga]; }
    long Riga(size_t indice) const;
    // The text of an entry's column as the order stands.
    wxString Testo(size_t indice, int colonna) const;
    bool Rosso(size_t indice) const;
    int ColonnaOrdine() const { return m_colonna; }
    bool Crescente() const { return m_crescente; }
    // The check results, one per entry, or none at all.
    const std::vector<EsitoVerifica>& Esiti() const { return m_esiti; }
    // The order the view was last told of.
    const CCommessa* Commessa() const { return m_commessa; }

private:
    // Neither sorted nor searched: row and entry are the same number, and nothing is kept.
    bool Identita() const { return m_colonna < 0 && m_filtro.empty(); }
    const EsitoVerifica& EsitoDi(size_t indice) const;
    std::string Ricerca(size_t indice) const;
    bool Trovato(size_t indice);
    // Whether entry `a` comes before entry `b` in the sorted column.
    bool Prima(size_t a, size_t b) const;
    void Ricostruisci();
    void Posizioni();

    const CCommessa* m_commessa = nullptr;
    // The order's entries when the view was last told.
    size_t m_quanti = 0;
    NomiCatalogo m_nomi;
    std::vector<EsitoVerifica> m_esiti;
    // Per entry, what a search looks in (UTF-8, lower case, no accents); made at the first search.
    std::vector<std::string> m_ricerca;
    std::vector<size_t> m_righe;
    std::vector<long> m_posizioni;
    std::string m_filtro;
    int m_colonna = -1;
    bool m_crescente = true;
};
