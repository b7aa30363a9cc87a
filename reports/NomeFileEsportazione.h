#pragma once

// What the save dialog of an export starts with, and the file its answer stands for: the
// dialog itself only shows them.

#include "reports/ReportBytes.h"

#include <wx/string.h>

struct PropostaFile
{
    wxString cartella;
    wxString nome;
};

// The dialog starts in the folder of the order's job file while it exists, else in
// `cartellaCommesse` (where the job file dialogs start: the last folder used for a job file,
// the documents folder...), never in the program's own folder. It proposes the job file's name
// without its extension, " - " and the report's word, with the format's extension ("rossi -
// ordine.pdf"); for an order never saved, the report's word alone ("ordine.pdf").
PropostaFile PropostaFileEsportazione(const wxString& fileCommessa, const wxString& cartellaCommesse, TipoStampa tipo,
                                      FormatoReport formato);

// With the format's own filter chosen, a name typed without the format's extension gets it,
// as a job file gets ".km4": ".pdf" for a PDF; ".csv" for a text file, unless it ends in
// ".csv" or ".txt", both offered by that filter (any case). With "Tutti i file" the name is
// taken as typed.
wxString NomeFileEsportazione(const wxString& path, FormatoReport formato, bool filtroFormato);
