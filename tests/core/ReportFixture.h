/*
 * Builds small orders from nested initializer lists: Riga makes an article, Serramento a window
 * holding articles, and Commessa appends the windows in the order given. Fields without a
 * parameter keep their defaults until a test sets them.
 */
#pragma once

// Small job orders for the report tests, built in code.

#include "job/Commessa.h"

#include <initializer_list>

namespace report_test {

inline CArticolo Riga(const wxString& codice, const wxString& descrizione, int nPezzi, const wxString& finitura,
                      int quantita)
{
    return CArticolo(codice, wxString(), descrizione, nPezzi, finitura, quantita);
}

inline CSerramento Serramento(const wxString& nome, int quantita, std::initializer_list<CArticolo> righe)
{
    CSerramento s;
    s.Nome = nome;
    s.Quantita = quantita;
    s.Articoli = righe;
    return s;
}

inline CCommessa Commessa(std::initializer_list<CSerramento> serramenti)
{
    CCommessa c;
    for (const CSerramento& s : serramenti)
        c.Append(s);
    return c;
}

} // namespace report_test
