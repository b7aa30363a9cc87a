/*
 * Turns the plain facts about a refused job file into the sentence the user reads. At the point
 * where reading stops, only the position and a short copy of the bytes there are recorded;
 * translating, formatting numbers and decoding those bytes wait until the reason is asked for.
 * Which fields matter depends on the kind, so whoever reports a problem must also set those its
 * sentence uses.
 */
#include "job/JobFileProblem.h"

#include "base/NumberFormat.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>

namespace
{

// Enough to recognise the place; a line of a million characters is not shown whole.
constexpr std::size_t kFoundBytes = 32;

// A value above 2147483647 does not fit the int that the other branch casts to, so it is printed
// directly.
wxString Number(std::uint64_t value)
{
    return value > static_cast<std::uint64_t>(INT32_MAX) ? wxString::Format(wxS("%llu"), (unsigned long long)value)
                                                         : IntToString(static_cast<int>(value));
}

wxString Number(long long value)
{
    // A negative value is shown as 0; cast as it is, -1 would read 18446744073709551615.
    return Number(static_cast<std::uint64_t>(value < 0 ? 0 : value));
}

// The found bytes as text: valid UTF-8 as it is, anything else (another encoding, a control
// character) as \xNN, so that the message says exactly what is there.
wxString Shown(const std::string& bytes)
{
    wxString text;
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The first byte tells how long the character should be: 0xC3 gives 2, while 0x80, which
        // can only continue a character, gives 0 and ends up escaped.
        const std::size_t length = c < 0x80             ? 1
                                   : (c & 0xE0) == 0xC0 ? 2
                                   : (c & 0xF0) == 0xE0 ? 3
                                   : (c & 0xF8) == 0xF0 ? 4
                                                        : 0;
        if (length == 1 && c >= 0x20 && c != 0x7F)
        {
            text += wxUniChar(c);
            ++i;
            continue;
        }
        // The length is checked against the end first, so that a character cut off there is
        // escaped instead of read past the buffer.
        if (length > 1 && i + length <= bytes.size())
        {
            const wxString decoded = wxString::FromUTF8(bytes.data() + i, length);
            // An empty result means that the bytes are no valid UTF-8, whatever the first one
            // promised.
            if (!decoded.empty())
            {
                text += decoded;
                i += length;
                continue;
            }
        }
        text += wxString::Format(wxS("\\x%02X"), static_cast<unsigned>(c));
        // Only one byte is consumed, so that the readable ones after it are not lost: 0xE8
        // followed by "ab" promises three bytes, fails to decode, and shows as \xE8ab.
        ++i;
    }
    return text;
}

} // namespace

void JobFileProblem::StoppedAt(std::string_view bytes, std::size_t offset, std::uint64_t atLine, std::uint64_t atColumn)
{
    line = atLine;
    column = atColumn;
    // Cleared before the test, so that an offset at or past the end leaves nothing of an earlier
    // stop behind.
    found.clear();
    if (offset >= bytes.size())
        return;
    std::size_t end = offset;
    // Takes at most 32 bytes of the line; if the last of them begins a two-byte character, the
    // step below adds the byte that completes it, making 33.
    while (end < bytes.size() && end - offset < kFoundBytes && bytes[end] != '\n' && bytes[end] != '\r')
        ++end;
    // A character is never cut in two.
    for (int more = 0; more < 3 && end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80;
         ++more)
        ++end;
    found.assign(bytes.substr(offset, end - offset));
}

wxString DescriviProblema(const JobFileProblem& p)
{
    switch (p.kind)
    {
    case JobFileProblem::Kind::None:
        break;
    case JobFileProblem::Kind::CannotOpen:
        // Uses the error number stored when the failure happened, since errno itself may have
        // changed by the time the reason is shown.
        return wxSysErrorMsgStr(p.error);
    case JobFileProblem::Kind::NotAFile:
        return _("non e' un file");
    case JobFileProblem::Kind::TooLarge:
        // The limit is kept in bytes and shown in whole megabytes: 1073741824 reads as 1024.
        return wxString::Format(_("il file supera la dimensione massima di %s MB"), Number(p.limit / (1024 * 1024)));
    case JobFileProblem::Kind::ChangedWhileRead:
        return _("il file e' cambiato durante la lettura");
    case JobFileProblem::Kind::Empty:
        return _("il file e' vuoto");
    case JobFileProblem::Kind::NotWellFormed:
        if (p.found.empty())
            return wxString::Format(_("la lettura si e' fermata alla riga %s, colonna %s: il file finisce prima "
                                      "del previsto"),
                                    Number(p.line), Number(p.column));
        return wxString::Format(_("la lettura si e' fermata alla riga %s, colonna %s, dove si trova \"%s\""),
                                Number(p.line), Number(p.column), Shown(p.found));
    case JobFileProblem::Kind::TooDeep:
        return wxString::Format(_("alla riga %s, colonna %s gli elementi sono annidati oltre il limite di %s livelli"),
                                Number(p.line), Number(p.column), Number(p.limit));
    case JobFileProblem::Kind::TooManyElements:
        return wxString::Format(_("alla riga %s, colonna %s il file supera il limite di %s elementi"), Number(p.line),
                                Number(p.column), Number(p.limit));
    case JobFileProblem::Kind::TooManySerramenti:
        return wxString::Format(_("la commessa ha piu' di %s serramenti"), Number(p.limit));
    case JobFileProblem::Kind::TooManyArticoliSerramento:
        return wxString::Format(_("il serramento %s ha piu' di %s righe di distinta"), IntToString(p.serramento),
                                Number(p.limit));
    case JobFileProblem::Kind::TooManyArticoli:
        return wxString::Format(_("la commessa ha piu' di %s righe di distinta"), Number(p.limit));
    case JobFileProblem::Kind::OutOfMemory:
        // This kind needs no stored error number, as the system's text for ENOMEM always fits it.
        return wxSysErrorMsgStr(ENOMEM);
    }
    // Reached for None, whose empty text lets the caller leave the reason out of its message.
    return wxString();
}
