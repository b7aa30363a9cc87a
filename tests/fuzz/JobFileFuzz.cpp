// libFuzzer target: the job-file reader on arbitrary bytes, through each of its ways of reading.
// The reader must answer every input with a status; a crash, a sanitizer report, a hang or
// an allocation beyond the fuzzer's limit is a fault, and so is a reading by the fast parsers
// (straight from the bytes or into the element tree) that differs from the XML library's: in
// its status, its order, or why and where it refused the file.

#include "job/Commessa.h"
#include "job/JobFileProblem.h"
#include "job/JobFileReader.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The reader runs inside a program that has initialised wxBase, as km4 and kolmexa4 do.
    static wxInitializer initializer;
    // The XML library logs its parse errors; thousands of inputs a second would bury the
    // fuzzer's own output.
    wxLog::EnableLogging(false);
    return initializer.IsOk() ? 0 : 1;
}

namespace
{

bool SameOrder(const CCommessa& a, const CCommessa& b)
{
    return a.Cliente == b.Cliente && a.Descrizione == b.Descrizione && a.Estrusore == b.Estrusore &&
           a.Profilo == b.Profilo && a.Serramenti == b.Serramenti;
}

bool SameProblem(const JobFileProblem& a, const JobFileProblem& b)
{
    return a.kind == b.kind && a.line == b.line && a.column == b.column && a.limit == b.limit &&
           a.serramento == b.serramento;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CCommessa automatic;
    JobFileProblem automaticProblem;
    const JobFileStatus read = ReadJobFile(bytes, automatic, JobFileParser::Automatic, &automaticProblem);
    // The order read straight from the bytes must be the one the element tree reads, and both
    // the one the library reads (a document the fast parsers decline reaches the library all
    // the same, so only what they accept can differ).
    CCommessa tree;
    if (ReadJobFile(bytes, tree, JobFileParser::TreeOnly) != read ||
        (read == JobFileStatus::Accepted && !SameOrder(automatic, tree)))
        __builtin_trap();
    CCommessa library;
    JobFileProblem libraryProblem;
    if (ReadJobFile(bytes, library, JobFileParser::LibraryOnly, &libraryProblem) != read ||
        (read == JobFileStatus::Accepted && !SameOrder(automatic, library)) ||
        (read == JobFileStatus::Unreadable && !SameProblem(automaticProblem, libraryProblem)))
        __builtin_trap();
    return 0;
}
