#pragma once

// The order of 100,000 windows the benchmarks share: double windows without parts lists, which
// keep the job file near 100 MB, within what the reader accepts. KM4_BENCH_VERYLARGE_JOBFILE=FILE
// writes it there and leaves it for the scripts (tools/bench-start.sh); otherwise it goes into a
// temporary file that is removed at the end.

#include "job/Commessa.h"
#include "support/BenchReporter.h"
#include "support/BenchWindows.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdlib>

constexpr int kVeryLargeEntries = 100000;

class CVeryLargeOrderFile
{
public:
    CVeryLargeOrderFile()
    {
        const char* kept = std::getenv("KM4_BENCH_VERYLARGE_JOBFILE");
        m_keep = kept && *kept;
        m_path = m_keep ? wxString::FromUTF8(kept) : wxFileName::CreateTempFileName(wxS("km4bench"));
        CCommessa order;
        order.Cliente = wxS("Grande");
        order.Estrusore = EstrusoreNonSpecificato;
        CSerramento entry = DoubleWindow(0);
        for (int i = 0; i < kVeryLargeEntries; ++i)
        {
            entry.Nome = wxString::Format(wxS("Finestra %d, piano %d"), i, i / 40);
            order.Append(entry);
        }
        CBenchReporter reporter;
        m_saved = order.Save(m_path, reporter);
    }
    ~CVeryLargeOrderFile()
    {
        if (!m_keep)
            wxRemoveFile(m_path);
    }
    const wxString& Path() const { return m_path; }
    bool Saved() const { return m_saved; }

private:
    wxString m_path;
    bool m_keep = false;
    bool m_saved = false;
};

// Made on first use, once for every benchmark of the run.
inline const CVeryLargeOrderFile& VeryLargeOrderFile()
{
    static const CVeryLargeOrderFile file;
    return file;
}
