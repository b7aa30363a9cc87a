/*
 * Carries out the main window's decisions on an order: titles, defaults, checks before adding or
 * editing, saving, locking, loading, duplicating and recomputing parts lists. The functions work
 * on what is passed in and keep no state between calls; questions and refusals go through
 * IReporter. Both public saves share one private routine, which also stores the extruder and
 * profile that ApplyDefaultProfilo hands to the next order. New parts lists are worked out first
 * and enter the order only when the catalogue gave no errors and the user, where asked, agreed.
 */
#include "mainframe/MainFrameFlows.h"

#include "app/RecentFiles.h"
#include "app/Settings.h"
#include "base/AppInfo.h"
#include "base/Reporter.h"
#include "entry/RicalcoloCommessa.h"
#include "job/Commessa.h"
#include "job/JobFileLock.h"
#include "job/JobFileStamp.h"
#include "job/SerramentoFacts.h"
#include "mainframe/NomeCopia.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>

wxString TitoloNuovaCommessa()
{
    return _("Nuova commessa") + wxS(" - ") + GetAppTitle();
}

wxString TitoloCommessa(const wxString& path, bool solaLettura)
{
    return path + (solaLettura ? wxS(" ") + _("(sola lettura)") : wxString()) + wxS(" - ") + GetAppTitle();
}

wxString RecentFileLabel(size_t index, const wxString& path)
{
    // Index 0 with "/a&b.km4" gives "&1 /a&&b.km4": only the leading "&" marks an accelerator.
    wxString shown(path);
    shown.Replace(wxS("&"), wxS("&&"));
    return wxString::Format(wxS("&%d %s"), static_cast<int>(index + 1), shown);
}

int NameColumnWidth(int clientWidth)
{
    // A client width of 500 leaves 428 for the names; any width up to 72 gives 0.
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
    serramento.Confezionamento = ConfezionamentoStandard;
}

// The counterpart of ApplyDefaults with one difference: Confezionamento is stored here, but
// ApplyDefaults does not read it back.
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
    // Adding needs all that editing needs, plus the extruder tested above. The early return there
    // means the user gets one message at a time.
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

namespace {

// Whether to write over a file that changed since this program read or wrote it; `path`
// becomes the name asked for when the user saves under another one.
bool SovrascriviFileCambiato(wxString& path, const AskSavePath& askPath, IReporter& reporter)
{
    const wxString text =
        wxString::Format(_("Il file %s e' stato modificato da un altro programma dopo che questa commessa e' stata "
                           "aperta o salvata.\n\nSovrascrivendolo si perdono quelle modifiche."),
                         path);
    switch (reporter.Choose(text, {_("Sovrascrivi"), _("Salva con nome"), _("Annulla")}, 2))
    {
    case 0:
        return true;
    case 1:
        // An empty answer, or no function to ask with, counts as a cancel: the result is false and
        // the save stops.
        path = askPath ? askPath() : wxString();
        return !path.empty();
    default:
        return false;
    }
}

// The steps run from refusals to prompts to the write. Neither the order nor the settings are
// touched until a path is settled, so a cancel at a prompt leaves both as they were; the settings
// change only after a successful write.
bool Salva(CCommessa& commessa, CSettings& settings, const HeaderTexts& header, const AskSavePath& askPath,
           bool chiediSempre, IReporter& reporter)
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

    // Another program has a read-only order's file open: its own file is not this one's to write.
    wxString path = chiediSempre || commessa.SolaLettura ? wxString() : commessa.NomeFile;
    // A new name chosen in SovrascriviFileCambiato is already in `path`, so the prompt below is
    // skipped and the user is asked for a name only once. A comparison other than Changed goes
    // straight on to the write.
    if (!path.empty() && CompareStamp(path, commessa.Impronta) == JobFileChange::Changed &&
        !SovrascriviFileCambiato(path, askPath, reporter))
        return false;
    if (path.empty() && askPath)
        path = askPath();
    if (path.empty())
        return false;

    // Save writes the order itself, so the typed header has to be in it beforehand.
    commessa.Cliente = header.cliente;
    commessa.Descrizione = header.descrizione;
    if (!commessa.Save(path, reporter))
        return false;
    // The order now belongs to the file just written. Were the flag left set, each later save
    // would ask for a path again.
    commessa.SolaLettura = false;

