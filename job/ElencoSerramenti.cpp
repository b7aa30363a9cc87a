/*
 * Turns a CSV list into window entries, from a file or from bytes in memory. The bytes are brought
 * to UTF-8, split into records, the header is matched to the entry's fields, and each row is then
 * read cell by cell onto a copy of a model entry. The first error stops the reading with a message
 * naming the row, and the caller's list stays empty: it is filled only when every row has passed.
 * The formula helpers add and remove the apostrophe that keeps a text cell from being taken as a
 * formula.
 */
#include "job/ElencoSerramenti.h"

#include "base/NumberFormat.h"
#include "job/CsvRecords.h"
#include "job/Utf8.h"

#include <wx/intl.h>
#include <wx/strconv.h>

#include <wx/filename.h>

#include <climits>
#include <fstream>
#include <string>

wxFontEncoding CodificaFoglioDiCalcolo(int language)
{
    return language == wxLANGUAGE_RUSSIAN ? wxFONTENCODING_CP1251 : wxFONTENCODING_CP1252;
}

const SerramentoField* CampoElenco(const wxString& nome)
{
    // The match is exact: a name with different case or with spaces around it is not found.
    for (const SerramentoField& campo : kSerramentoFields)
        if (nome == campo.name)
            return &campo;
    return nullptr;
}

namespace
{

// A cell's text inside a message: a name of a hundred thousand characters would bury it.
wxString Citato(const wxString& testo)
{
    const size_t kMassimo = 40;
    return wxS("\"") + (testo.length() > kMassimo ? testo.Left(kMassimo) + wxS("...") : testo) + wxS("\"");
}

bool LeggiIntero(wxString testo, int& valore)
{
    // Trims its own copy, so the caller can still quote the cell as it was written.
    testo.Trim(true).Trim(false);
    size_t i = 0;
    if (i < testo.length() && (testo[i] == '-' || testo[i] == '+'))
        ++i;
    // Refuses an empty text and a lone sign; past this point testo[0] exists.
    if (i == testo.length())
        return false;
    long long n = 0;
    for (size_t k = i; k < testo.length(); ++k)
    {
        const wxUniChar c = testo[k];
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c.GetValue() - '0');
        // One more than INT_MAX is let through because -2147483648 needs it. Stopping here also
        // keeps n from overflowing on a long run of digits.
        if (n > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (testo[0] == '-')
        n = -n;
    // Catches the unsigned 2147483648, which the loop accepted.
    if (n < INT_MIN || n > INT_MAX)
        return false;
    valore = static_cast<int>(n);
    return true;
}

bool IsFormulaStart(wxUniChar c)
{
    return c == '=' || c == '+' || c == '-' || c == '@';
}

// Whether the text, after its leading apostrophes, begins as a formula.
bool SembraFormula(const wxString& testo)
{
    // Apostrophes are skipped so that a text already starting '= is protected too: it is written
    // as ''= and comes back as '= when one apostrophe is removed.
    size_t i = 0;
    while (i < testo.length() && testo[i] == '\'')
        ++i;
    return i < testo.length() && IsFormulaStart(testo[i]);
}

// The text of a file saved in a single-byte code page, as UTF-8. A byte the code page leaves
// undefined becomes U+FFFD.
std::string DaCodePage(std::string_view bytes, wxFontEncoding encoding)
{
    // Each of the 128 high bytes is converted once into a table, so the text itself needs only a
    // lookup per byte.
    const wxCSConv conv(encoding);
    char32_t alti[128];
    for (int b = 0x80; b <= 0xFF; ++b)
    {
        const char c = static_cast<char>(b);
        const wxString testo(&c, conv, 1);
        alti[b - 0x80] = testo.length() == 1 ? static_cast<char32_t>(testo[0].GetValue()) : char32_t(0xFFFD);
    }
    std::string utf8;
    // A starting guess for the growth, since a high byte takes two or more bytes in UTF-8; the
    // string grows further if needed.
    utf8.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes)
    {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80)
            utf8 += c;
        else
            AppendUtf8(utf8, alti[b - 0x80]);
    }
    return utf8;
}

wxString TroppoGrande()
{
    // The shift by 20 turns bytes into units of 1048576 for the message.
    return wxString::Format(_("Il file e' troppo grande per un elenco di serramenti (piu' di %s MB)"),
                            IntToString(static_cast<int>(kMaxBytesElenco >> 20)));
}

