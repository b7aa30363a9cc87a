#pragma once

// A tiny catalogue for the window entry tests, and the entry model opened on it the way the
// dialog opens it.
//
// Finishes (by code order): 1 AR, 2 BI, 3 NE, 4 OT.
// Hinge finish articles: 1717 AR BI, 1718 NE, 1722 BI, 1723 AR BI NE, 1724 NE, 1719 BI OT,
// 1720 AR, 1899 OT.
// Espagnolette handles (KM4_CREMONESI, ORDINAMENTO in brackets): 1121 "4703" both hands,
// traditional and logic (0); 1117 "4701.L" / 1118 "4701.R" traditional (2); 1119 "4702.L" /
// 1120 "4702.R" logic (1). Handle finishes: 1117 AR BI, 1118 BI NE, 1119 AR, 1120 AR, 1121 BI.
// Lever handles (KM4_MARTELLINE): 1130 "M10" both hands (AR BI NE), 1131 "M11.L" left (OT).
// Bolts 1760..1765 "P0".."P5", and 1766 outside the bolt range.
// Profiles: 10 → 1719 and 1899, bolts 1763 1761, espagnolette 1768; 11 → 1899 and 1720;
// 12 → 1720; 13 → only espagnolette 1769; 14 → espagnolettes 1768 1796 1769, bolt 1765.

#include "entry/DatiSerramentoModel.h"

#include "catalogue/Catalogue.h"
#include "support/Messages.h"
#include "support/RecordingReporter.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/wxsqlite3.h>

#include <memory>
#include <string>
#include <vector>

class EntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // In memory: nothing to write to disk, and every test starts from the same rows.
        m_db.Open(wxS(":memory:"), wxString());
        for (const CatalogueTable& table : CatalogueTables())
            m_db.ExecuteUpdate(wxString::Format(wxS("CREATE TABLE %s (%s)"), table.name, table.columns));
        for (const char* sql : {
            "INSERT INTO DATI_SERVIZIO VALUES (1, '20261201')",
            "INSERT INTO T_FINISHINGS VALUES (3, 'NE'), (1, 'AR'), (4, 'OT'), (2, 'BI')",
            "INSERT INTO t_finishings_to_articles VALUES "
            "(1, 1717), (2, 1717), (3, 1718), (2, 1722), (1, 1723), (2, 1723), (3, 1723), (3, 1724), "
            "(2, 1719), (4, 1719), (1, 1720), (4, 1899), "
            "(1, 1117), (2, 1117), (2, 1118), (3, 1118), (1, 1119), (1, 1120), (2, 1121), "
            "(1, 1130), (2, 1130), (3, 1130), (4, 1131)",
            "INSERT INTO T_ARTICLES VALUES "
            "(1117, '4701.L', 1, 'T', 'F', 'T', 'T', 'T'), (1118, '4701.R', 1, 'T', 'T', 'F', 'T', 'T'), "
            "(1119, '4702.L', 1, 'T', 'F', 'T', 'T', 'T'), (1120, '4702.R', 1, 'T', 'T', 'F', 'T', 'T'), "
            "(1121, '4703', 1, 'T', 'T', 'T', 'T', 'T'), "
            "(1130, 'M10', 1, 'T', 'T', 'T', 'T', 'T'), (1131, 'M11.L', 1, 'T', 'F', 'T', 'T', 'T'), "
            "(1766, 'P6', 1, 'T', 'T', 'T', 'T', 'T'), (1765, 'P5', 1, 'T', 'T', 'T', 'T', 'T'), "
            "(1760, 'P0', 1, 'T', 'T', 'T', 'T', 'T'), (1761, 'P1', 1, 'T', 'T', 'T', 'T', 'T'), "
            "(1762, 'P2', 1, 'T', 'T', 'T', 'T', 'T'), (1763, 'P3', 1, 'T', 'T', 'T', 'T', 'T'), "
            "(1764, 'P4', 1, 'T', 'T', 'T', 'T', 'T')",
            "INSERT INTO T_ARTICLE_SHORT_DESCS VALUES (1117, 1, 'Cremonese 4701 sinistra'), "
            "(1118, 1, 'Cremonese 4701 destra'), (1121, 1, 'Cremonese 4703'), (1130, 1, 'Martellina M10')",
            "INSERT INTO KM4_CREMONESI VALUES (1117, 'F', 'T', 2), (1118, 'F', 'T', 2), (1119, 'T', 'F', 1), "
            "(1120, 'T', 'F', 1), (1121, 'T', 'T', 0)",
            "INSERT INTO KM4_MARTELLINE VALUES (1131), (1130)",
            "INSERT INTO t_profiles_to_articles VALUES "
            "(1719, 10), (1899, 10), (1763, 10), (1761, 10), (1768, 10), "
            "(1899, 11), (1720, 11), (1720, 12), (1769, 13), (1768, 14), (1796, 14), (1769, 14), (1765, 14)",
        })
            Exec(sql);
    }

    void TearDown() override { m_db.Close(); }

    void Exec(const char* sql) { m_db.ExecuteUpdate(wxString::FromUTF8(sql)); }

    // The model for a job of the given profile system; nothing filled yet.
    std::unique_ptr<CDatiSerramentoModel> Model(int estrusore = EstrusoreNonSpecificato, int profilo = NessunaScelta,
                                                bool french = false)
    {
        const EntryContext context{m_db, reporter, 1, french, estrusore, profilo};
        return std::make_unique<CDatiSerramentoModel>(context);
    }

    // The entry put into the controls, before the interlocks of the first idle time have
    // run: what the transfer alone shows and what the confirmation checks alone refuse.
    std::unique_ptr<CDatiSerramentoModel> Transfer(const CSerramento& entry, int estrusore = EstrusoreNonSpecificato,
                                                   int profilo = NessunaScelta, bool french = false)
    {
        auto model = Model(estrusore, profilo, french);
        model->m_serramento = entry;
        model->TransferDataToWindow();
        return model;
    }

    // The dialog opened on the entry.
    std::unique_ptr<CDatiSerramentoModel> Open(const CSerramento& entry, int estrusore = EstrusoreNonSpecificato,
                                               int profilo = NessunaScelta, bool french = false)
    {
        auto model = Model(estrusore, profilo, french);
        model->Apri(entry);
        return model;
    }

    // A single left-hand window 800 × 1200 with a 20 mm glass and every choice made: 110 kg
    // hinge in AR, handle 4701.L in BI.
    static CSerramento CompleteEntry()
    {
        CSerramento s;
        s.Nome = wxS("Cucina");
        s.Quantita = 1;
        s.LarghezzaAnta = 800;
        s.AltezzaAnta = 1200;
        s.SpessoreVetro = 20;
        s.TipoCerniera = 1;
        s.FinituraCernieraID = 1;
        s.CodiceComandoID = 1117;
        s.FinituraComandoID = 2;
        return s;
    }

    // The same as a double window with two bolts: side sash 600, espagnolette 1768, bolt 1760.
    static CSerramento CompleteDoubleEntry()
    {
        CSerramento s = CompleteEntry();
        s.Tipologia = 1;
        s.LarghezzaAntaAffiancata = 600;
        s.FerrogliereID = 1768;
        s.PalettoID = 1760;
        return s;
    }

    template <class Data>
    static std::vector<wxString> Texts(const CChoiceModel<Data>& choice)
    {
        std::vector<wxString> texts;
        for (const auto& item : choice.items)
            texts.push_back(item.text);
        return texts;
    }

    template <class Data>
    static std::vector<int> Keys(const CChoiceModel<Data>& choice)
    {
        std::vector<int> keys;
        for (const auto& item : choice.items)
            keys.push_back(ClientDataKey(item.data));
        return keys;
    }

    // The red message row of the summary list, empty when there is none.
    static wxString Message(const CDatiSerramentoModel& model)
    {
        for (const CSummaryRow& row : model.m_righe)
            if (row.message)
                return row.cells[ColDescrizione];
        return wxString();
    }

    static std::vector<wxString> W(std::initializer_list<const char*> texts)
    {
        std::vector<wxString> result;
        for (const char* t : texts)
            result.push_back(wxString::FromUTF8(t));
        return result;
    }

    wxSQLite3Database m_db;
    CRecordingReporter reporter;
};
