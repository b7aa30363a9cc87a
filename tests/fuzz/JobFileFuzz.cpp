// libFuzzer target: the job-file reader on arbitrary bytes, through both of its parsers.
// The reader must answer every input with a status; a crash, a sanitizer report, a hang or
// an allocation beyond the fuzzer's limit is a fault.

#include "job/Commessa.h"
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const JobFileParser parser : {JobFileParser::Automatic, JobFileParser::LibraryOnly})
    {
        CCommessa commessa;
        ReadJobFile(bytes, commessa, parser);
    }
    return 0;
}
