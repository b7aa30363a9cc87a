#pragma once

#include "catalogue/CatalogueSql.h"

#include <wx/string.h>

#include <vector>

// The look-ups behind the choices of the main window and the window entry: the exact SQL
// texts, beside the kit queries (PartsList.h) and read by the same start-up check.

// The structure version row of the service data.
wxString SqlDatiServizio();

// The extruders of the job header, by name.
wxString SqlEstrusori();
// The profiles of an extruder still in the range, by description.
wxString SqlProfili(int estrusore);

// One row when the profile is linked to the article, none otherwise.
CCatalogueSql SqlProfiloHaArticolo(int profilo, int articolo);
// The finishes of an article, by code.
CCatalogueSql SqlFiniture(int articolo);
// The handles of a handle type (1 lever handles, otherwise espagnolettes), operating
// sequence (1 logical) and opening side (1 right).
CCatalogueSql SqlComandi(int tipoComando, int manovra, int apertura);
// Every side sash bolt, in id order.
CCatalogueSql SqlPaletti();
// The codes of the articles and of the finishes with the given ids (ID, CODE), for the lists
// that show an order's choices without a dialog.
wxString SqlCodiciArticoli(const std::vector<int>& ids);
wxString SqlCodiciFiniture(const std::vector<int>& ids);
