#pragma once

// What the print dialog decides, without its window: which outputs are offered for which
// report, when the default-printer box applies, what "Stampa" does and whether the dialog
// closes afterwards.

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

    // The workshop report has no file outputs: leaving the order report falls back to "Video".
    void CambiaTipoStampa(int tipo)
    {
        tipoStampa = tipo;
        if (tipo == TipoOfficina && (destinazione == DestinazioneFileTxt || destinazione == DestinazioneFilePdf))
            destinazione = DestinazioneVideo;
    }
    bool FileAbilitati() const { return tipoStampa == TipoOrdine; }
    bool PredefinitaAbilitata() const { return destinazione == DestinazioneStampante; }
    // Only the system print dialog asks; a ticked box prints straight away.
    bool ChiediStampante() const { return !stampantePredefinita; }

    AzioneStampa Azione() const
    {
        if (tipoStampa == TipoOfficina)
            return AzioneStampa::Officina;
        switch (destinazione)
        {
        case DestinazioneVideo:
        case DestinazioneStampante:
            return AzioneStampa::Ordine;
        case DestinazioneFileTxt:
            return AzioneStampa::EsportaTxt;
        case DestinazioneFilePdf:
            return AzioneStampa::EsportaPdf;
        default:
            return AzioneStampa::Nessuna;
        }
    }
    // After a preview the dialog stays, so the user can look again or print.
    bool ChiudeDopoStampa() const { return destinazione > DestinazioneVideo; }
};