wxString RigaColonna(size_t riga, const wxString& colonna, const wxString& dettaglio)
{
    return wxString::Format(_("Riga %s, colonna %s: %s"), IntToString(static_cast<int>(riga)), colonna, dettaglio);
}

wxString Riga(size_t riga, const wxString& dettaglio)
{
    return wxString::Format(_("Riga %s: %s"), IntToString(static_cast<int>(riga)), dettaglio);
}

} // namespace

wxString ProteggiFormula(const wxString& testo)
{
    return SembraFormula(testo) ? wxS("'") + testo : testo;
}

bool ProteggereFormula(std::string_view utf8)
{
    // Works on raw bytes because the apostrophe and the formula signs are ASCII, and no byte of a
    // multi-byte UTF-8 character can equal them.
    const size_t i = utf8.find_first_not_of('\'');
    return i != std::string_view::npos && IsFormulaStart(static_cast<unsigned char>(utf8[i]));
}

wxString TogliProtezioneFormula(const wxString& testo)
{
    // Takes off one apostrophe, and only before a formula start: '=A1 becomes =A1, while 'abc
    // keeps its apostrophe.
    return testo.StartsWith(wxS("'")) && SembraFormula(testo) ? testo.Mid(1) : testo;
}

bool LeggiCampo(const SerramentoField& campo, const wxString& testo, CSerramento& serramento, wxString& errore)
{
    // Each field is reached through a pointer to member. The text pointer is tested first, then
    // the flag, and what remains is an integer. Text is stored untrimmed, and an empty text cell
    // overwrites the model's value.
    if (campo.text)
    {
        serramento.*campo.text = TogliProtezioneFormula(testo);
        return true;
    }
    // A blank number or flag cell keeps the value already in the entry, which came from the model.
    // The copy is needed because Trim changes the string in place.
    if (wxString(testo).Trim(true).Trim(false).empty())
        return true;
    int valore = 0;
    if (!LeggiIntero(testo, valore))
    {
        errore = wxString::Format(_("%s non e' un numero intero"), Citato(testo));
        return false;
    }
    if (campo.flag)
    {
        if (valore != 0 && valore != 1)
        {
            errore = wxString::Format(_("%s non e' 0 o 1"), Citato(testo));
            return false;
        }
        serramento.*campo.flag = valore == 1;
        return true;
    }
    serramento.*campo.integer = valore;
    return true;
}