    // Only a file that was really written is worth offering again.
    settings.FileHistory.AddFile(path);
    RicordaCartella(settings, path);
    settings.EstrusoreID = commessa.Estrusore;
    settings.ProfiloID = commessa.Profilo;
    return true;
}

} // namespace

bool SalvaCommessa(CCommessa& commessa, CSettings& settings, const HeaderTexts& header, const AskSavePath& askPath,
                   IReporter& reporter)
{
    return Salva(commessa, settings, header, askPath, false, reporter);
}

bool SalvaCommessaConNome(CCommessa& commessa, CSettings& settings, const HeaderTexts& header,
                          const AskSavePath& askPath, IReporter& reporter)
{
    return Salva(commessa, settings, header, askPath, true, reporter);
}

wxString NomeFileCommessa(const wxString& path, bool filtroCommesse)
{
    if (!filtroCommesse || path.empty())
        return path;
    // The extension counts only with something before it: "a.km4" passes, while a bare ".km4" has
    // just four characters and becomes ".km4.km4".
    const wxString name = wxFileName(path).GetFullName();
    if (name.length() > 4 && name.Right(4).CmpNoCase(wxS(".km4")) == 0)
        return path;
    // "ordine." already has its dot.
    return path + (path.EndsWith(wxS(".")) ? wxS("km4") : wxS(".km4"));
}

wxString CartellaIniziale(const wxString& ultima, const wxString& documenti, const wxString& home)
{
    if (!ultima.empty() && wxFileName::DirExists(ultima))
        return ultima;
    if (!documenti.empty() && wxFileName::DirExists(documenti))
        return documenti;
    // The last resort is returned without a check that it exists.
    return home;
}

void RicordaCartella(CSettings& settings, const wxString& path)
{
    // A bare file name has no folder part; the folder remembered before then stays.
    const wxString folder = wxFileName(path).GetPath();
    if (!folder.empty())
        settings.UltimaCartella = folder;
}

std::vector<size_t> DuplicaSerramenti(CCommessa& commessa, std::vector<size_t> rows)
{
    // Ascending rows without repeats let the loop work out the shift from the number of copies
    // made so far, and give an entry one copy however often its row is listed.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<size_t> copies;
    // Each copy inserted before shifts the later entries down by one.
    for (const size_t row : rows)
    {
        // With three entries and rows 0 and 2, the first copy lands at 1; row 2 has then moved to
        // 2 + 1 = 3 and its copy lands at 4, so {1, 4} is returned. Since rows ascend, the first
        // one past the end means the rest are too, and the loop can stop.
        const size_t original = row + copies.size();
        if (original >= commessa.Serramenti.size())
            break;
        CSerramento copy = commessa.Serramenti[original];
        // The names are gathered again on each pass, so that a copy made earlier in the loop also
        // counts as taken.
        std::vector<wxString> nomi;
        nomi.reserve(commessa.Serramenti.size());
        for (const CSerramento& s : commessa.Serramenti)
            nomi.push_back(s.Nome);
        copy.Nome = NomeCopia(copy.Nome, nomi);
        commessa.Serramenti.insert(commessa.Serramenti.begin() + static_cast<std::ptrdiff_t>(original) + 1,
                                   std::move(copy));
        copies.push_back(original + 1);
    }
    if (!copies.empty())
        commessa.Modificata = true;
    return copies;
}

bool ChiediSalvataggio(IReporter& reporter, const std::function<bool()>& salva)
{
    if (!reporter.AskYesNo(_("La commessa corrente e' modificata ma non e' stata salvata.\n\n"
                             "Vuoi salvare i dati prima di proseguire?")))
        return true;
    // After a Yes, only a save that reports success lets the action go on; a refused or cancelled
    // one stops it, so the unsaved changes are not dropped.
    return salva && salva();
}

ModoApertura BloccaCommessa(CJobFileLock& lock, const wxString& path, IReporter& reporter)
{
    JobFileLockHolder holder;
    // HeldByOther is the one result that leads to a question, and it is then that `holder` is used
    // for the text. Any other result opens the order normally.
    if (lock.Acquire(path, holder) != CJobFileLock::Result::HeldByOther)
        return ModoApertura::Normale;
    const wxString text = wxString::Format(_("La commessa %s e' gia' aperta da %s sul computer %s (processo %ld) "
                                             "dal %s."),
                                           path, holder.user, holder.host, holder.pid, holder.time);
    switch (reporter.Choose(text, {_("Apri in sola lettura"), _("Apri comunque"), _("Annulla")}, 0))
    {
    case 0:
        return ModoApertura::SolaLettura;
    case 1:
        lock.Acquire(path, holder, true);
        return ModoApertura::Normale;
    default:
        return ModoApertura::Annulla;
    }
}

