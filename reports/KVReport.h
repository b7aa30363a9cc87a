#pragma once

#include <wx/string.h>

#include <vector>

// One column of a report table: alignment 0 left, 1 centre, 2 right; width in percent.
struct ReportColumn
{
    int alignment = 0;
    int width = 0;
    wxString title;

    ReportColumn(const wxString& title_, int alignment_, int width_)
        : alignment(alignment_), width(width_), title(title_)
    {
    }
};

// Builds one HTML table for the printed reports: columns first, then rows cell by cell,
// then the finished table. Texts are inserted as given; callers escape what must not be
// read as markup. Calls out of order throw std::runtime_error naming the operation and
// leave the report as it was.
class CKVReport
{
public:
    void AddColumn(const ReportColumn& column);
    void RowBegin();
    void RowAddColumn(const wxString& text);
    void RowAddColumn(int value);
    void RowAddColumnOrEmpty(int value);
    void RowEnd();
    wxString GetTableHtmlCode() const;

private:
    enum { StateNormal = 0, StateAddRow = 1 };

    int m_state = StateNormal;
    std::vector<ReportColumn> m_columns;
    wxString m_rows;
    std::vector<wxString> m_cells;
};
