/*
 * Derives each entry from its index alone, so repeated runs measure the same input. LargeOrder
 * takes an entry from LargeOrderEntry, has the catalogue compute its parts list, then appends it.
 * The first call pays for all of this and later calls return the same const order, so a benchmark
 * that changes the order works on a copy.
 */
#pragma once

// The large order the benchmarks share: 2,000 window entries whose parts lists the demo
// catalogue computes. KM4_BENCH_REPORTS_JOBFILE=FILE also saves it there.

#include "catalogue/PartsList.h"
#include "job/Commessa.h"
#include "support/BenchReporter.h"

#include <wx/wxsqlite3.h>

#include <cstdlib>

// Single and double windows in many sizes, both handles, both sides, with and without the
// extra kits, so that the totals gather many codes and finishes.
inline CSerramento LargeOrderEntry(int i)
{
    CSerramento e;
    e.Nome = wxString::Format(wxS("Finestra %d, piano %d"), i, i / 40);
    e.Quantita = 1 + i % 4;
    // 37 shares no factor with 900, so widths run over 450 to 1349 and repeat only after 900
    // entries.
    e.LarghezzaAnta = 450 + (i * 37) % 900;
    e.AltezzaAnta = 800 + (i * 53) % 1800;
    e.SpessoreVetro = 24;
    // Tipologia, Manovra, Apertura and TipoComando follow the four lowest bits of i, so 16
    // consecutive entries cover all their combinations; i = 13 gives 1, 0, 1, 1.
    e.Tipologia = i % 2;
    e.LarghezzaAntaAffiancata = e.Tipologia ? 450 + i % 300 : 0;
    e.Manovra = (i / 2) % 2;
    e.Fulcro = 1;
    e.Apertura = (i / 4) % 2;
    e.TipoCerniera = 1 + i % 3;
    e.FinituraCernieraID = 1;
    e.TipoComando = (i / 8) % 2;
    e.CodiceComandoID = e.TipoComando == 1 ? 1132 : 1118;
    e.FinituraComandoID = 1;
    e.Kit6PuntiChiusura = i % 3 == 0;
    // The width limit also counts: i = 0 is 450 wide and goes without, i = 5 is 635 and has it.
    e.Kit8PuntiChiusura = i % 5 == 0 && e.LarghezzaAnta >= 510;
    e.NRostriAntiEffrazione = i % 4;
    e.ChiusuraAntaAffiancata = e.Tipologia && e.LarghezzaAnta >= 430 && e.LarghezzaAnta <= 849 ? i % 2 : 0;
    e.FerrogliereID = e.Tipologia ? 1768 : -1;
    // Tipologia is 1 only for odd i, so the ids used are 1761, 1763 and 1765.
    e.PalettoID = e.Tipologia ? 1760 + i % 6 : -1;
    return e;
}

inline const CCommessa& LargeOrder()
{
    static const CCommessa order = []
    {
        CCommessa c;
        c.Cliente = wxString::FromUTF8("Serramenti Rossi & Figli s.r.l.");
        c.Descrizione = wxString::FromUTF8("Palazzina B, via dell'Università 12\nconsegna in cantiere");
        c.Estrusore = 2;
        c.Profilo = 202;
        wxSQLite3Database db;
        db.Open(wxS(KM4_DEMO_CATALOGUE), wxString(), WXSQLITE_OPEN_READONLY);
        CBenchReporter reporter;
        const PartsListContext ctx{db, 1, false, reporter};
        const wxString finishes[] = {wxS("Argento"), wxS("Bianco"), wxS("Bronzo")};
        for (int i = 0; i < 2000; ++i)
        {
            CSerramento e = LargeOrderEntry(i);
            PartsListSelections s;
            s.hingeTypeCode = e.TipoCerniera;
            s.hingeFinish = finishes[i % 3];
            s.handleCodeId = e.CodiceComandoID;
            // Dividing by 3 first lets nine consecutive entries pair each hinge finish with each
            // handle finish; i = 5 gives Bronzo and Bianco.
            s.handleFinish = finishes[(i / 3) % 3];
            e.Articoli = CalcolaArticoli(ctx, e, s);
            c.Append(e);
        }
        db.Close();
        if (const char* path = std::getenv("KM4_BENCH_REPORTS_JOBFILE"))
            c.Save(wxString::FromUTF8(path), reporter);
        return c;
    }();
    return order;
}
