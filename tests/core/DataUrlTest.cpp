#include "reports/DataUrl.h"

#include <wx/filesys.h>
#include <wx/stream.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace
{

// The bytes the file system reads at an address, or nothing when it cannot open it.
std::optional<std::string> Read(const wxString& location)
{
    RegisterDataUrlHandler();
    wxFileSystem fs;
    // The report's relative names start from the images folder: a data address must not.
    fs.ChangePathTo(wxS("/nonexistent/images"), true);
    std::unique_ptr<wxFSFile> file(fs.OpenFile(location));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[256];
    wxInputStream* in = file->GetStream();
    while (in->Read(buffer, sizeof buffer).LastRead() > 0)
        bytes.append(buffer, in->LastRead());
    EXPECT_EQ(wxS("image/png"), file->GetMimeType());
    return bytes;
}

} // namespace

TEST(DataUrl, APictureReadsBackThroughTheFileSystem)
{
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR+/=", 20);
    const wxString url = PngDataUrl(png);
    EXPECT_TRUE(url.StartsWith(wxS("data:image/png;base64,")));
    EXPECT_EQ(png, Read(url));
    // Registering twice changes nothing.
    RegisterDataUrlHandler();
    EXPECT_EQ(png, Read(url));
}

TEST(DataUrl, MalformedAddressesOpenNothing)
{
    for (const char* bad : {"data:", "data:image/png;base64", "data:image/png,plain", "data:image/png;base64,",
                            "data:image/png;base64,@@@@"})
        EXPECT_EQ(std::nullopt, Read(wxString::FromUTF8(bad))) << bad;
}
