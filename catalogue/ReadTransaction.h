#pragma once

#include <wx/wxsqlite3.h>

// Holds one read lock on the catalogue for a run of queries. On its own every query takes the
// file lock, checks the file and drops the lock again, which costs more than the query itself on
// a catalogue this small. The catalogue is only ever read, so nothing is committed but the end
// of the read. When the connection is already inside a transaction, or cannot start one, the
// queries simply run on their own as before; they report their own errors.
class CReadTransaction
{
public:
    explicit CReadTransaction(wxSQLite3Database& db) : m_db(db)
    {
        try
        {
            if (m_db.IsOpen() && m_db.GetAutoCommit())
            {
                m_db.Begin(WXSQLITE_TRANSACTION_DEFERRED);
                m_active = true;
            }
        }
        catch (const wxSQLite3Exception&)
        {
        }
    }
    ~CReadTransaction()
    {
        if (!m_active)
            return;
        try
        {
            m_db.Commit();
        }
        catch (const wxSQLite3Exception&)
        {
        }
    }
    CReadTransaction(const CReadTransaction&) = delete;
    CReadTransaction& operator=(const CReadTransaction&) = delete;

private:
    wxSQLite3Database& m_db;
    bool m_active = false;
};
