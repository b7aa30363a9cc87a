#pragma once

#include <string_view>

class CCommessa;

enum class JobFileStatus
{
    Accepted,
    // Not well-formed XML, or counts beyond what an order can hold.
    Unreadable,
    // Well-formed, but its root is not "km4_root".
    NotAJobFile,
};

// Which parser reads the text: normally a fast one for the plain form this program writes,
// handing anything else to the XML library; tests compare the two.
enum class JobFileParser
{
    Automatic,
    LibraryOnly,
};

// Reads the bytes of a job file into a freshly constructed order. Tells nothing to the user;
// on anything but Accepted the order may be partly filled and is to be thrown away.
JobFileStatus ReadJobFile(std::string_view bytes, CCommessa& commessa,
                          JobFileParser parser = JobFileParser::Automatic);
