#include "update/ControlloVersioni.h"

#include "base/Reporter.h"
#include "update/Download.h"

#include <thread>
#include <utility>

namespace
{

// Keeps the boxes for later; nobody answers a question asked while reading.
class CReporterDifferito : public IReporter
{
public:
    explicit CReporterDifferito(std::vector<RispostaVersioni::Messaggio>& messaggi) : m_messaggi(messaggi) {}
    void ShowInfo(const wxString& text) override { m_messaggi.push_back({false, text}); }
    void ShowError(const wxString& text) override { m_messaggi.push_back({true, text}); }
    bool AskYesNo(const wxString&) override { return false; }

private:
    std::vector<RispostaVersioni::Messaggio>& m_messaggi;
};

} // namespace

void RispostaVersioni::Racconta(IReporter& reporter) const
{
    for (const Messaggio& m : messaggi)
    {
        if (m.errore)
            reporter.ShowError(m.testo);
        else
            reporter.ShowInfo(m.testo);
    }
}

CControlloVersioni::CControlloVersioni(const wxString& url, std::function<void(const RispostaVersioni&)> fatto)
    : m_downloader(CreaDownloader(url))
{
    // The thread owns what it reads with: nothing of the window that asked, which may be gone
    // before the server answers. wxString copies share no buffer, so the copy is its own.
    std::thread(
        [downloader = m_downloader, url = wxString(url.wc_str()), fatto = std::move(fatto)]
        {
            RispostaVersioni risposta;
            CReporterDifferito reporter(risposta.messaggi);
            risposta.lette = LeggiVersioniRemote(*downloader, url, risposta.versioni, reporter);
            if (!downloader->Annullato())
                fatto(risposta);
        })
        .detach();
}

CControlloVersioni::~CControlloVersioni()
{
    Annulla();
}

void CControlloVersioni::Annulla()
{
    m_downloader->Annulla();
}
