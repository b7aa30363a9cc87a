#pragma once

#include <functional>
#include <string_view>

class CCommessa;
class wxString;
struct JobFileProblem;

enum class JobFileStatus
{
    Accepted,
    // Not well-formed XML, or counts beyond what an order can hold.
    Unreadable,
    // Well-formed, but its root is not "km4_root".
    NotAJobFile,
};

// Which parser reads the text: normally a fast one for the plain form this program writes,
// straight into the order, handing anything else to the element tree and the XML library;
// tests compare them.
enum class JobFileParser
{
    Automatic,
    // Every document through the element tree, as the ones the direct reading leaves to it.
    TreeOnly,
    LibraryOnly,
};

// Reads the bytes of a job file into a freshly constructed order. Tells nothing to the user;
// on anything but Accepted the order may be partly filled and is to be thrown away. Why an
// Unreadable file was refused goes into `problem` when given.
JobFileStatus ReadJobFile(std::string_view bytes, CCommessa& commessa, JobFileParser parser = JobFileParser::Automatic,
                          JobFileProblem* problem = nullptr);

// The same for the file at `path`; a file that cannot be read whole is Unreadable. Uses plain
// system calls and touches nothing but the order and `problem`, so that it may run on any
// thread, even before the toolkit has started.
JobFileStatus ReadJobFileAt(const wxString& path, CCommessa& commessa, JobFileProblem* problem = nullptr);

// How opening an order turns its file into the order: ReadJobFileAt in place, unless the
// program reads it on a thread of its own behind a progress window, or finds it read already.
// `problem` may be null.
using JobFileSource = std::function<JobFileStatus(const wxString& path, CCommessa& commessa, JobFileProblem* problem)>;
