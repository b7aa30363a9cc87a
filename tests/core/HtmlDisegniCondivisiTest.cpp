#include "core/ReportFixture.h"

#include "reports/ReportHtml.h"

#include <gtest/gtest.h>

#include <vector>

using namespace report_test;

namespace
{

CSerramento Finestra(const wxString& nome, int larghezza, int apertura)
{
    CSerramento s = Serramento(nome, 1, {Riga(wxS("4700.L"), wxS("Cerniera"), 2, wxS("ARG"), 1)});
    s.LarghezzaAnta = larghezza;
    s.AltezzaAnta = 1400;
    s.SpessoreVetro = 24;
    s.Apertura = apertura;
    return s;
}

// The pictures' data of a workshop document, in page order.
std::vector<wxString> Immagini(const wxString& html)
{
    std::vector<wxString> immagini;
    for (size_t from = html.find(wxS("base64,")); from != wxString::npos; from = html.find(wxS("base64,"), from))
    {
        from += 7;
        immagini.push_back(html.substr(from, html.find('\'', from) - from));
    }
    return immagini;
}

} // namespace

// Windows drawn alike share one picture, and each page still shows its own window: the same
// picture as its page alone would carry.
TEST(HtmlDisegniCondivisi, AWindowDrawnAlikeSharesThePictureAnyOtherHasItsOwn)
{
    const CSerramento finestre[] = {
        Finestra(wxS("Cucina"), 800, 0),   Finestra(wxS("Bagno"), 800, 0), // another name, the same drawing
        Finestra(wxS("Sala"), 801, 0),                                     // one millimetre wider
        Finestra(wxS("Studio"), 800, 1),                                   // the other hand
        Finestra(wxS("Cucina 2"), 800, 0),
    };
    const CCommessa commessa = Commessa({finestre[0], finestre[1], finestre[2], finestre[3], finestre[4]});
    const std::vector<wxString> immagini = Immagini(HtmlOfficina(IntestazioneStampa(), commessa));
    ASSERT_EQ(5u, immagini.size());

    const double dpi = RisoluzioneDisegni(5);
    for (size_t i = 0; i < immagini.size(); ++i)
    {
        const std::vector<wxString> sola = Immagini(HtmlSerramento(IntestazioneStampa(), finestre[i], dpi));
        ASSERT_EQ(1u, sola.size()) << i;
        EXPECT_TRUE(sola.front() == immagini[i]) << "page " << i << " shows another window's picture";
    }
    EXPECT_TRUE(immagini[0] == immagini[1]);
    EXPECT_TRUE(immagini[0] == immagini[4]);
    EXPECT_FALSE(immagini[0] == immagini[2]);
    EXPECT_FALSE(immagini[0] == immagini[3]);
}
