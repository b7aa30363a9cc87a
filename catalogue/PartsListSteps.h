#pragma once

#include "catalogue/PartsList.h"

// The steps of the parts list that go beyond one kit query. Each one reports its own database
// error and leaves the lines it appended before the error.
void AggiungiBracci(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list);
void AggiungiComando(const PartsListContext& ctx, const CSerramento& entry, const PartsListSelections& selections,
                     std::vector<CArticolo>& list);
void AggiungiKitERostri(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list);
void AggiungiAste(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list);
void AggiungiAccessoriAffiancata(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list);
// The base kits that a French 300 mm espagnolette or a heavy or flush hinge needs instead.
void SostituisciKitBase(const PartsListContext& ctx, const CSerramento& entry, std::vector<CArticolo>& list);
