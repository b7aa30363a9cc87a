#pragma once

// A small catalogue for the parts-list tests: every table the program reads, then whatever
// rows a test adds. Articles get Italian texts "<code> it"; other languages only when asked.

#include "catalogue/PartsList.h"

#include "support/CatalogueFixture.h"
#include "support/Messages.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

#include <ostream>
#include <string>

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
    ~CPartsListCatalogue()
    {
        if (m_db.IsOpen())
            m_db.Close();
    }

    void Exec(const std::string& sql) { m_db.ExecuteUpdate(wxString::FromUTF8(sql)); }

    // sides: "R", "L" or "LR"; packaging: "S", "I" or "SI".
    void Article(int id, const std::string& code, const std::string& sides = "LR", const std::string& packaging = "S",
                 bool enabled = true, int pieces = 5)
    {
        auto flag = [](bool b) { return b ? std::string("'T'") : std::string("'F'"); };
        Exec("INSERT INTO T_ARTICLES VALUES (" + std::to_string(id) + ", '" + code + "', " + std::to_string(pieces) +
             ", " + flag(enabled) + ", " + flag(sides.find('R') != std::string::npos) + ", " +
             flag(sides.find('L') != std::string::npos) + ", " + flag(packaging.find('S') != std::string::npos) + ", " +
             flag(packaging.find('I') != std::string::npos) + ")");
        Description(id, 1, code + " it");
    }
    void Description(int id, int language, const std::string& text)
    {
        Exec("INSERT INTO T_ARTICLE_SHORT_DESCS VALUES (" + std::to_string(id) + ", " + std::to_string(language) +
             ", '" + text + "')");
    }

    // From now on every query that reads one of these articles (ids as "1, 2") breaks while it
    // steps; queries that only pass over them still work.
    void BreakArticles(const std::string& ids)
    {
        Exec("ALTER TABLE T_ARTICLES RENAME TO T_ARTICLES_DATA");
        Exec("CREATE VIEW T_ARTICLES AS SELECT ID, CASE WHEN ID IN (" + ids + ") THEN " + kFailingValue +
             " ELSE CODE_COMPLETE END AS CODE_COMPLETE, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, "
             "CONF_INDUSTRIALE FROM T_ARTICLES_DATA");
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
        static const wxString path = []
        {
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

// The hardware of one window family: base kits by side and pivot, stay arms, hinges by load,
// side-sash hinges, handles, kits, claws, side-sash accessories, rods and the replacement kits.
inline void AddWindowHardware(CPartsListCatalogue& cat)
{
    cat.Article(101, "4700.R", "R");
    cat.Article(102, "4700.L", "L");
    cat.Article(103, "4700.2R", "R");
    cat.Article(104, "4700.2L", "L");
    cat.Article(105, "4710");
    // ID, SORMONTO, COMPLANARE, MAN_LOGICA, MAN_TRADIZIONALE, FULCRO_ORIZZONTALE, FULCRO_VERTICALE, sizes
    cat.Exec("INSERT INTO KM4_KIT_BASE VALUES "
             "(101, 'T', 'T', 'T', 'T', 'F', 'T', 360, 1700, 700, 2700), "
             "(102, 'T', 'T', 'T', 'T', 'F', 'T', 360, 1700, 700, 2700), "
             "(103, 'T', 'T', 'T', 'T', 'T', 'F', 360, 1700, 700, 2700), "
             "(104, 'T', 'T', 'T', 'T', 'T', 'F', 360, 1700, 700, 2700), "
             "(105, 'T', 'T', 'T', 'T', 'T', 'T', 360, 1700, 700, 2700)");
    cat.Article(201, "BR");
    cat.Article(202, "BR-PN");
    cat.Exec("INSERT INTO KM4_BRACCI VALUES (201, 'T', 'T', 360, 1700, 700, 2700)");
    cat.Exec("INSERT INTO KM4_BRACCI_PALETTO_NASELLO VALUES (202, 'T', 'T', 430, 849, 700, 2700)");
    cat.Article(301, "CE-110");
    cat.Article(302, "CE-SUPPORT");
    cat.Article(303, "CE-170");
    cat.Article(304, "CE-70");
    // ID, FINITURA, PORTATA_110, _140, _170, _70, _70_CON_DENTE, _70_BATTUTA_10
    cat.Exec("INSERT INTO KM4_CERNIERE VALUES "
             "(301, 'T', 'T', 'T', 'F', 'F', 'F', 'F'), "
             "(302, 'F', 'T', 'T', 'T', 'F', 'F', 'F'), "
             "(303, 'T', 'F', 'F', 'T', 'F', 'F', 'F'), "
             "(304, 'T', 'F', 'F', 'F', 'T', 'T', 'T')");
    cat.Article(401, "AA-R", "R");
    cat.Article(402, "AA-L", "L");
    cat.Article(403, "AA-SUPPORT");
    cat.Exec("INSERT INTO KM4_ANTA_AFFIANCATA VALUES "
             "(401, 'T', 'T', 'T', 'T', 'T', 'T', 'T', 700, 2700), "
             "(402, 'T', 'T', 'T', 'T', 'T', 'T', 'T', 700, 2700), "
             "(403, 'F', 'T', 'T', 'T', 'T', 'T', 'T', 700, 2700)");
    cat.Article(1117, "CR-1117");
    cat.Article(1130, "MA-1130");
    cat.Article(1771, "MA-ACC");
    cat.Article(1743, "K6-R");
    cat.Article(1744, "K6-L");
    cat.Article(1745, "K8-R");
    cat.Article(1746, "K8-L");
    cat.Article(1776, "ROSTRO", "LR", "S", true, 10);
    cat.Article(1740, "NASELLO-R");
    cat.Article(1741, "NASELLO-L");
    cat.Article(1767, "AA-ALTA");
    cat.Article(1760, "PALETTO");
    cat.Article(1768, "2525W");
    for (int id = 1725; id <= 1735; ++id)
        cat.Article(id, "R" + std::to_string(id), "LR", "S", true, 1);
    cat.Article(1813, "4700.3L");
    cat.Article(1814, "4700.3R");
    cat.Article(1815, "4700.V3L");
    cat.Article(1816, "4700.V3R");
    cat.Article(1848, "4700.O3L");
    cat.Article(1847, "4700.O3R");
}

// A right-hand single window, 1000 x 1200, Logica, horizontal pivot, 110 kg hinge, espagnolette.
inline CSerramento SingleWindow()
{
    CSerramento e;
    e.Nome = wxS("F1");
    e.Quantita = 1;
    e.LarghezzaAnta = 1000;
    e.AltezzaAnta = 1200;
    e.SpessoreVetro = 24;
    e.Manovra = 1;
    e.Fulcro = 1;
    e.Apertura = 1;
    e.TipoCerniera = 1;
    e.FinituraCernieraID = 1;
    e.TipoComando = 0;
    e.CodiceComandoID = 1117;
    e.FinituraComandoID = 2;
    return e;
}

// The same window with a side sash held by two bolts.
inline CSerramento DoubleWindow()
{
    CSerramento e = SingleWindow();
    e.Tipologia = 1;
    e.LarghezzaAntaAffiancata = 600;
    e.ChiusuraAntaAffiancata = 0;
    e.PalettoID = 1760;
    e.FerrogliereID = 1768;
    return e;
}

inline PartsListSelections Selections()
{
    PartsListSelections s;
    s.hingeTypeCode = 1;
    s.hingeFinish = wxS("Argento");
    s.handleCodeId = 1117;
    s.handleFinish = wxS("F9");
    return s;
}
