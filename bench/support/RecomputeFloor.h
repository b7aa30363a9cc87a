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

class CRecomputeFloor
{
public:
    explicit CRecomputeFloor(std::vector<std::string> statements) : m_texts(std::move(statements)) {}

    // Opens the catalogue read-only, prepares and runs every statement, and closes it again.
    // False when the catalogue cannot be opened or a statement does not prepare.
    bool Run(const char* catalogue);

    size_t Statements() const { return m_texts.size(); }
    size_t Shapes() const { return m_shapes; }

private:
    std::vector<std::string> m_texts;
    size_t m_shapes = 0;
};

// What the floor repeats of one recompute: its statements, and the entries it changed (their
// whole-number fields, flags and parts lists as it left them), so that the floor writes the
// order the recompute writes without computing it (the benchmark checks that both writes are
// the same bytes).
struct CRecomputeCapture
{
    std::vector<std::string> statements;
    std::vector<std::pair<size_t, CSerramento>> changed;

    // Takes what the recompute changed from the order before and after it.
    void Changes(const CCommessa& before, const CCommessa& after);
    // Makes the same changes to the order as read.
    void Apply(CCommessa& order) const;
};

// The changed entries (a line of fields and its parts list's lines, one line each), then the
// statements one per line (a statement of the recompute holds no line break, the catalogue's
// texts of the benchmark order no tab); false when the file cannot be written or read.
bool SaveCapture(const std::string& path, const CRecomputeCapture& capture);
bool LoadCapture(const std::string& path, CRecomputeCapture& capture);
