#include "job/speed/JobFileReadAhead.h"

#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>

#include <cstring>

namespace {

void WriteOrder(const wxString& path, const wxString& cliente, int entries)
{
    CCommessa order;
    order.Cliente = cliente;
    order.Estrusore = EstrusoreNonSpecificato;
    for (int i = 0; i < entries; ++i)
    {
        CSerramento entry;
        entry.Nome = wxString::Format(wxS("Finestra %d"), i);
        order.Append(entry);
    }
    CRecordingReporter reporter;
    ASSERT_TRUE(order.Save(path, reporter));
}

// Reads as the program does and marks the customer, so that an order handed over can be told
// from one read afresh: a read-ahead that read nothing would pass every other check here.
const wxString kMark = wxS(" (letto in anticipo)");

JobFileStatus ReadAndMark(const wxString& path, CCommessa& order, JobFileProblem* problem)
{
    const JobFileStatus status = ReadJobFileAt(path, order, problem);
    order.Cliente += kMark;
    return status;
}

TEST(JobFileReadAhead, HandsOverTheFileItReadThenReadsAfresh)
{
    CTempDir dir;
    const wxString path = dir.File(wxS("ordine.km4"));
    WriteOrder(path, wxS("Rossi"), 3);

    CJobFileReadAhead ahead;
    ahead.Start(path, ReadAndMark);
    CCommessa first;
    ASSERT_EQ(JobFileStatus::Accepted, ahead.Read(path, first));
    EXPECT_EQ(wxS("Rossi") + kMark, first.Cliente);
    ASSERT_EQ(3u, first.GetCount());
    EXPECT_EQ(wxS("Finestra 2"), first.GetSerramento(2).Nome);

    // Served once: the file as it is now, not as it was read ahead.
    WriteOrder(path, wxS("Bianchi"), 1);
    CCommessa second;
    ASSERT_EQ(JobFileStatus::Accepted, ahead.Read(path, second));
    EXPECT_EQ(wxS("Bianchi"), second.Cliente);
    EXPECT_EQ(1u, second.GetCount());
}

TEST(JobFileReadAhead, NothingStaleAfterDropOrForAnotherFile)
{
    CTempDir dir;
    const wxString later = dir.File(wxS("dopo.km4"));
    const wxString other = dir.File(wxS("altro.km4"));
    WriteOrder(other, wxS("Verdi"), 2);

    // Named at start-up but not there yet: dropped, then made.
    CJobFileReadAhead ahead;
    ahead.Start(later, ReadAndMark);
    ahead.Drop();
    WriteOrder(later, wxS("Neri"), 1);
    CCommessa made;
    ASSERT_EQ(JobFileStatus::Accepted, ahead.Read(later, made));
    EXPECT_EQ(wxS("Neri"), made.Cliente);

    // Read ahead, but another file is opened first: that one is read, and the first is gone.
    ahead.Start(later, ReadAndMark);
    CCommessa instead;
    ASSERT_EQ(JobFileStatus::Accepted, ahead.Read(other, instead));
    EXPECT_EQ(wxS("Verdi"), instead.Cliente);
    WriteOrder(later, wxS("Gialli"), 1);
    CCommessa again;
    ASSERT_EQ(JobFileStatus::Accepted, ahead.Read(later, again));
    EXPECT_EQ(wxS("Gialli"), again.Cliente);
}

TEST(JobFileReadAhead, RefusalsAreConfirmedByReadingAgain)
{
    CTempDir dir;
    struct Case
    {
        const char* what;
        const char* bytes; // null: no file at all
        JobFileStatus status;
    };
    const Case cases[] = {
        {"a missing file", nullptr, JobFileStatus::Unreadable},
        {"not XML", "Rossi;3\n", JobFileStatus::Unreadable},
        {"another program's file", "<?xml version=\"1.0\"?><km5_root/>", JobFileStatus::NotAJobFile},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const wxString path = dir.File(wxS("rifiutato.km4"));
        wxRemoveFile(path);
        if (c.bytes)
            wxFFile(path, wxS("wb")).Write(c.bytes, std::strlen(c.bytes));
        CJobFileReadAhead ahead;
        ahead.Start(path);
        CCommessa order;
        EXPECT_EQ(c.status, ahead.Read(path, order));
    }
    // Missing when read ahead, there when opened: opened.
    const wxString late = dir.File(wxS("tardi.km4"));
    CJobFileReadAhead ahead;
    ahead.Start(late);
    WriteOrder(late, wxS("Viola"), 1);
    CCommessa arrived;
    ASSERT_EQ(JobFileStatus::Accepted, ahead.Read(late, arrived));
    EXPECT_EQ(wxS("Viola"), arrived.Cliente);

    // A folder is not a job file, whatever its name.
    CCommessa order;
    EXPECT_EQ(JobFileStatus::Unreadable, ReadJobFileAt(dir.Path(), order));
}

} // namespace
