#pragma once

// A small catalogue for the parts-list tests: every table the program reads, then whatever
// rows a test adds. Articles get Italian texts "<code> it"; other languages only when asked.

#include "catalogue/PartsList.h"

#include "support/CatalogueFixture.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

#include <ostream>
#include <string>

inline const char* const kDataAccessPrefix = "Si e' verificato un errore di accesso ai dati: ";

// An expression SQLite accepts but fails on while stepping: put it in a view column to make a
// query break on exactly the rows that show that column.
inline const char* const kFailingValue = "abs(ID * 0 - 9223372036854775807 - 1)";

inline void PrintTo(const CArticolo& a, std::ostream* os)
{
    *os << "{" << a.Codice.utf8_string() << " | " << a.DescrCorta.utf8_string() << " | " << a.NPezzi << " | "
        << a.Finitura.utf8_string() << " | " << a.Quantita << "}";
}

class CPartsListCatalogue
{
public:
    CPartsListCatalogue()
    {
        wxCopyFile(EmptyCatalogue(), m_dir.File(wxS("parts.km4data")));
        m_db.Open(m_dir.File(wxS("parts.km4data")), wxString());
        // A throw-away file: waiting for the disk on every row would only slow the tests down.
        m_db.ExecuteUpdate(wxS("PRAGMA synchronous = OFF"));
    }
    ~CPartsListCatalogue() { m_db.Close(); }

    void Exec(const std::string& sql) { m_db.ExecuteUpdate(wxString::FromUTF8(sql)); }

    // sides: "R", "L" or "LR"; packaging: "S", "I" or "SI".
    void Article(int id, const std::string& code, const std::string& sides = "LR",
                 const std::string& packaging = "S", bool enabled = true, int pieces = 5)
    {
        auto flag = [](bool b) { return b ? std::string("'T'") : std::string("'F'"); };
        Exec("INSERT INTO T_ARTICLES VALUES (" + std::to_string(id) + ", '" + code + "', " +
             std::to_string(pieces) + ", " + flag(enabled) + ", " + flag(sides.find('R') != std::string::npos) +
             ", " + flag(sides.find('L') != std::string::npos) + ", " +
             flag(packaging.find('S') != std::string::npos) + ", " + flag(packaging.find('I') != std::string::npos) +
             ")");
        Description(id, 1, code + " it");
    }
    void Description(int id, int language, const std::string& text)
    {
        Exec("INSERT INTO T_ARTICLE_SHORT_DESCS VALUES (" + std::to_string(id) + ", " + std::to_string(language) +
             ", '" + text + "')");
    }

    PartsListContext Context(int languageId = 1, bool isFrench = false)
    {
        return PartsListContext{m_db, languageId, isFrench, reporter};
    }

    wxSQLite3Database& Db() { return m_db; }

    CRecordingReporter reporter;

private:
    // Creating the tables waits for the disk once per table; copying a file made once does not.
    static const wxString& EmptyCatalogue()
    {
        static CTempDir dir;
        static const wxString path = [] {
            const wxString p = dir.File(wxS("empty.km4data"));
            BuildCatalogue(p, {});
            return p;
        }();
        return path;
    }

    CTempDir m_dir;
    wxSQLite3Database m_db;
};

inline CArticolo Line(const char* code, const char* descr, int pieces, const char* finish, int quantity)
{
    return CArticolo(wxString::FromUTF8(code), wxString(), wxString::FromUTF8(descr), pieces,
                     wxString::FromUTF8(finish), quantity);
}

inline CArticolo Header(const char* text)
{
    return CArticolo(wxString(), wxString(), wxString::FromUTF8(text), 0, wxString(), 0);
}
