/*
 * Checks the two steps that give an export its file name: PropostaFileEsportazione proposes a
 * folder and a name from the job file's path, and NomeFileEsportazione completes the path the user
 * typed. The first test needs real folders on disk, since the proposal depends on whether the job
 * file's folder exists. The second works on path text alone. Both run tables of cases through a
 * single loop.
 */
#include "reports/NomeFileEsportazione.h"

#include "support/TempDir.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

// The export dialogs start beside the order's job file and propose a name made from it; an
// order never saved starts where the job file dialogs start.
TEST(NomeFileEsportazione, StartsBesideTheJobFileWithANameFromIt)
{
    CTempDir dir;
    const wxString jobs = dir.File(wxS("commesse"));
    const wxString last = dir.File(wxS("ultima"));
    // Only these two folders are created. "sparita" is left out on purpose, so the last row has a
    // job file path whose folder does not exist.
    wxFileName::Mkdir(jobs);
    wxFileName::Mkdir(last);
    struct Case
    {
        const char* name;
        wxString fileCommessa;
        TipoStampa tipo;
        FormatoReport formato;
        wxString cartella;
        wxString nome;
    };
    // The name is the job file's name without its last extension, then " - ", the print type and
    // the format's extension: "Rossi v.2.km4" gives "Rossi v.2 - ordine.pdf". With no job file the
    // prefix and the dash both go. A missing folder changes only the folder; the name still comes
    // from the job file.
    const Case cases[] = {
        {"a saved order, order PDF", jobs + wxS("/rossi.km4"), TipoOrdine, FormatoReport::Pdf, jobs,
         wxS("rossi - ordine.pdf")},
        {"a saved order, order CSV", jobs + wxS("/rossi.km4"), TipoOrdine, FormatoReport::Csv, jobs,
         wxS("rossi - ordine.csv")},
        {"a saved order, workshop PDF", jobs + wxS("/rossi.km4"), TipoOfficina, FormatoReport::Pdf, jobs,
         wxS("rossi - officina.pdf")},
        {"a name with dots keeps all but its extension", jobs + wxS("/Rossi v.2.km4"), TipoOrdine, FormatoReport::Pdf,
         jobs, wxS("Rossi v.2 - ordine.pdf")},
        {"an order never saved", wxString(), TipoOrdine, FormatoReport::Pdf, last, wxS("ordine.pdf")},
        {"a job file whose folder is gone", dir.File(wxS("sparita/rossi.km4")), TipoOrdine, FormatoReport::Pdf, last,
         wxS("rossi - ordine.pdf")},
    };
    for (const Case& c : cases)
    {
        const PropostaFile proposta = PropostaFileEsportazione(c.fileCommessa, last, c.tipo, c.formato);
        EXPECT_EQ(c.cartella, proposta.cartella) << c.name;
        EXPECT_EQ(c.nome, proposta.nome) << c.name;
    }
}

// The format's extension is added to a name typed without it, as the job file dialog adds
// ".km4"; with "Tutti i file" the name stays as typed.
TEST(NomeFileEsportazione, AddsTheFormatsExtensionWhenItIsMissing)
{
    struct Case
    {
        const char* typed;
        FormatoReport formato;
        // When false, the typed path comes back unchanged whatever the format is.
        bool filtro;
        const char* path;
    };
    // An extension counts as present in either case, and CSV also accepts ".txt". Another format's
    // extension is kept and added to: "rossi.pdf" exported as CSV becomes "rossi.pdf.csv". A
    // trailing dot is not doubled, a name such as ".pdf" counts as having no extension, and an
    // empty path stays empty.
    const Case cases[] = {
        {"/d/rossi", FormatoReport::Pdf, true, "/d/rossi.pdf"},
        {"/d/rossi.pdf", FormatoReport::Pdf, true, "/d/rossi.pdf"},
        {"/d/rossi.PDF", FormatoReport::Pdf, true, "/d/rossi.PDF"},
        {"/d/rossi.", FormatoReport::Pdf, true, "/d/rossi.pdf"},
        {"/d/rossi v.2", FormatoReport::Pdf, true, "/d/rossi v.2.pdf"},
        {"/d/rossi.csv", FormatoReport::Pdf, true, "/d/rossi.csv.pdf"},
        {"/d/.pdf", FormatoReport::Pdf, true, "/d/.pdf.pdf"},
        {"/d/rossi", FormatoReport::Csv, true, "/d/rossi.csv"},
        {"/d/rossi.txt", FormatoReport::Csv, true, "/d/rossi.txt"},
        {"/d/rossi.CSV", FormatoReport::Csv, true, "/d/rossi.CSV"},
        {"/d/rossi.pdf", FormatoReport::Csv, true, "/d/rossi.pdf.csv"},
        {"/d/rossi", FormatoReport::Pdf, false, "/d/rossi"},
        {"/d/rossi.dat", FormatoReport::Csv, false, "/d/rossi.dat"},
        {"", FormatoReport::Pdf, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxString::FromUTF8(c.path), NomeFileEsportazione(wxString::FromUTF8(c.typed), c.formato, c.filtro))
            << c.typed << " " << c.filtro;
}
