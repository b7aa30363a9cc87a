#pragma once

#include "update/UpdateCore.h"

#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class IDownloader;
class IReporter;

// What reading the version files gave, with the boxes the reading would have shown, in
// their order, for the thread that may show boxes to tell.
struct RispostaVersioni
{
    struct Messaggio
    {
        bool errore; // an error box, otherwise an information box
        wxString testo;
    };

    bool lette = false;
    VersioniRemote versioni;
    std::vector<Messaggio> messaggi;

    void Racconta(IReporter& reporter) const;
};

// The version files read on a thread of their own, so that the window that asked stays
// responsive. `fatto` runs on that thread once the reading has ended. After Annulla (or the
// end of this object) the reading stops within about a second, and `fatto` runs only if the
// reading had ended just before: the asker must be ready to ignore a late answer.
class CControlloVersioni
{
public:
    CControlloVersioni(const wxString& url, std::function<void(const RispostaVersioni&)> fatto);
    ~CControlloVersioni();
    CControlloVersioni(const CControlloVersioni&) = delete;
    CControlloVersioni& operator=(const CControlloVersioni&) = delete;

    void Annulla();

private:
    std::shared_ptr<IDownloader> m_downloader;
};
