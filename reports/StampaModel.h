#pragma once

// What the print dialog decides, without its window: which outputs are offered for which
// report (the PDF file for both, the text file for the order report only), when the
// default-printer box applies, what "Stampa" does and whether the dialog closes afterwards.

#include "reports/ReportBytes.h"

enum Destinazione
{
    DestinazioneVideo = 0,
    DestinazioneStampante = 1,
    DestinazioneFileTxt = 2,
    DestinazioneFilePdf = 3,
};

enum class AzioneStampa
{
    Nessuna,
    Officina,
    Ordine,
    EsportaTxt,
    EsportaPdf,
};

struct CStampaModel
{
    int tipoStampa = TipoOfficina;
    int destinazione = DestinazioneVideo; // -1: nothing selected
    bool stampantePredefinita = true;

    // The workshop report has no text file: leaving the order report from it falls back to
    // "Video".
    void CambiaTipoStampa(int tipo)
    {
        tipoStampa = tipo;
        if (!TxtAbilitato() && destinazione == DestinazioneFileTxt)
            destinazione = DestinazioneVideo;
    }
    bool TxtAbilitato() const { return tipoStampa == TipoOrdine; }
    bool PredefinitaAbilitata() const { return destinazione == DestinazioneStampante; }
    // Only the system print dialog asks; a ticked box prints straight away.
    bool ChiediStampante() const { return !stampantePredefinita; }

    AzioneStampa Azione() const
    {
        switch (destinazione)
        {
        case DestinazioneVideo:
        case DestinazioneStampante:
            return tipoStampa == TipoOfficina ? AzioneStampa::Officina : AzioneStampa::Ordine;
        case DestinazioneFileTxt:
            return TxtAbilitato() ? AzioneStampa::EsportaTxt : AzioneStampa::Nessuna;
        case DestinazioneFilePdf:
            return AzioneStampa::EsportaPdf;
        default:
            return AzioneStampa::Nessuna;
        }
    }
    // After a preview the dialog stays, so the user can look again or print.
    bool ChiudeDopoStampa() const { return destinazione > DestinazioneVideo; }
};
