#pragma once

// A small order whose parts lists the shipped catalogue computed, and a copy of that catalogue
// changed afterwards as an update might change it: one window's list is no longer what the
// catalogue gives, another window the rules now refuse, a third is untouched.

#include "entry/RicalcoloCommessa.h"
#include "job/Commessa.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

#include <algorithm>

namespace catalogo_cambiato
{

// The positions of the three windows in the order.
constexpr size_t kDaAggiornare = 0;
constexpr size_t kRifiutato = 1;
constexpr size_t kBuono = 2;

// The bolt of the double window, which the changed catalogue no longer has.
constexpr int kPalettoTolto = 1760;
inline const char* const kRifiuto = "Non e' stato selezionato nessun paletto";

inline CSerramento Finestra(const wxString& nome, int tipoCerniera, int codiceComando)
{
    CSerramento e;
    e.Nome = nome;
    e.Quantita = 1;
    e.LarghezzaAnta = 700;
    e.AltezzaAnta = 1300;
    e.SpessoreVetro = 24;
    e.Fulcro = 1;
    e.Manovra = 0;  // traditional
    e.Apertura = 1; // right: the handles named are right-handed
    e.TipoCerniera = tipoCerniera;
    e.FinituraCernieraID = 1;
    e.TipoComando = codiceComando == 1132 ? 1 : 0;
    e.CodiceComandoID = codiceComando;
    e.FinituraComandoID = 1;
    return e;
}

// Copies the shipped catalogue to `catalogo` and returns the order with the lists it computes;
// then changes the copy. A failure on the way fails the test.
inline CCommessa CommessaCatalogoCambiato(const wxString& catalogo, IReporter& reporter)
{
    CCommessa commessa;
    commessa.Cliente = wxS("Rossi");
    commessa.Estrusore = EstrusoreNonSpecificato;
    commessa.Append(Finestra(wxS("Cucina"), 1, 1118));
    CSerramento doppia = Finestra(wxS("Ingresso"), 3, 1118);
    doppia.Tipologia = 1;
    doppia.LarghezzaAntaAffiancata = 500;
    doppia.ChiusuraAntaAffiancata = 1;
    doppia.FerrogliereID = 1768;
    doppia.PalettoID = kPalettoTolto;
    commessa.Append(doppia);
    commessa.Append(Finestra(wxS("Bagno"), 2, 1132));

    EXPECT_TRUE(wxCopyFile(wxS(KM4_DEMO_CATALOGUE), catalogo));
    wxSQLite3Database db;
    db.Open(catalogo, wxString());
    const EntryContext context{db, reporter, 1, false, commessa.Estrusore, commessa.Profilo};
    const RicalcoloCommessa prima = RicalcolaCommessa(commessa, context);
    ApplicaRicalcolo(commessa, prima, true);
    commessa.Modificata = false;
    for (const SerramentoRicalcolato& entry : prima.serramenti)
        EXPECT_TRUE(entry.rifiuto.empty()) << entry.serramento.Nome << ": " << entry.rifiuto;
    for (const CSerramento& s : commessa.Serramenti)
        EXPECT_FALSE(s.Articoli.empty()) << s.Nome;

    // An article of the first window that the third does not use changes its code.
    const std::vector<CArticolo>& buono = commessa.Serramenti[kBuono].Articoli;
    wxString codice;
    for (const CArticolo& a : commessa.Serramenti[kDaAggiornare].Articoli)
        if (std::none_of(buono.begin(), buono.end(), [&](const CArticolo& b) { return b.Codice == a.Codice; }))
            codice = a.Codice;
    EXPECT_FALSE(codice.empty());
    wxSQLite3Statement rinomina =
        db.PrepareStatement(wxS("UPDATE T_ARTICLES SET CODE_COMPLETE = CODE_COMPLETE || '-N' WHERE CODE_COMPLETE = ?"));
    rinomina.Bind(1, codice);
    rinomina.ExecuteUpdate();
    db.ExecuteUpdate(wxString::Format(wxS("DELETE FROM T_ARTICLES WHERE ID = %d"), kPalettoTolto));
    db.Close();
    return commessa;
}

} // namespace catalogo_cambiato
