#pragma once

// What the main window decides, kept apart from its controls so that it can be driven
// without a display. The frame gathers the input (header texts, the chosen file name),
// calls these and shows the outcome.

#include "job/JobFileReader.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CCommessa;
class CJobFileLock;
class CRecentFiles;
class CSerramento;
class CSettings;
class IReporter;
struct EntryContext;

// Window titles: "Nuova commessa - Kolmexa4" for an order never opened from a file,
// "<path> - Kolmexa4" for one read from a file, "<path> (sola lettura) - Kolmexa4" for one
// opened while another program had it open.
wxString TitoloNuovaCommessa();
wxString TitoloCommessa(const wxString& path, bool solaLettura = false);

// "&1 /path/file.km4": the File menu label of recent file `index` (from 0). A "&" in the
// path is doubled so that it is shown instead of marking an accelerator.
wxString RecentFileLabel(size_t index, const wxString& path);

// Width of the list's name column for a list client width; the quantity column is 70.
// Never negative: the toolkit reads negative widths as auto-size requests.
int NameColumnWidth(int clientWidth);
constexpr int QuantityColumnWidth = 70;

// A new job order starts from the extruder and profile of the last successful save.
void ApplyDefaultProfilo(const CSettings& settings, CCommessa& commessa);

// A new window entry starts from the remembered choices, except the packaging, which is
// always the standard one.
void ApplyDefaults(const CSettings& settings, CSerramento& serramento);
void RememberDefaults(CSettings& settings, const CSerramento& serramento);

// The checks of the add and edit buttons; each reports its refusal and returns false.
bool PuoAggiungere(const CCommessa& commessa, IReporter& reporter);
bool PuoModificare(const CCommessa& commessa, IReporter& reporter);

// The header texts as typed, copied into the order only when it is saved.
struct HeaderTexts
{
    wxString cliente;
    wxString descrizione;
};

// Asks for the path to save to; the empty text when the user cancelled.
using AskSavePath = std::function<wxString()>;

// Saves the order: refuses it without a customer or without a needed profile, asks for a
// path the first time (and every time for an order opened read-only), asks before writing
// over a file changed since it was read or written ("Sovrascrivi", "Salva con nome",
// "Annulla"; a file deleted meanwhile is just written again), writes the file, then lists
// the path among the recent files and
// remembers its folder, and extruder and profile for the next new order. True only when
// the file was written; on every other outcome the order keeps its file name and modified
// flag.
bool SalvaCommessa(CCommessa& commessa, CSettings& settings, const HeaderTexts& header, const AskSavePath& askPath,
                   IReporter& reporter);
// The same with a path asked for every time; a written file binds the order to its new
// path. The way out for an order whose folder can no longer be written.
bool SalvaCommessaConNome(CCommessa& commessa, CSettings& settings, const HeaderTexts& header,
                          const AskSavePath& askPath, IReporter& reporter);

// The name a save dialog's answer stands for. With the job file filter chosen, a name whose
// extension is not ".km4" (in any case) gets ".km4" appended: "ordine" and "ordine.v2"
// become "ordine.km4" and "ordine.v2.km4", "ordine.KM4" stays. With "Tutti i file" the
// name is taken as typed.
wxString NomeFileCommessa(const wxString& path, bool filtroCommesse);

// The folder the file dialogs start in: the one last used for a job file while it exists,
// else the user's documents folder while it exists, else the home folder. Never the
// working directory, which is the program's own folder.
wxString CartellaIniziale(const wxString& ultima, const wxString& documenti, const wxString& home);
// Remembers the folder of a job file just opened or saved.
void RicordaCartella(CSettings& settings, const wxString& path);

// Inserts a copy of each listed entry right after it, parts list included, under a name
// no other entry has (NomeCopia), and marks the order modified. `rows` are positions in the order
// as it was, in any order; positions past the end are skipped. Returns the positions of
// the copies in the order as it is now, ascending.
std::vector<size_t> DuplicaSerramenti(CCommessa& commessa, std::vector<size_t> rows);

// Asks whether to save a modified order before an action drops it. True when the action
// may go on: the user answered No, or answered Yes and `salva` saved the order.
bool ChiediSalvataggio(IReporter& reporter, const std::function<bool()>& salva);

// How a job file is to be opened, as far as other programs having it open go.
enum class ModoApertura
{
    Normale,
    // Someone else has it open: saving asks for another name.
    SolaLettura,
    Annulla,
};

// Locks `path` in `lock` for the order about to be read from it. When another live program
// holds it, says who and since when and lets the user open it read-only, open it anyway (the
// lock becomes this program's) or give up. A folder where no lock can be made opens normally.
ModoApertura BloccaCommessa(CJobFileLock& lock, const wxString& path, IReporter& reporter);

// Reads a job file into a fresh order. Null when the file was refused (the reader has said
// why); the order being edited is never touched, so a refused file loses nothing.
std::unique_ptr<CCommessa> CaricaCommessa(const wxString& path, IReporter& reporter,
                                          const JobFileSource& read = ReadJobFileAt);

// Whether `path`, picked from the recent files, can still be opened. A file that is gone is
// reported and leaves the list. The caller takes the path before asking to save, because a
// save puts its own file at the top and moves the others down.
bool FileRecenteEsiste(CRecentFiles& files, const wxString& path, IReporter& reporter);

// After a catalogue update, when the order has entries: recomputes their parts lists with the
// new catalogue (`context`) and asks whether to take them, naming first the entries that
// would lose their list. Those keep their old list unless the user asks for all. A catalogue
// that cannot be read completely changes nothing and is reported. True when the order
// changed (it is then marked modified).
bool RicalcolaDopoAggiornamento(CCommessa& commessa, const EntryContext& context, IReporter& reporter);

struct RicalcoloCommessa;
// "Ricalcola distinte": the recomputed lists put into the order; the windows that would lose
// theirs only when the user says so. True when the order changed.
bool RicalcolaDistinte(CCommessa& commessa, const RicalcoloCommessa& ricalcolo, IReporter& reporter);