bool LeggiElencoSerramenti(std::string_view bytes, const CSerramento& nuovo, int language, ElencoSerramenti& elenco,
                           wxString& errore, size_t maxRighe)
{
    // Emptied before any check, so a refusal never leaves an earlier list in the caller's hands.
    elenco = ElencoSerramenti();
    if (bytes.size() > kMaxBytesElenco)
    {
        errore = TroppoGrande();
        return false;
    }
    // Left in place, the byte order mark would become part of the first column's name, which would
    // then be unknown.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // A spreadsheet that saves in the system's code page: the whole file is read in it. A NUL
    // byte is left for the splitting to name its row.
    std::string convertito;
    wxString codifica;
    if (!IsValidUtf8(bytes) && bytes.find('\0') == std::string_view::npos)
    {
        const wxFontEncoding encoding = CodificaFoglioDiCalcolo(language);
        convertito = DaCodePage(bytes, encoding);
        // bytes now views convertito, which is declared outside this block so that it outlives the
        // splitting.
        bytes = convertito;
        codifica = encoding == wxFONTENCODING_CP1251 ? wxS("Windows-1251") : wxS("Windows-1252");
    }

    // The header is one more record than the rows.
    const CsvLettura lettura = LeggiRecordCsv(bytes, SeparatoreCsv(bytes), maxRighe + 1);
    // With maxRighe 3 the splitter takes four records and the fifth raises TroppiRecord. Rows made
    // of separators alone count towards this limit, as they are dropped only later.
    switch (lettura.problema)
    {
    case CsvProblema::Nessuno:
        break;
    case CsvProblema::CarattereNullo:
        errore = Riga(lettura.rigaProblema, _("carattere nullo: non e' un file di testo"));
        return false;
    case CsvProblema::VirgoletteAperte:
        errore = Riga(lettura.rigaProblema, _("virgolette non chiuse"));
        return false;
    case CsvProblema::TroppiRecord:
        errore = Riga(lettura.rigaProblema, wxString::Format(_("piu' di %s serramenti, quanti ne puo' tenere una "
                                                               "commessa"),
                                                             IntToString(static_cast<int>(maxRighe))));
        return false;
    }
    // Also guarantees the header record read by front() and the size minus one used below.
    if (lettura.records.empty())
    {
        errore = _("Il file e' vuoto: manca la riga d'intestazione");
        return false;
    }

    const CsvRecord& intestazione = lettura.records.front();
    // Position in this vector is the column's position in the file, so cell c of a row belongs to
    // colonne[c].
    std::vector<const SerramentoField*> colonne;
    for (const std::string& nome : intestazione.campi)
    {
        const wxString testo = wxString::FromUTF8(nome.data(), nome.size());
        const SerramentoField* campo = CampoElenco(testo);
        if (!campo)
        {
            errore = RigaColonna(intestazione.riga, Citato(testo), _("colonna sconosciuta"));
            return false;
        }
        // Comparing pointers is enough, since CampoElenco gives the same table element for the
        // same name.
        for (const SerramentoField* presa : colonne)
            if (presa == campo)
            {
                errore = RigaColonna(intestazione.riga, Citato(testo), _("colonna ripetuta"));
                return false;
            }
        colonne.push_back(campo);
    }

    // Rows gather in a local list, so an error in a late row discards the earlier ones as well.
    ElencoSerramenti letto;
    letto.codifica = codifica;
    letto.righe.reserve(lettura.records.size() - 1);
    for (size_t r = 1; r < lettura.records.size(); ++r)
    {
        const CsvRecord& record = lettura.records[r];
        // A spreadsheet's empty row comes out as separators only.
        bool vuota = true;
        for (const std::string& c : record.campi)
            vuota = vuota && c.empty();
        if (vuota)
            continue;
        // Short and long rows are both refused; the cell loop below relies on equal counts to
        // index record.campi.
        if (record.campi.size() != colonne.size())
        {
            errore = Riga(record.riga, wxString::Format(_("%s campi invece dei %s dell'intestazione"),
                                                        IntToString(static_cast<int>(record.campi.size())),
                                                        IntToString(static_cast<int>(colonne.size()))));
            return false;
        }
        // Columns absent from the file keep the values of the model entry.
        RigaElenco riga{record.riga, nuovo};
        // The parts list is computed from an entry's values, so the model's list must not be
        // carried over to the new ones.
        riga.serramento.Articoli.clear();
        for (size_t c = 0; c < colonne.size(); ++c)
        {
            const std::string& cella = record.campi[c];
            wxString dettaglio;
            if (!LeggiCampo(*colonne[c], wxString::FromUTF8(cella.data(), cella.size()), riga.serramento, dettaglio))
            {
                errore = RigaColonna(record.riga, colonne[c]->name, dettaglio);
                return false;
            }
        }
        letto.righe.push_back(std::move(riga));
    }
    elenco = std::move(letto);
    return true;
}

LetturaElenco LeggiFileElenco(const wxString& path, const CSerramento& nuovo, int language, ElencoSerramenti& elenco,
                              wxString& errore, size_t maxRighe)
{
    elenco = ElencoSerramenti();
    if (!wxFileName::FileExists(path))
    {
        errore = _("Il file specificato e' inesistente");
        return LetturaElenco::Illeggibile;
    }
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::string bytes;
    // The size is taken by seeking to the end; a failed open or seek shows up in the stream test
    // or as a negative position.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (!in || size < 0)
    {
        errore = _("Impossibile leggere il file");
        return LetturaElenco::Illeggibile;
    }
    // Told without reading it.
    if (static_cast<unsigned long long>(size) > kMaxBytesElenco)
    {
        errore = TroppoGrande();
        return LetturaElenco::Malformato;
    }
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    // A read that delivers fewer bytes than the size sets the stream's fail state. An empty file
    // passes here and is refused below for its missing header.
    if (!in.read(bytes.data(), size))
    {
        errore = _("Impossibile leggere il file");
        return LetturaElenco::Illeggibile;
    }
    // Illeggibile is kept for a file that could not be read; a file refused for its content or
    // size is Malformato.
    return LeggiElencoSerramenti(bytes, nuovo, language, elenco, errore, maxRighe) ? LetturaElenco::Letto
                                                                                   : LetturaElenco::Malformato;
}
