#include "app/ui/FontsAhead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

void ReadFontsAhead()
{
    try
    {
        // The library makes its configuration once, whichever thread asks first; a process
        // that ends meanwhile simply ends the thread too.
        std::thread([] { FcInit(); }).detach();
    }
    catch (const std::system_error&)
    {
        // No thread to spare: the toolkit reads the fonts itself when it needs them.
    }
}
