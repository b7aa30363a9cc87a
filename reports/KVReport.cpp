/*
 * Assembles an HTML table as text. Columns go in first, then each row through RowBegin, the cell
 * calls and RowEnd, and GetTableHtmlCode puts the titles ahead of the rows gathered. m_state tells
 * whether a row is open, and the row calls and the final one check it before they change or return
 * anything.
 */
#include "reports/KVReport.h"

#include "base/NumberFormat.h"

#include <stdexcept>

namespace {

// A number outside 0 to 2 gives an empty align attribute, not an error.
const wxChar* AlignmentWord(int alignment)
{
    switch (alignment)
    {
    case 0:
        return wxS("left");
    case 1:
        return wxS("center");
    case 2:
        return wxS("right");
    default:
        return wxS("");
    }
}

} // namespace

// Columns must all be in before the first RowEnd: a finished row is already markup and gains no
// cell for a later column.
void CKVReport::AddColumn(const ReportColumn& column)
{
    m_columns.push_back(column);
}

void CKVReport::RowBegin()
{
    if (m_state != StateNormal)
        throw std::runtime_error("Called CKVReport::RowBegin in non-normal state");
    m_cells.clear();
    m_state = StateAddRow;
}

void CKVReport::RowAddColumn(const wxString& text)
{
    if (m_state != StateAddRow)
        throw std::runtime_error("Called CKVReport::RowAddColumn in non-AddRow state");
    m_cells.push_back(text);
}

void CKVReport::RowAddColumn(int value)
{
    RowAddColumn(IntToString(value));
}

// Adds a cell whatever the value, so the row keeps its count.
void CKVReport::RowAddColumnOrEmpty(int value)
{
    RowAddColumn(IntToStringOrEmpty(value));
}

void CKVReport::RowEnd()
{
    if (m_state != StateAddRow)
        throw std::runtime_error("Called CKVReport::RowEnd in non-AddRow state");
    // On a mismatch the row stays open with its cells, so missing ones can still be added before
    // RowEnd is called again.
    if (m_cells.size() != m_columns.size())
        throw std::runtime_error("CKVReport::RowEnd: the number of elements in the row does not match the number of columns");
    wxString row = wxS("<tr>");
    for (size_t i = 0; i < m_cells.size(); ++i)
    {
        row += wxS("<td align='");
        row += AlignmentWord(m_columns[i].alignment);
        row += wxS("'>");
        row += m_cells[i];
        row += wxS("</td>");
    }
    row += wxS("</tr>\n");
    m_rows += row;
    m_state = StateNormal;
}

// Changes nothing, so more rows may follow and the table be asked for again.
wxString CKVReport::GetTableHtmlCode() const
{
    if (m_state != StateNormal)
        throw std::runtime_error("Called CKVReport::GetTableHtmlCode in non-normal state");
    wxString html = wxS("<table border='0' width='100%'>\n<tr>");
    for (const ReportColumn& c : m_columns)
    {
        html += wxS("<td width='") + IntToString(c.width) + wxS("%' align='") + AlignmentWord(c.alignment) + wxS("'>") +
                c.title + wxS("</td>");
    }
    html += wxS("</tr>\n");
    html += m_rows;
    html += wxS("</table>\n");
    return html;
}
