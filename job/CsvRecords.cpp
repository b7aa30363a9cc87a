/*
 * Guesses the separator of a CSV text and splits the text into records in a single forward pass.
 * The caller runs the guess first and hands its result to the splitter. One index walks the bytes
 * while a row counter follows every line break, inside quotes too, so that records and problems
 * carry the row a spreadsheet shows. A problem ends the pass at once, and the records completed
 * before it stay in the result.
 */
#include "job/CsvRecords.h"

char SeparatoreCsv(std::string_view text)
{
    bool quoted = false;
    for (const char c : text)
    {
        // A doubled quote flips the state twice, so it leaves the scan inside the quoted field.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == ';' || c == ',')
            return c;
        else if (c == '\n' || c == '\r')
            break;
    }
    return ',';
}

CsvLettura LeggiRecordCsv(std::string_view text, char separatore, size_t maxRecords)
{
    CsvLettura lettura;
    size_t riga = 1;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n)
    {
        // A line with nothing on it is no record; a spreadsheet still counts its row.
        if (text[i] == '\n' || text[i] == '\r')
        {
            i += text[i] == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
            ++riga;
            continue;
        }
        // Tested only once a non-blank line has begun, so blank lines after the last permitted
        // record are no problem.
        if (lettura.records.size() == maxRecords)
        {
            lettura.problema = CsvProblema::TroppiRecord;
            lettura.rigaProblema = riga;
            return lettura;
        }
        CsvRecord record;
        record.riga = riga;
        std::string campo;
        bool fine = false;
        while (!fine)
        {
            // One field, from its first character to the separator or the line's end.
            campo.clear();
            if (i < n && text[i] == '"')
            {
                ++i;
                for (;;)
                {
                    if (i >= n)
                    {
                        lettura.problema = CsvProblema::VirgoletteAperte;
                        lettura.rigaProblema = record.riga;
                        return lettura;
                    }
                    const char c = text[i++];
                    if (c == '\0')
                    {
                        lettura.problema = CsvProblema::CarattereNullo;
                        lettura.rigaProblema = record.riga;
                        return lettura;
                    }
                    if (c == '"')
                    {
                        // Two quotes stand for one: "a""b" in quotes yields a"b, and only a lone
                        // quote closes the field.
                        if (i < n && text[i] == '"')
                        {
                            campo += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    // CR LF inside quotes counts as one row, on its LF; a CR counts only when no
                    // LF follows.
                    if (c == '\n')
                        ++riga;
                    else if (c == '\r' && !(i < n && text[i] == '\n'))
                        ++riga;
                    campo += c;
                }
            }
            // Unquoted text, or what a sloppy writer left after the closing quote, up to the
            // separator or the line's end.
            while (i < n && text[i] != separatore && text[i] != '\n' && text[i] != '\r')
            {
                if (text[i] == '\0')
                {
                    lettura.problema = CsvProblema::CarattereNullo;
                    lettura.rigaProblema = record.riga;
                    return lettura;
                }
                campo += text[i++];
            }
            record.campi.push_back(campo);
            // Stepping over the separator keeps the record open, so "a;" at the end of the text
            // goes round once more and yields two fields, the second empty.
            if (i < n && text[i] == separatore)
                ++i;
            else
            {
                // At the end of the text there is no break to skip, but the record still closes.
                if (i < n)
                    i += text[i] == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
                ++riga;
                fine = true;
            }
        }
        lettura.records.push_back(std::move(record));
    }
    return lettura;
}
