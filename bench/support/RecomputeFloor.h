#pragma once

// The floor of an order's recompute: the statements the recompute ran against the catalogue
// (as SQLite expanded them, numbers in place), each shape prepared once through SQLite's C API
// and run again with its numbers bound, every column of every row read. What is left of a
// recompute once everything but the database engine is taken away. The benchmark in one
// process (RicalcolaOrdineBench.cpp) and the whole-process floor (km4_recompute_floor) share it.

#include "job/Commessa.h"

#include <string>
#include <utility>
#include <vector>

// The statements of a recompute by shape: each shape once, and the runs in order, each naming
// its shape and the numbers bound to it.
struct CFloorStatements
{
    struct CRun
    {
        size_t shape;
        std::vector<long long> values;
    };
    std::vector<std::string> shapes;
    std::vector<CRun> runs;

    // From the statements' texts as SQLite expanded them; a text with no shape (a pragma, the
    // start and end of the read) is a shape of its own.
    static CFloorStatements FromTexts(const std::vector<std::string>& texts);
};

class CRecomputeFloor
{
public:
    explicit CRecomputeFloor(CFloorStatements statements) : m_statements(std::move(statements)) {}

    // Opens the catalogue read-only, prepares each shape and runs every statement, and closes it
    // again. False when the catalogue cannot be opened or a shape does not prepare.
    bool Run(const char* catalogue);

    size_t Statements() const { return m_statements.runs.size(); }
    size_t Shapes() const { return m_statements.shapes.size(); }

private:
    CFloorStatements m_statements;
};

// What the floor repeats of one recompute: its statements, and the entries it changed (their
// whole-number fields, flags and parts lists as it left them), so that the floor writes the
// order the recompute writes without computing it (the benchmark checks that both writes are
// the same bytes).
struct CRecomputeCapture
{
    CFloorStatements statements;
    std::vector<std::pair<size_t, CSerramento>> changed;

    // Takes what the recompute changed from the order before and after it.
    void Changes(const CCommessa& before, const CCommessa& after);
    // Makes the same changes to the order as read.
    void Apply(CCommessa& order) const;
};

// The changed entries (a line of fields and its parts list's lines, one line each), the shapes
// and the runs, one a line (a statement of the recompute holds no line break, the catalogue's
// texts of the benchmark order no tab); false when the file cannot be written or read.
bool SaveCapture(const std::string& path, const CRecomputeCapture& capture);
bool LoadCapture(const std::string& path, CRecomputeCapture& capture);
