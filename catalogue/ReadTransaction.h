#pragma once

#include <wx/wxsqlite3.h>

#include <memory>

class CCatalogueStatements;

// Holds one read lock on the catalogue for a run of queries. On its own every query takes the
// file lock, checks the file and drops the lock again, which costs more than the query itself on
// a catalogue this small. The catalogue is only ever read, so nothing is committed but the end
// of the read. When the connection is already inside a transaction, or cannot start one, the
// queries simply run on their own as before; they report their own errors. The queries of the
// read that go through CatalogueQuery (CatalogueQuery.h) share their prepared statements.
class CReadTransaction
{
public:
    explicit CReadTransaction(wxSQLite3Database& db);
    ~CReadTransaction();
    CReadTransaction(const CReadTransaction&) = delete;
    CReadTransaction& operator=(const CReadTransaction&) = delete;

private:
    friend wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const wxString& sql);
    friend wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const class CCatalogueSql& sql);
    friend wxSQLite3ResultSet CatalogueQuery(wxSQLite3Database& db, const class CCatalogueSql& sql,
                                             class CColumnPlaces*& places);
    friend std::shared_ptr<const struct CatalogueAnswer> CatalogueLookup(wxSQLite3Database& db,
                                                                         const class CCatalogueSql& sql);
    // The reads open on this thread, the latest first.
    static CReadTransaction*& Current();

    wxSQLite3Database& m_db;
    bool m_active = false;
    std::unique_ptr<CCatalogueStatements> m_statements;
    CReadTransaction* m_outer = nullptr;
};
