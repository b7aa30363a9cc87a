#pragma once

// What the order's list shows of each window entry, apart from any window: the texts of its
// columns, the status a check left, the order of the rows and the rows a search keeps. The
// list asks here for each row it draws, so the same texts serve the screen, the search and
// the tests.

#include "job/Commessa.h"

#include <wx/string.h>

#include <map>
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

// The check's results, taken for the entries `prima`, carried over to the entries `dopo` that an
// action left: an entry keeps its result wherever entries were put in or taken out around it,
// and an entry that changed has none. Results are only ever a window's own.
std::vector<EsitoVerifica> EsitiRiallineati(const std::vector<CSerramento>& prima,
                                            const std::vector<EsitoVerifica>& esiti,
                                            const std::vector<CSerramento>& dopo);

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
// order itself keeps the order of entry.
class CVistaSerramenti
{
public:
    // The texts are taken again from the order: call after every change to it.
    void Aggiorna(const CCommessa& commessa, const NomiCatalogo& nomi, const std::vector<EsitoVerifica>& esiti);
    // A click on a column: sorted by it, the other way when it already was.
    void Ordina(int colonna);
    void Filtra(const wxString& testo);

    size_t GetCount() const { return m_righe.size(); }
    size_t Totale() const { return m_testi.size(); }
    // The entry shown at `riga`; the row of an entry, or -1 when the search hides it.
    size_t Indice(size_t riga) const { return m_righe[riga]; }
    // The text of an entry's column as taken at the last Aggiorna.
    const wxString& Testo(size_t indice, int colonna) const { return m_testi[indice][colonna]; }
    bool Rosso(size_t indice) const { return m_rosso[indice]; }
    long Riga(size_t indice) const;
    int ColonnaOrdine() const { return m_colonna; }
    bool Crescente() const { return m_crescente; }

private:
    void Ricostruisci();

    // Per entry: its column texts and everything the search looks in.
    std::vector<std::vector<wxString>> m_testi;
    std::vector<std::vector<long>> m_chiavi;
    std::vector<wxString> m_ricerca;
    std::vector<bool> m_rosso;
    std::vector<size_t> m_righe;
    std::vector<long> m_posizioni;
    wxString m_filtro;
    int m_colonna = -1;
    bool m_crescente = true;
};
