#include "reports/FileDestination.h"

#include "base/Reporter.h"
#include "job/SafeFile.h"
#include "job/SameFile.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

void ImpossibileCreare(IReporter& reporter)
{
    reporter.ShowError(_("Impossibile creare il file"));
}

// Creates the file exclusively and removes it again: proves the folder takes it and the
// name is valid before any work is done.
bool ProvaCreazione(const wxString& path)
{
    wxLogNull quiet;
    wxFile file;
    if (!file.Create(path, false, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH))
        return false;
    file.Close();
    wxRemoveFile(path);
    return true;
}

} // namespace

bool ControllaFileInUso(const wxString& path, const wxString& commessa, const wxString& catalogo, IReporter& reporter)
{
    switch (SameFileAs(path, {commessa, catalogo}))
    {
    case 0:
        reporter.ShowError(_("Il file da creare e' la commessa stessa: scegli un altro nome"));
        return false;
    case 1:
        reporter.ShowError(_("Il file da creare e' il catalogo in uso: scegli un altro nome"));
        return false;
    default:
        return true;
    }
}

bool ControllaFileDestinazione(const wxString& path, IReporter& reporter)
{
    if (wxFileName::FileExists(path))
    {
        if (!reporter.AskYesNo(_("Il file da creare esiste gia': sei sicuro di volerlo sostituire?")))
            return false;
        // The old file stays until the new one is complete; here only check that its folder
        // lets a new one take its place. A read-only file goes as a deleted one would: the
        // user has just said so.
        wxString folder = wxFileName(path).GetPath(wxPATH_GET_VOLUME);
        if (folder.empty())
            folder = wxS(".");
        if (!wxIsWritable(folder))
        {
            ImpossibileCreare(reporter);
            return false;
        }
        return true;
    }
    if (!ProvaCreazione(path))
    {
        ImpossibileCreare(reporter);
        return false;
    }
    return true;
}

bool ScriviFileEsportazione(const wxString& path, const std::string& bytes, IReporter& reporter,
                            bool sostituisciSolaLettura)
{
    return ScriviFileEsportazione(
        path, [&bytes](const AggiungiBytes& aggiungi) { return aggiungi(bytes); }, reporter, sostituisciSolaLettura);
}

bool ScriviFileEsportazione(const wxString& path, const ScriviContenuto& scrivi, IReporter& reporter,
                            bool sostituisciSolaLettura)
{
    wxString reason;
    if (ReplaceFileContents(path, scrivi, reason, sostituisciSolaLettura))
        return true;
    if (!reason.empty())
        ImpossibileCreare(reporter);
    return false;
}
