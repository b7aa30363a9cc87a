// The whole-process floor of `km4 recompute`: a process that starts wxBase as km4 does, reads
// the order with the core's reader, runs the recompute's statements through SQLite's C API
// (support/RecomputeFloor.h) and writes the order as the recompute leaves it with the core's
// writer, once. It loads no
// library beyond those, so what km4 costs above it is the recompute's own work and the loading
// of the catalogue's module. The statements come from the benchmark's capture
// (KM4_BENCH_RECOMPUTE_STATEMENTS=FILE build/bench/km4_bench --benchmark_filter=BM_RicalcolaOrdineFloor).
// Usage: km4_recompute_floor CATALOGUE STATEMENTS JOB.km4 OUT.km4

#include "job/Commessa.h"

#include "support/BenchReporter.h"
#include "support/RecomputeFloor.h"

#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::fprintf(stderr, "usage: km4_recompute_floor CATALOGUE CAPTURE JOB.km4 OUT.km4\n");
        return 2;
    }
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 2;
    CRecomputeCapture capture;
    if (!LoadCapture(argv[2], capture) || capture.statements.runs.empty())
    {
        std::fprintf(stderr, "km4_recompute_floor: no statements in %s\n", argv[2]);
        return 1;
    }
    CBenchReporter reporter;
    CCommessa order;
    if (!order.Load(wxString::FromUTF8(argv[3]), reporter))
        return 1;
    CRecomputeFloor floor(std::move(capture.statements));
    if (!floor.Run(argv[1]))
    {
        std::fprintf(stderr, "km4_recompute_floor: the statements did not run on %s\n", argv[1]);
        return 1;
    }
    capture.Apply(order);
    return order.Save(wxString::FromUTF8(argv[4]), reporter) && reporter.errors == 0 ? 0 : 1;
}
