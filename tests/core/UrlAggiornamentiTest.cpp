// The update address as the options dialog takes it, and as the settings keep it.

#include "app/Settings.h"
#include "app/UrlAggiornamenti.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>

#include <memory>

namespace
{

// Kept as a char pointer so the case table can hold it beside the other expected addresses;
// kPredefinito is the same text as a wxString for the calls. It ends in a slash, the form the
// accepted rows below come back in.
const char* const kBuiltIn = "http://aggiornamenti.example/version/";
const wxString kPredefinito = wxString::FromUTF8(kBuiltIn);

} // namespace

TEST(UrlAggiornamenti, TakesHttpAndHttpsAndRefusesTheRestWithAReason)
{
    struct Case
    {
        const char* typed;
        const char* url;     // nullptr: refused
        // Compared as a prefix, so the wording after it may change freely. Accepted rows leave it
        // null, and the branch that reads it runs only when url is null.
        const char* because; // the start of the reason
    };
    // Blank input means the built-in address. The padded HTTP row shows three rules at once: outer
    // spaces go, the capitals of the scheme stay, and a missing final slash is added. A query gets
    // the same reason as a missing host, and a line break inside the address counts as a space.
    const Case cases[] = {
        {"", kBuiltIn, nullptr},
        {"   \t", kBuiltIn, nullptr},
        {"https://km4.example.com/version/", "https://km4.example.com/version/", nullptr},
        {"  HTTP://km4.example.com:8080/a/version  ", "HTTP://km4.example.com:8080/a/version/", nullptr},
        {"http://127.0.0.1:8000/", "http://127.0.0.1:8000/", nullptr},
        {"ftp://km4.example.com/version/", nullptr, "L'indirizzo degli aggiornamenti deve iniziare con http"},
        {"file:///opt/kolmexa4/version/", nullptr, "L'indirizzo degli aggiornamenti deve iniziare con http"},
        {"km4.example.com/version/", nullptr, "L'indirizzo degli aggiornamenti deve iniziare con http"},
        {"javascript:alert(1)", nullptr, "L'indirizzo degli aggiornamenti deve iniziare con http"},
        {"https:///version/", nullptr, "L'indirizzo degli aggiornamenti deve nominare un server"},
        {"https://km4.example.com/version/?x=1", nullptr, "L'indirizzo degli aggiornamenti deve nominare un server"},
        {"https://km4.example.com/my version/", nullptr, "L'indirizzo degli aggiornamenti non puo' contenere spazi"},
        {"https://km4.example.com/\nversion/", nullptr, "L'indirizzo degli aggiornamenti non puo' contenere spazi"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // A text no row expects, so a refusal that still wrote to the output would show up below.
        wxString url = wxS("unchanged");
        wxString motivo;
        const bool accepted = LeggiUrlAggiornamenti(wxString::FromUTF8(c.typed), kPredefinito, url, motivo);
        EXPECT_EQ(c.url != nullptr, accepted);
        if (c.url)
        {
            EXPECT_EQ(wxString::FromUTF8(c.url), url);
            EXPECT_TRUE(motivo.empty());
        }
        else
        {
            EXPECT_EQ(wxS("unchanged"), url);
            EXPECT_TRUE(motivo.StartsWith(wxString::FromUTF8(c.because))) << motivo;
        }
    }
}

TEST(UrlAggiornamenti, TheBuiltInAddressShowsAsAnEmptyField)
{
    EXPECT_EQ(wxString(), UrlAggiornamentiMostrato(kPredefinito, kPredefinito));
    EXPECT_EQ(wxS("https://km4.example.com/version/"),
              UrlAggiornamentiMostrato(wxS("https://km4.example.com/version/"), kPredefinito));
}

TEST(UrlAggiornamenti, OnlyAnAddressOtherThanTheBuiltInOneIsStored)
{
    CTempDir dir;
    const wxString file = dir.File(wxS("settings.conf"));
    // Each call opens a new wxFileConfig on the same file. The temporary dies at the end of its
    // statement and flushes to disk as it does, so the next call reads what was really stored, not
    // a cached value.
    const auto store = [&] { return std::make_unique<wxFileConfig>(wxS("Kolmexa4"), wxS("Tarvo"), file); };

    CSettings s;
    s.UrlAggiornamenti = wxS("https://km4.example.com/version/");
    s.Save(*store());
    EXPECT_EQ(wxS("https://km4.example.com/version/"), store()->Read(wxS("/Settings/UrlAggiornamenti"), wxString()));
    CSettings back;
    back.Load(*store());
    EXPECT_EQ(s.UrlAggiornamenti, back.UrlAggiornamenti);

    // Back to the built-in address: the key goes, so a program built with another address
    // uses that one.
    s.UrlAggiornamenti = DefaultUrlAggiornamenti();
    s.Save(*store());
    // The first save wrote this key, so the second must delete it; merely skipping the write would
    // leave the old address behind.
    EXPECT_FALSE(store()->HasEntry(wxS("/Settings/UrlAggiornamenti")));

    // An empty value, as a hand edit leaves it, is the built-in address too.
    {
        // The inner braces matter: config must be destroyed, and so flushed, before Load opens the
        // file again.
        auto config = store();
        config->Write(wxS("/Settings/UrlAggiornamenti"), wxString());
    }
    CSettings empty;
    empty.Load(*store());
    EXPECT_EQ(DefaultUrlAggiornamenti(), empty.UrlAggiornamenti);
}
