#pragma once

#include "base/NumberFormat.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <set>
#include <vector>

// The catalogue that the build ships. It is opened read-only: a test must never change it, and
// a missing file must not be replaced by an empty one.
class DemoCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxFileName::FileExists(wxS(KM4_DEMO_CATALOGUE))) << KM4_DEMO_CATALOGUE;
        try
        {
            m_db.Open(wxS(KM4_DEMO_CATALOGUE), wxString(), WXSQLITE_OPEN_READONLY);
        }
        catch (const wxSQLite3Exception& e)
        {
            FAIL() << e.GetMessage().utf8_string();
        }
    }

    void TearDown() override
    {
        if (m_db.IsOpen())
            m_db.Close();
    }

    // Every row of the query, each as the text of its columns. A database error fails the test
    // and gives no rows.
    std::vector<std::vector<wxString>> Rows(const wxString& sql)
    {
        std::vector<std::vector<wxString>> rows;
        try
        {
            wxSQLite3ResultSet set = m_db.ExecuteQuery(sql);
            while (set.NextRow())
            {
                std::vector<wxString> row;
                for (int i = 0; i < set.GetColumnCount(); ++i)
                    row.push_back(set.GetAsString(i));
                rows.push_back(row);
            }
        }
        catch (const wxSQLite3Exception& e)
        {
            ADD_FAILURE() << e.GetMessage().utf8_string() << "\n" << sql.utf8_string();
        }
        return rows;
    }

    int Count(const wxString& sql) { return static_cast<int>(Rows(sql).size()); }

    // The first column of every row.
    std::vector<wxString> Texts(const wxString& sql)
    {
        std::vector<wxString> texts;
        for (const auto& row : Rows(sql))
            texts.push_back(row.at(0));
        return texts;
    }

    std::vector<int> Ints(const wxString& sql)
    {
        std::vector<int> values;
        for (const wxString& text : Texts(sql))
            values.push_back(LeadingInt(text));
        return values;
    }

    std::set<int> IntSet(const wxString& sql)
    {
        const std::vector<int> values = Ints(sql);
        return {values.begin(), values.end()};
    }

    // The first column of the first row; empty without rows.
    wxString Text(const wxString& sql)
    {
        const std::vector<wxString> texts = Texts(sql);
        return texts.empty() ? wxString() : texts.front();
    }

    wxSQLite3Database m_db;
};
