#pragma once

#include "job/Testo.h"

#include <wx/string.h>

#include <map>

class CArticolo;
class CCommessa;
class CSerramento;

// One article of the whole job order in one finish, with the pieces summed.
struct TotaleArticolo
{
    // As the order keeps them.
    CTesto Codice;
    CTesto DescrCorta;
    CTesto Finitura;
    int NPezzi = 0;
    int Totale = 0;
};

// Keyed by code, "!F!" and finish, in plain code-unit order: the order of every order report.
using TotaliArticoli = std::map<wxString, TotaleArticolo>;

// Pieces of one line for the whole entry: line quantity times entry quantity, held to the
// int range so that a huge order never prints a wrapped-around count.
int TotaleRiga(const CArticolo& riga, const CSerramento& serramento);

// Groups the article lines of every entry by code and finish and sums line quantity times
// entry quantity. Lines without a code or with nothing to order are left out; the first line
// found gives the description and piece count.
void RaggruppaArticoli(const CCommessa& commessa, TotaliArticoli& totali);
