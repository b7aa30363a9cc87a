#include "mainframe/MainFrameFlows.h"

#include "app/AppInfo.h"
#include "app/RecentFiles.h"
#include "app/Reporter.h"
#include "app/Settings.h"
#include "job/Commessa.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>

wxString TitoloNuovaCommessa()
{
    return _("Nuova commessa") + wxS(" - ") + GetAppTitle();
}

wxString TitoloCommessa(const wxString& path)
{
    return path + wxS(" - ") + GetAppTitle();
}

wxString RecentFileLabel(size_t index, const wxString& path)
{
    wxString shown(path);
    shown.Replace(wxS("&"), wxS("&&"));
    return wxString::Format(wxS("&%d %s"), static_cast<int>(index + 1), shown);
}

int NameColumnWidth(int clientWidth)
{
    return std::max(clientWidth - 72, 0);
}

void ApplyDefaultProfilo(const CSettings& settings, CCommessa& commessa)
{
    commessa.Estrusore = settings.EstrusoreID;
    commessa.Profilo = settings.ProfiloID;
}

void ApplyDefaults(const CSettings& settings, CSerramento& serramento)
{
    serramento.Manovra = settings.Manovra;
    serramento.Fulcro = settings.Fulcro;
    serramento.Apertura = settings.Apertura;
    serramento.TipoCerniera = settings.TipoCerniera;
    serramento.FinituraCernieraID = settings.FinituraCernieraID;
    serramento.TipoComando = settings.TipoComando;
    serramento.CodiceComandoID = settings.CodiceComandoID;
    serramento.FinituraComandoID = settings.FinituraComandoID;
    // Industrial packs are a deliberate choice for each entry, never carried over.
    serramento.Confezionamento = 0;
}

void RememberDefaults(CSettings& settings, const CSerramento& serramento)
{
    settings.Manovra = serramento.Manovra;
    settings.Fulcro = serramento.Fulcro;
    settings.Apertura = serramento.Apertura;
    settings.Confezionamento = serramento.Confezionamento;
    settings.TipoCerniera = serramento.TipoCerniera;
    settings.FinituraCernieraID = serramento.FinituraCernieraID;
    settings.TipoComando = serramento.TipoComando;
    settings.CodiceComandoID = serramento.CodiceComandoID;
    settings.FinituraComandoID = serramento.FinituraComandoID;
}

bool PuoAggiungere(const CCommessa& commessa, IReporter& reporter)
{
    if (!commessa.HasEstrusore())
    {
        reporter.ShowError(_("Prima di procedere e' necessario aver selezionato un estrusore"));
        return false;
    }
    return PuoModificare(commessa, reporter);
}

bool PuoModificare(const CCommessa& commessa, IReporter& reporter)
{
    if (commessa.NeedsProfilo() && !commessa.HasProfilo())
    {
        reporter.ShowError(_("Prima di procedere e' necessario aver selezionato un profilo"));
        return false;
    }
    return true;
}

bool SalvaCommessa(CCommessa& commessa, CSettings& settings, const HeaderTexts& header, const AskSavePath& askPath,
                   IReporter& reporter)
{
    if (header.cliente.empty())
    {
        reporter.ShowError(_("E' necessario digitare il cliente"));
        return false;
    }
    if (commessa.NeedsProfilo() && !commessa.HasProfilo())
    {
        reporter.ShowError(_("E' necessario selezionare un profilo"));
        return false;
    }

    wxString path = commessa.NomeFile;
    if (path.empty() && askPath)
        path = askPath();
    if (path.empty())
        return false;

    commessa.Cliente = header.cliente;
    commessa.Descrizione = header.descrizione;
    if (!commessa.Save(path, reporter))
        return false;

    // Only a file that was really written is worth offering again.
    settings.FileHistory.AddFile(path);
    settings.EstrusoreID = commessa.Estrusore;
    settings.ProfiloID = commessa.Profilo;
    return true;
}

bool ChiediSalvataggio(IReporter& reporter, const std::function<bool()>& salva)
{
    if (!reporter.AskYesNo(_("La commessa corrente e' modificata ma non e' stata salvata.\n\n"
                             "Vuoi salvare i dati prima di proseguire?")))
        return true;
    return salva && salva();
}

std::unique_ptr<CCommessa> CaricaCommessa(const wxString& path, IReporter& reporter)
{
    auto commessa = std::make_unique<CCommessa>();
    if (!commessa->Load(path, reporter))
        return nullptr;
    return commessa;
}

bool FileRecenteEsiste(CRecentFiles& files, const wxString& path, IReporter& reporter)
{
    if (wxFileName::FileExists(path))
        return true;
    reporter.ShowError(_("Questo file non esiste piu'"));
    const std::vector<wxString>& listed = files.GetFiles();
    const auto found = std::find(listed.begin(), listed.end(), path);
    if (found != listed.end())
        files.RemoveFile(static_cast<size_t>(found - listed.begin()));
    return false;
}
