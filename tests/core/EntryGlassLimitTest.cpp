// The read-outs beside the glass thickness: the largest glass the chosen hinge type carries,
// and when the weight, the capacity and that figure are shown as the reason for a refusal.

#include "EntryFixture.h"

TEST_F(EntryTest, LargestGlassAndTheRefusalFollowTheHingeList)
{
    struct Case
    {
        int h, w, glass, tipo, fulcro;
        const char* massimo; // the read-out
        bool rifiutata;      // the read-outs in red
    };
    const Case cases[] = {
        // The 110 kg hinge carries 34 mm at 1400 x 1000, the 70 kg ones 21.
        {1400, 1000, 22, 1, 0, "Spessore max vetro: 34 mm", false},
        {1400, 1000, 34, 1, 0, "Spessore max vetro: 34 mm", false},
        {1400, 1000, 35, 1, 0, "Spessore max vetro: 34 mm", true},
        {1400, 1000, 21, 4, 0, "Spessore max vetro: 21 mm", false},
        {1400, 1000, 22, 4, 0, "Spessore max vetro: 21 mm", true},
        // Where the 70 kg hinge carries nothing, no glass fits; a figure below the thinnest
        // glass is still the rule's.
        {700, 1000, 10, 4, 0, "Spessore max vetro: 0 mm", true},
        {700, 1600, 4, 2, 1, "Spessore max vetro: 2 mm", true},
        // On a small sash the hinge is not the limit: the thickest glass the system takes is.
        {700, 400, 50, 3, 0, "Spessore max vetro: 50 mm", false},
        // No figure until a type is chosen and every size entered.
        {1400, 1000, 22, 0, 0, "Spessore max vetro: - mm", false},
        {1400, 1000, 0, 4, 0, "Spessore max vetro: - mm", false},
        {0, 1000, 22, 4, 0, "Spessore max vetro: - mm", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.h << " x " << c.w << " x " << c.glass << " type " << c.tipo);
        CSerramento s = CompleteEntry();
        s.AltezzaAnta = c.h;
        s.LarghezzaAnta = c.w;
        s.SpessoreVetro = c.glass;
        s.TipoCerniera = c.tipo;
        s.Fulcro = c.fulcro;
        s.FinituraCernieraID = 2;
        auto model = Open(s);
        ASSERT_EQ(c.tipo, model->m_cerniere.SelectedKey(0));

        EXPECT_EQ(wxString::FromUTF8(c.massimo), model->TestoSpessoreMassimo());
        EXPECT_EQ(c.rifiutata, model->CernieraRifiutata());
        // Red exactly where the list marks the chosen type and the recompute refuses it.
        const wxString voce = model->m_cerniere.SelectedText();
        EXPECT_EQ(c.rifiutata, voce.EndsWith(wxS(" - NON ESEGUIBILE"))) << voce;
        model->Ricalcola();
        const wxString message = Message(*model);
        if (c.rifiutata)
        {
            EXPECT_TRUE(message.StartsWith(wxS("NON ESEGUIBILE")) || message.StartsWith(wxS("Non eseguibile")))
                << message;
            // The figure the recompute names is the one shown.
            const wxString prefix = wxS("NON ESEGUIBILE: spessore massimo del vetro (mm): ");
            if (message.StartsWith(prefix))
            {
                EXPECT_EQ(wxS("Spessore max vetro: ") + message.Mid(prefix.length()) + wxS(" mm"),
                          model->TestoSpessoreMassimo());
            }
        }
        else if (c.tipo != 0 && c.h != 0 && c.glass != 0)
        {
            EXPECT_EQ(wxString(), message);
        }
    }
}
