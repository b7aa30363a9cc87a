/*
 * Translation caches nest per thread; the innermost one answers.
 */
#include "base/TestiTradotti.h"

#include <wx/translation.h>

CTestiTradotti::CTestiTradotti() : m_outer(Current())
{
    Current() = this;
}

CTestiTradotti::~CTestiTradotti()
{
    // Instances must end in reverse order of creation, or Current() could dangle.
    Current() = m_outer;
}

CTestiTradotti*& CTestiTradotti::Current()
{
    thread_local CTestiTradotti* current = nullptr;
    return current;
}

const wxString& Tradotto(const char* testo)
{
    CTestiTradotti* run = CTestiTradotti::Current();
    if (!run)
        return wxGetTranslation(wxString::FromUTF8(testo));
    const auto [found, nuovo] = run->m_testi.try_emplace(testo);
    if (nuovo)
        found->second = wxGetTranslation(wxString::FromUTF8(testo));
    // References survive rehashing but die with the run.
    return found->second;
}
