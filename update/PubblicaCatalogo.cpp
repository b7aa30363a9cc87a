#include "update/PubblicaCatalogo.h"

#include "base/AppInfo.h"
#include "base/Reporter.h"
#include "job/SafeFile.h"
#include "update/UpdateCore.h"
#include "update/UpdateVersions.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <string>

namespace
{

wxString Rifiutato(const wxString& motivo)
{
    return _("Il catalogo non puo' essere pubblicato: ") + motivo;
}

// The archive in memory: the catalogue is a few megabytes, and the safe saving takes bytes.
bool Comprimi(const wxString& catalogue, std::string& bytes)
{
    wxFileInputStream in(catalogue);
    if (!in.IsOk())
        return false;
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        // The catalogue's own time, so that publishing the same file twice gives the same bytes.
        auto* entry = new wxZipEntry(GetCatalogueFileName(), wxFileName(catalogue).GetModificationTime());
        if (!zip.PutNextEntry(entry))
            return false;
        zip.Write(in);
        if (!zip.IsOk() || !zip.Close())
            return false;
    }
    bytes.resize(memory.GetSize());
    memory.CopyTo(bytes.data(), bytes.size());
    return true;
}

} // namespace

wxString NomeZipCatalogo(const wxString& versione)
{
    return wxS("catalogo-") + versione + wxS(".zip");
}

bool PubblicaCatalogo(const wxString& catalogue, const wxString& folder, CatalogoPubblicato& pubblicato,
                      IReporter& reporter)
{
    if (!wxFileName::FileExists(catalogue))
    {
        reporter.ShowError(_("Il file specificato e' inesistente") + wxS(": ") + catalogue);
        return false;
    }
    // Larger than an update unpacks: every program would refuse it after the download.
    const wxULongLong size = wxFileName::GetSize(catalogue);
    if (size == wxInvalidSize || size.GetValue() > kLimiteCatalogo)
    {
        reporter.ShowError(Rifiutato(_("Il file scaricato supera la dimensione massima consentita")));
        return false;
    }
    wxString versione;
    const wxString motivo = MotivoCatalogoRifiutato(catalogue, &versione);
    if (!motivo.empty())
    {
        reporter.ShowError(Rifiutato(motivo));
        return false;
    }
    // The version file is read word by word: a version of several words, or one that makes no
    // plain file name, would reach the programs as something else.
    const wxString zipName = NomeZipCatalogo(versione);
    if (versione.find_first_of(wxS(" \t\r\n")) != wxString::npos || !NomeFileValido(zipName))
    {
        reporter.ShowError(Rifiutato(_("la versione del catalogo non e' una parola sola") + wxS(": ") + versione));
        return false;
    }

    std::string zip;
    if (!Comprimi(catalogue, zip))
    {
        reporter.ShowError(_("Impossibile leggere il file") + wxS(": ") + catalogue);
        return false;
    }
    if (zip.size() > kLimiteScaricamento)
    {
        reporter.ShowError(Rifiutato(_("Il file scaricato supera la dimensione massima consentita")));
        return false;
    }
    if (!wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString zipPath = folder + wxFILE_SEP_PATH + zipName;
    const wxString versionPath = folder + wxFILE_SEP_PATH + FileVersioneArchivi();
    wxString reason;
    // The archive first: a server never names an archive it does not yet hold.
    if (!ReplaceFileContents(zipPath, zip, reason))
    {
        reporter.ShowError(_("Impossibile creare il file") + wxS(": ") + zipPath + wxS("\n") + reason);
        return false;
    }
    const wxString line = versione + wxS(" ") + zipName + wxS("\n");
    if (!ReplaceFileContents(versionPath, std::string(line.utf8_str()), reason))
    {
        reporter.ShowError(_("Impossibile creare il file") + wxS(": ") + versionPath + wxS("\n") + reason);
        return false;
    }
    pubblicato.versione = versione;
    pubblicato.zip = zipName;
    return true;
}
