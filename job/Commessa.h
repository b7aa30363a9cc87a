#pragma once

#include "job/JobFileReader.h"
#include "job/JobFileStamp.h"
#include "job/Testo.h"

#include <wx/string.h>

#include <cstddef>
#include <vector>

class IReporter;

// Catalogue keys: -1 means nothing chosen.
constexpr int NessunaScelta = -1;
// Handle key of "Nessuna" (no handle).
constexpr int ComandoNessuno = -100;
// Extruder "Non specificato": lifts every profile restriction.
constexpr int EstrusoreNonSpecificato = -1000;

// One line of a window entry's parts list, for one window unit.
class CArticolo
{
public:
    CTesto Codice;
    CTesto DescrLunga;
    CTesto DescrCorta;
    CTesto Finitura;
    int NPezzi = 0;
    int Quantita = 0;

    CArticolo() = default;
    // Arguments in job-file order.
    CArticolo(const CTesto& codice, const CTesto& descrLunga, const CTesto& descrCorta, int nPezzi,
              const CTesto& finitura, int quantita)
        : Codice(codice), DescrLunga(descrLunga), DescrCorta(descrCorta), Finitura(finitura), NPezzi(nPezzi),
          Quantita(quantita)
    {
    }

    bool operator==(const CArticolo&) const = default;
};

// One window entry of a job order, with its computed parts list.
class CSerramento
{
public:
    CTesto Nome;
    int Quantita = 0;
    int LarghezzaAnta = 0;
    int AltezzaAnta = 0;
    int SpessoreVetro = 0;
    int Tipologia = 0;               // 0 single sash, 1 double sash
    int LarghezzaAntaAffiancata = 0;
    int Manovra = 0;                 // 0 Tradizionale, 1 Logica
    int Fulcro = 0;                  // 0 Verticale, 1 Orizzontale
    int Apertura = 0;                // 0 left, 1 right
    int Confezionamento = 0;         // 0 Standard (5 pz), 1 Industriale (20 pz)
    int TipoCerniera = 0;            // 1..6, 0 none
    int FinituraCernieraID = NessunaScelta;
    int TipoComando = 0;             // 0 Cremonese, 1 Martellina
    int CodiceComandoID = NessunaScelta;
    int FinituraComandoID = NessunaScelta;
    bool AltCremMartInf350 = false;
    bool AltCremonese300 = false;
    bool Kit6PuntiChiusura = false;
    bool Kit8PuntiChiusura = false;
    int NRostriAntiEffrazione = 0;
    int ChiusuraAntaAffiancata = 0;  // 0 two bolts, 1 bolt and keeper
    int FerrogliereID = NessunaScelta;
    int PalettoID = NessunaScelta;
    std::vector<CArticolo> Articoli;

    bool operator==(const CSerramento&) const = default;
};

// The job order being edited.
class CCommessa
{
public:
    wxString NomeFile;
    bool Modificata = false;
    // The file as last read or written, to notice a change made behind this program's back.
    JobFileStamp Impronta;
    // Opened while someone else had the file open: saving asks for another name.
    bool SolaLettura = false;
    CTesto Cliente;
    CTesto Descrizione;
    int Estrusore = NessunaScelta;
    int Profilo = NessunaScelta;
    std::vector<CSerramento> Serramenti;

    bool HasEstrusore() const { return Estrusore >= 0 || Estrusore == EstrusoreNonSpecificato; }
    bool NeedsProfilo() const { return Estrusore != EstrusoreNonSpecificato; }
    bool HasProfilo() const { return Profilo >= 0; }

    void Append(const CSerramento& serramento) { Serramenti.push_back(serramento); }
    // An index at or past the end erases nothing.
    void RemoveSerramento(size_t index);
    size_t GetCount() const { return Serramenti.size(); }
    CSerramento& GetSerramento(size_t index) { return Serramenti.at(index); }
    const CSerramento& GetSerramento(size_t index) const { return Serramenti.at(index); }
    // Becomes `other`, which is left empty.
    void TakeOver(CCommessa& other);

    // Writes the job file without ever destroying the previous one. On success sets NomeFile
    // and clears Modificata; on failure reports it, changes nothing and returns false.
    bool Save(const wxString& path, IReporter& reporter);
    // Reads a job file into this (fresh) order. Returns false after reporting why the file
    // was refused; the order is then left as it was. `read` turns the file into an order.
    bool Load(const wxString& path, IReporter& reporter, const JobFileSource& read = ReadJobFileAt);
};
