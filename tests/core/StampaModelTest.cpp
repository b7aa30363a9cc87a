/*
 * Checks which action a report type and an output lead to, and how the output follows a change of
 * type. The first test writes both fields directly and reads the results from a table. The second
 * goes through CambiaTipoStampa, which may move the output itself.
 */
#include "reports/StampaModel.h"

#include <gtest/gtest.h>

TEST(StampaModel, WhatStampaDoesAndWhetherTheDialogCloses)
{
    struct Case
    {
        int tipo;
        int destinazione;
        AzioneStampa azione;
        bool chiude;
    };
    // Closing does not follow from the action: Nessuna closes the dialog for the workshop's text
    // file but leaves it open when no output is chosen (-1).
    const Case cases[] = {
        {TipoOfficina, DestinazioneVideo, AzioneStampa::Officina, false},
        {TipoOfficina, DestinazioneStampante, AzioneStampa::Officina, true},
        {TipoOfficina, DestinazioneFilePdf, AzioneStampa::EsportaPdf, true},
        {TipoOfficina, DestinazioneFileTxt, AzioneStampa::Nessuna, true},
        {TipoOrdine, DestinazioneVideo, AzioneStampa::Ordine, false},
        {TipoOrdine, DestinazioneStampante, AzioneStampa::Ordine, true},
        {TipoOrdine, DestinazioneFileTxt, AzioneStampa::EsportaTxt, true},
        {TipoOrdine, DestinazioneFilePdf, AzioneStampa::EsportaPdf, true},
        {TipoOrdine, -1, AzioneStampa::Nessuna, false},
    };
    for (const Case& c : cases)
    {
        // Setting the fields directly keeps the workshop report with a text file as a pair;
        // CambiaTipoStampa would turn it into the screen.
        CStampaModel model;
        model.tipoStampa = c.tipo;
        model.destinazione = c.destinazione;
        EXPECT_EQ(c.azione, model.Azione()) << c.tipo << " " << c.destinazione;
        EXPECT_EQ(c.chiude, model.ChiudeDopoStampa()) << c.tipo << " " << c.destinazione;
    }
}

// The workshop report has a PDF file but no text file: leaving the order report from the
// text file falls back to the screen, every other output stays.
TEST(StampaModel, TheWorkshopReportFallsBackFromTheTextFileToTheScreen)
{
    for (int destinazione : {DestinazioneVideo, DestinazioneStampante, DestinazioneFileTxt, DestinazioneFilePdf})
    {
        CStampaModel model;
        model.CambiaTipoStampa(TipoOrdine);
        EXPECT_TRUE(model.TxtAbilitato());
        model.destinazione = destinazione;
        // Choosing the same type again must not touch the output.
        model.CambiaTipoStampa(TipoOrdine);
        EXPECT_EQ(destinazione, model.destinazione);
        model.CambiaTipoStampa(TipoOfficina);
        EXPECT_FALSE(model.TxtAbilitato());
        EXPECT_EQ(destinazione == DestinazioneFileTxt ? DestinazioneVideo : destinazione, model.destinazione);
        EXPECT_EQ(destinazione == DestinazioneStampante, model.PredefinitaAbilitata());
    }
}
