#pragma once

#include <wx/string.h>

#include <unordered_map>

// The translation of a text looked up once for a whole run of work. A look-up costs thousands
// of instructions (a text the catalogue does not translate, as every Italian one, is traced as
// missing on the way), and the recompute of an order asks the same few dozen texts again for
// every window. While a CTestiTradotti lives on this thread, Tradotto answers each text from
// its first look-up; with none, it looks the text up every time, as the toolkit's _() does.
class CTestiTradotti
{
public:
    CTestiTradotti();
    ~CTestiTradotti();
    CTestiTradotti(const CTestiTradotti&) = delete;
    CTestiTradotti& operator=(const CTestiTradotti&) = delete;

private:
    friend const wxString& Tradotto(const char* testo);
    static CTestiTradotti*& Current();

    // By the text's address: the texts are literals, or tables of them, that outlive the run.
    std::unordered_map<const char*, wxString> m_testi;
    CTestiTradotti* m_outer = nullptr;
};

// The translation of `testo`, an untranslated literal (marked with wxTRANSLATE for the
// catalogue's extraction) in UTF-8.
const wxString& Tradotto(const char* testo);
