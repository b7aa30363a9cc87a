#pragma once

// The windows the benchmarks measure, with the shipped catalogue's ids.

#include "job/Commessa.h"

// A double window with every accessory: both kits, claws, bolt and keeper with espagnolette, a
// sash tall enough for the extra side-sash article, and a hinge that replaces a base kit.
inline CSerramento DoubleWindow(int tipoComando)
{
    CSerramento e;
    e.Nome = wxS("bench");
    e.Quantita = 1;
    e.LarghezzaAnta = 800;
    e.AltezzaAnta = 1500;
    e.SpessoreVetro = 24;
    e.Tipologia = 1;
    e.LarghezzaAntaAffiancata = 600;
    e.Manovra = 1;
    e.Fulcro = 1;
    e.Apertura = 1;
    e.TipoCerniera = 3;
    e.FinituraCernieraID = 1;
    e.TipoComando = tipoComando;
    e.CodiceComandoID = tipoComando == 1 ? 1132 : 1118;
    e.FinituraComandoID = 1;
    e.Kit6PuntiChiusura = true;
    e.Kit8PuntiChiusura = true;
    e.NRostriAntiEffrazione = 3;
    e.ChiusuraAntaAffiancata = 1;
    e.FerrogliereID = 1768;
    e.PalettoID = 1760;
    return e;
}
