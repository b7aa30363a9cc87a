#pragma once

// What the coded fields of a window entry mean. The fields hold the positions of the entry
// dialog's radio boxes (first option 0) and the hinge type code; a job file may bring any
// integer, so each question below is asked of one exact value, and the two answers of a field
// are not always each other's opposite (an unknown Fulcro is neither pivot).

#include "job/Commessa.h"

// Tipologia
constexpr int TipologiaSingola = 0;
constexpr int TipologiaDoppia = 1;
// Manovra
constexpr int ManovraTradizionale = 0;
constexpr int ManovraLogica = 1;
// Fulcro
constexpr int FulcroVerticale = 0;
constexpr int FulcroOrizzontale = 1;
// Apertura
constexpr int AperturaSinistra = 0;
constexpr int AperturaDestra = 1;
// Confezionamento
constexpr int ConfezionamentoStandard = 0;    // 5 pieces a pack
constexpr int ConfezionamentoIndustriale = 1; // 20 pieces a pack
// TipoComando
constexpr int TipoComandoCremonese = 0;
constexpr int TipoComandoMartellina = 1;
// ChiusuraAntaAffiancata
constexpr int ChiusuraDuePaletti = 0;
constexpr int ChiusuraPalettoNasello = 1;
// TipoCerniera: three hinges on an overlapping sash, three 70 kg ones on a flush sash.
constexpr int TipoCernieraNessuna = 0;
constexpr int TipoCernieraSormonto110 = 1;
constexpr int TipoCernieraSormonto140 = 2;
constexpr int TipoCernieraSormonto170 = 3;
constexpr int TipoCernieraComplanare70 = 4;
constexpr int TipoCernieraComplanare70Dente = 5;
constexpr int TipoCernieraComplanare70Battuta10 = 6;

// A second sash beside the first. Any other value builds a single window.
inline bool IsDoppia(const CSerramento& e)
{
    return e.Tipologia == TipologiaDoppia;
}

// The right hand: the handed articles, the handles and the picture follow it; any other value
// is the left hand.
inline bool IsAperturaDestra(const CSerramento& e)
{
    return e.Apertura == AperturaDestra;
}

inline bool IsManovraLogica(const CSerramento& e)
{
    return e.Manovra == ManovraLogica;
}

inline bool IsFulcroVerticale(const CSerramento& e)
{
    return e.Fulcro == FulcroVerticale;
}

inline bool IsFulcroOrizzontale(const CSerramento& e)
{
    return e.Fulcro == FulcroOrizzontale;
}

inline bool IsConfezionamentoStandard(const CSerramento& e)
{
    return e.Confezionamento == ConfezionamentoStandard;
}

inline bool IsConfezionamentoIndustriale(const CSerramento& e)
{
    return e.Confezionamento == ConfezionamentoIndustriale;
}

inline bool IsCremonese(const CSerramento& e)
{
    return e.TipoComando == TipoComandoCremonese;
}

inline bool IsMartellina(const CSerramento& e)
{
    return e.TipoComando == TipoComandoMartellina;
}

// The side sash held by two bolts, or by one bolt and a keeper.
inline bool IsChiusuraDuePaletti(const CSerramento& e)
{
    return e.ChiusuraAntaAffiancata == ChiusuraDuePaletti;
}

inline bool IsChiusuraPalettoNasello(const CSerramento& e)
{
    return e.ChiusuraAntaAffiancata == ChiusuraPalettoNasello;
}

// The flush 70 kg hinges: the base kit is the flush one. Asked of a code, since the base kit
// follows the hinge type item selected, not the entry's field.
inline bool IsCernieraComplanare(int tipoCerniera)
{
    return tipoCerniera >= TipoCernieraComplanare70 && tipoCerniera <= TipoCernieraComplanare70Battuta10;
}

// The 170 kg overlapping hinge and the flush ones carry their sash on the reinforced pivot
// kits, which take the place of the plain base kits.
inline bool IsCernieraKitFulcro(const CSerramento& e)
{
    return e.TipoCerniera == TipoCernieraSormonto170 || IsCernieraComplanare(e.TipoCerniera);
}

// Which of the four window pictures shows an entry, on screen and in the workshop report.
enum class WindowPicture
{
    SingolaR,
    SingolaL,
    DoppiaR,
    DoppiaL
};

// Only Tipologia 0 is drawn single: an unknown value, built as a single window, is drawn double.
inline WindowPicture WindowPictureFor(const CSerramento& e)
{
    const bool destra = IsAperturaDestra(e);
    if (e.Tipologia == TipologiaSingola)
        return destra ? WindowPicture::SingolaR : WindowPicture::SingolaL;
    return destra ? WindowPicture::DoppiaR : WindowPicture::DoppiaL;
}
