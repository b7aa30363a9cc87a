/*
 * Closes the running application's catalogue and opens the one at the given path, then puts the
 * demo catalogue back when the object leaves its scope.
 */
#pragma once

#include "app/ui/Kolmexa4App.h"
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

// The program's catalogue swapped for another for one test, as an update swaps it.
class CCatalogoSostituito
{
public:
    explicit CCatalogoSostituito(const wxString& path)
    {
        Kolmexa4App& app = GetApp();
        app.CloseCatalogue();
        EXPECT_TRUE(OpenCatalogue(app.m_db, path, app.m_serviceText, app.GetReporter()));
    }
    ~CCatalogoSostituito()
    {
        Kolmexa4App& app = GetApp();
        app.CloseCatalogue();
        EXPECT_TRUE(OpenCatalogue(app.m_db, wxS(KM4_DEMO_CATALOGUE), app.m_serviceText, app.GetReporter()));
    }
    // A copy would restore the demo catalogue a second time.
    CCatalogoSostituito(const CCatalogoSostituito&) = delete;
    CCatalogoSostituito& operator=(const CCatalogoSostituito&) = delete;
};
