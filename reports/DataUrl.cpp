/*
 * Packs PNG bytes into base64 addresses and lets wxFileSystem open such addresses again from
 * memory. PngDataUrl makes the text and the handler decodes it into a stream, so
 * RegisterDataUrlHandler must have run before a document holding these addresses is opened.
 */
#include "reports/DataUrl.h"

#include <wx/base64.h>
#include <wx/filesys.h>
#include <wx/mstream.h>

namespace
{

const wxChar kScheme[] = wxS("data");

class CDataUrlHandler : public wxFileSystemHandler
{
public:
    bool CanOpen(const wxString& location) override { return GetProtocol(location) == kScheme; }

    wxFSFile* OpenFile(wxFileSystem&, const wxString& location) override
    {
        // data:[<type>][;base64],<data>; only base64 is written here, so only it is read.
        const int comma = location.Find(',');
        if (comma == wxNOT_FOUND)
            return nullptr;
        // Skips the five characters of "data:", leaving for instance "image/png;base64"; what
        // stands before its first ';' becomes the MIME type.
        const wxString head = location.Mid(5, comma - 5);
        if (!head.EndsWith(wxS(";base64")))
            return nullptr;
        size_t errorAt = 0;
        const wxMemoryBuffer bytes = wxBase64Decode(location.Mid(comma + 1), wxBase64DecodeMode_Relaxed, &errorAt);
        if (bytes.IsEmpty())
            return nullptr;
        wxMemoryOutputStream out;
        out.Write(bytes.GetData(), bytes.GetDataLen());
        // The input stream takes its own copy of the bytes, so `out` may end here.
        return new wxFSFile(new wxMemoryInputStream(out), location, head.BeforeFirst(';'), wxString(), wxDateTime());
    }
};

} // namespace

wxString PngDataUrl(const std::string& png)
{
    return wxS("data:image/png;base64,") + wxBase64Encode(png.data(), png.size());
}

void RegisterDataUrlHandler()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxFileSystem::AddHandler(new CDataUrlHandler);
}