std::unique_ptr<CCommessa> CaricaCommessa(const wxString& path, IReporter& reporter, const JobFileSource& read)
{
    auto commessa = std::make_unique<CCommessa>();
    // On a refusal the partly read order is destroyed here, and the caller sees only the null.
    if (!commessa->Load(path, reporter, read))
        return nullptr;
    return commessa;
}

bool FileRecenteEsiste(CRecentFiles& files, const wxString& path, IReporter& reporter)
{
    if (wxFileName::FileExists(path))
        return true;
    reporter.ShowError(_("Questo file non esiste piu'"));
    // The entry is looked up by its exact text. A path that is not listed is still reported and
    // still gives false, but nothing is removed.
    const std::vector<wxString>& listed = files.GetFiles();
    const auto found = std::find(listed.begin(), listed.end(), path);
    if (found != listed.end())
        files.RemoveFile(static_cast<size_t>(found - listed.begin()));
    return false;
}

namespace
{

// The windows that would lose their list are changed only when the user says so.
bool ApplicaSeConfermato(CCommessa& commessa, const RicalcoloCommessa& ricalcolo, wxString text, IReporter& reporter)
{
    text += wxS("\n\n") + _("Con il nuovo catalogo questi serramenti resterebbero senza distinta:");
    for (const wxString& entry : ricalcolo.SenzaDistinta())
        text += wxS("\n") + entry;
    // The last argument of ApplicaRicalcolo says whether entries left without a list are changed
    // too: true takes them all, false only the others. Any other answer applies nothing.
    switch (reporter.Choose(text, {_("Ricalcola tutti"), _("Ricalcola gli altri"), _("Non ricalcolare")}, 1))
    {
    case 0:
        return ApplicaRicalcolo(commessa, ricalcolo, true);
    case 1:
        return ApplicaRicalcolo(commessa, ricalcolo, false);
    default:
        return false;
    }
}

// True tells the caller to stop. A single error blocks the recalculation for the whole order, and
// only the first one is shown.
bool ErroriCatalogo(const RicalcoloCommessa& ricalcolo, IReporter& reporter)
{
    if (ricalcolo.errori.empty())
        return false;
    reporter.ShowError(_("Le distinte della commessa non possono essere ricalcolate con il nuovo catalogo e "
                         "restano quelle di prima.") +
                       wxS("\n") + ricalcolo.errori.front());
    return true;
}

} // namespace

bool RicalcolaDopoAggiornamento(CCommessa& commessa, const EntryContext& context, IReporter& reporter)
{
    if (commessa.GetCount() == 0)
        return false;
    // The lists are computed before the user is asked, because the wording and the answers offered
    // depend on whether some entry would lose its list. The order itself changes only in
    // ApplicaRicalcolo.
    const RicalcoloCommessa ricalcolo = RicalcolaCommessa(commessa, context);
    if (ErroriCatalogo(ricalcolo, reporter))
        return false;
    const wxString text = _("Il catalogo e' stato aggiornato. Le distinte dei serramenti della commessa sono ancora "
                            "quelle del catalogo precedente.\n\nVuoi ricalcolarle con il nuovo catalogo?");
    // When no entry loses its list, a plain yes or no is enough. ApplicaRicalcolo runs only after
    // answer 0, and its result tells whether the order changed.
    if (ricalcolo.SenzaDistinta().empty())
        return reporter.Choose(text, {_("Ricalcola"), _("Non ricalcolare")}, 0) == 0 &&
               ApplicaRicalcolo(commessa, ricalcolo, true);
    return ApplicaSeConfermato(commessa, ricalcolo, text, reporter);
}

// The caller brings `ricalcolo` already computed, so it must match the order as it stands now.
// Unlike after a catalogue update, lists that cost no entry its own are applied without a
// question.
bool RicalcolaDistinte(CCommessa& commessa, const RicalcoloCommessa& ricalcolo, IReporter& reporter)
{
    if (ErroriCatalogo(ricalcolo, reporter))
        return false;
    if (ricalcolo.SenzaDistinta().empty())
        return ApplicaRicalcolo(commessa, ricalcolo, true);
    return ApplicaSeConfermato(commessa, ricalcolo, _("Ricalcola distinte"), reporter);
}
