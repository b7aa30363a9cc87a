#pragma once

// Why a job file was refused, kept in plain values: the file may be read on a thread of its
// own before the toolkit and the translations are up, and the reason is put into words only
// when it is shown.

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>

struct JobFileProblem
{
    enum class Kind
    {
        None,
        CannotOpen,       // `error` says why (errno)
        NotAFile,         // a folder, a device
        TooLarge,         // more bytes than `limit`
        ChangedWhileRead, // the file shrank while it was read
        Empty,
        NotWellFormed,   // reading stopped at `line`, `column`, where `found` stands
        TooDeep,         // elements nested past `limit`, at `line`, `column`
        TooManyElements, // more than `limit` elements, at `line`, `column`
        TooManySerramenti,
        TooManyArticoliSerramento, // entry `serramento` (from 1) lists more than `limit` lines
        TooManyArticoli,
        OutOfMemory,
    };

    Kind kind = Kind::None;
    int error = 0;
    // From 1, as an editor counts them.
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    // The bytes where reading stopped, up to the end of their line and a few characters at
    // most; empty at the end of the file.
    std::string found;
    long long limit = 0;
    int serramento = 0;

    // Where the reading stopped in `bytes`: `found` taken from `offset` on.
    void StoppedAt(std::string_view bytes, std::size_t offset, std::uint64_t atLine, std::uint64_t atColumn);
};

// The reason as the user reads it, translated ("riga 3, colonna 12 ..."); empty for None.
wxString DescriviProblema(const JobFileProblem& problem);
