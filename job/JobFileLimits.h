#pragma once

// How large an order a job file may hold. The reader refuses a file beyond these bounds, and
// the save refuses to write an order beyond them, so that the program never writes a file it
// would then refuse to open.

#include "job/JobFileFields.h"

#include <wx/string.h>

#include <cstddef>

class CCommessa;

inline constexpr int kMaxSerramenti = 100000;
inline constexpr int kMaxArticoliPerSerramento = 10000;
// Many entries each holding the largest parts list would still make billions of lines.
inline constexpr long long kMaxArticoliPerCommessa = 500000;

// A job file nests six deep; unknown elements may nest deeper, but not without end.
inline constexpr int kMaxNestingFileCommessa = 1000;

// The elements of the largest order: the root with its five values, "Serramenti" with its
// count, each entry with its fields, "Articoli" and its count, each line with its fields. A
// file with more is no order, whatever its elements are called.
inline constexpr long long kMaxElementiFileCommessa =
    8 + kMaxSerramenti * static_cast<long long>(3 + kSerramentoFields.size()) +
    kMaxArticoliPerCommessa * static_cast<long long>(1 + kArticoloFields.size());

// Far beyond the largest order of ordinary texts; a bigger file is not read at all.
inline constexpr size_t kMaxBytesFileCommessa = size_t(1) << 30;

// Why the order cannot be written as a job file that the reader accepts (translated, for the
// save's message), or the empty text when it can. The size of the written text is checked
// apart, once it is known.
wxString FuoriLimitiFileCommessa(const CCommessa& commessa);
