/*
 * Works out the folder and name an export is proposed under, and completes the name the user gives
 * back with the format's extension. Both steps take the extension from Estensione, so a proposed
 * name accepted as it stands comes back unchanged for the same format.
 */
#include "reports/NomeFileEsportazione.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace
{

wxString Estensione(FormatoReport formato)
{
    switch (formato)
    {
    case FormatoReport::Csv:
        return wxS("csv");
    case FormatoReport::Html:
        return wxS("html");
    case FormatoReport::Pdf:
        return wxS("pdf");
    }
    return wxString();
}

bool FinisceCon(const wxString& name, const wxString& estensione)
{
    const wxString suffix = wxS(".") + estensione;
    // The name must be longer than the suffix: a file called just ".pdf" does not count as having
    // the extension, and becomes ".pdf.pdf".
    return name.length() > suffix.length() && name.Right(suffix.length()).CmpNoCase(suffix) == 0;
}

} // namespace

PropostaFile PropostaFileEsportazione(const wxString& fileCommessa, const wxString& cartellaCommesse, TipoStampa tipo,
                                      FormatoReport formato)
{
    PropostaFile proposta;
    const wxString parola = tipo == TipoOfficina ? _("officina") : _("ordine");
    proposta.nome = parola + wxS(".") + Estensione(formato);
    proposta.cartella = cartellaCommesse;
    if (fileCommessa.empty())
        return proposta;
    const wxFileName commessa(fileCommessa);
    // GetName leaves off folder and extension; when nothing remains, the report's word stands
    // alone.
    if (!commessa.GetName().empty())
        proposta.nome = commessa.GetName() + wxS(" - ") + proposta.nome;
    if (wxFileName::DirExists(commessa.GetPath()))
        proposta.cartella = commessa.GetPath();
    return proposta;
}

wxString NomeFileEsportazione(const wxString& path, FormatoReport formato, bool filtroFormato)
{
    if (!filtroFormato || path.empty())
        return path;
    // Tested without its folder, or the length check above would take "/tmp/.pdf" for a complete
    // name.
    const wxString name = wxFileName(path).GetFullName();
    if (FinisceCon(name, Estensione(formato)) || (formato == FormatoReport::Csv && FinisceCon(name, wxS("txt"))))
        return path;
    // "rossi." already has its dot.
    return path + (path.EndsWith(wxS(".")) ? wxString() : wxS(".")) + Estensione(formato);
}
