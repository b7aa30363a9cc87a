/*
 * Prints a tab-separated line for each hinge type: its code, the result of SpessoreMassimo for the
 * given height and width with that type's a, b and c, and its label.
 */
#include "tools/km4/Command.h"

#include "base/NumberFormat.h"
#include "entry/HingeTypes.h"
#include "entry/Thickness.h"

int RunThickness(const std::vector<wxString>& args)
{
    int height = 0;
    int width = 0;
    if (args.size() != 2 || !ParseInt(args[0], height) || !ParseInt(args[1], width))
        return UsageError("thickness");
    for (int i = 0; i < kHingeTypeCount; ++i)
    {
        const HingeType& type = HingeTypes()[i];
        PrintLine(IntToString(type.code) + wxS("\t") +
                  IntToString(SpessoreMassimo(height, width, type.a, type.b, type.c)) + wxS("\t") +
                  EtichettaCerniera(type));
    }
    return 0;
}
