// The workshop PDF prints the parts list's texts as the job holds them, in UTF-8. Bytes that
// are not UTF-8 must not stop the PDF writer (it would refuse the whole document): each shows
// as the replacement character, and every other text of the page prints as usual.

#include "core/PdfFixture.h"
#include "core/ReportFixture.h"

#include "reports/PdfOfficina.h"

#include <gtest/gtest.h>

#include <string>

using namespace pdf_test;
using namespace report_test;

TEST(PdfTestiMalformati, StrayBytesShowAsReplacementCharacterAndThePageIsMade)
{
    struct Caso
    {
        const char* nome;
        std::string descrizione; // "Kit" and the bad bytes; " base" follows
        int sostituti;           // one for each byte that starts no character
    };
    const std::string kSostituto = "\xEF\xBF\xBD";
    const Caso casi[] = {
        {"continuation byte alone", "Kit\x80", 1},           {"sequence cut short", "Kit\xC3", 1},
        {"two bytes for an ASCII letter", "Kit\xC1\x81", 2}, {"encoded surrogate", "Kit\xED\xA0\x80", 3},
        {"beyond U+10FFFF", "Kit\xF4\x90\x80\x80", 4},       {"lead byte that starts nothing", "Kit\xFF", 1},
    };
    for (const Caso& c : casi)
    {
        SCOPED_TRACE(c.nome);
        CSerramento s = Serramento(wxS("Cucina"), 1,
                                   {Riga(wxS("4700.R"), wxS("x"), 5, wxS("ARGENTO"), 1),
                                    Riga(wxS("4776"), wxString::FromUTF8("Rostro è"), 5, wxString(), 2)});
        s.Articoli[0].DescrCorta = CTesto::FromUtf8(c.descrizione + " base");
        IntestazioneStampa intestazione;
        intestazione.cliente = wxS("Rossi");

        std::string bytes;
        ASSERT_TRUE(PdfOfficina(intestazione, Commessa({s}), wxS(KM4_SOURCE_DIR "/install/images"), bytes));
        const PdfRun run = ReadPdf(bytes);
        EXPECT_TRUE(run.qpdfClean);
        EXPECT_EQ(1, run.pages);
        std::string atteso = "Kit";
        for (int i = 0; i < c.sostituti; ++i)
            atteso += kSostituto;
        EXPECT_NE(nullptr, Find(run.words, atteso));
        for (const char* word : {"base", "4700.R", "ARGENTO", "4776", "Rostro", "\xC3\xA8", "Rossi"})
            EXPECT_NE(nullptr, Find(run.words, word)) << word;
    }
}
