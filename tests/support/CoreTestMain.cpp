#include "support/ScratchHome.h"

#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never touch the real user's settings store.
    const std::string scratch = MakeScratchHome("km4-test-home");
    if (!scratch.empty())
    {
        const char* home = scratch.c_str();
        setenv("HOME", home, 1);
        setenv("XDG_CONFIG_HOME", home, 1);
        // A user's own catalogue under the scratch home, never the user's.
        unsetenv("XDG_DATA_HOME");
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 2;
    wxLog::SetActiveTarget(new wxLogStderr);
    return RUN_ALL_TESTS();
}
