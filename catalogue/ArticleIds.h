#pragma once

#include <iterator>

// Catalogue articles the program addresses by id. The ids are the hardware maker's and stay
// the same from one catalogue to the next; name them here, never as bare numbers.

// The overlapping hinges whose finishes the hinge finish choice offers, by the kg they carry
// and their packaging; the 110 kg hinge in industrial packs offers those of the 140 kg one.
constexpr int CernieraSormonto110 = 1717;
constexpr int CernieraSormonto140 = 1722;
constexpr int CernieraSormonto140Industriale = 1718;
constexpr int CernieraSormonto170 = 1723;
constexpr int CernieraSormonto170Industriale = 1724;

// The flush 70 kg hinges; a profile linked to one of them takes only that hinge type.
constexpr int CernieraComplanare70 = 1719;
constexpr int CernieraComplanare70Dente = 1720;
constexpr int CernieraComplanare70Battuta10 = 1899;

// The side sash bolts, offered in id order; a profile linked to one makes it the default.
inline constexpr int kPaletti[] = {1760, 1761, 1762, 1763, 1764, 1765};
constexpr int PalettoPrimo = kPaletti[0];
constexpr int PalettoUltimo = kPaletti[5];
static_assert(PalettoUltimo - PalettoPrimo + 1 == static_cast<int>(std::size(kPaletti)),
              "the bolt look-up reads the ids as one range");

// The espagnolette handles that come in both hands, each hand its own article.
constexpr int Cremonese4781Sinistra = 1117;
constexpr int Cremonese4781Destra = 1118;
constexpr int CremoneseChiave4783Sinistra = 1119;
constexpr int CremoneseChiave4783Destra = 1120;

// The side sash espagnolettes.
constexpr int Ferrogliera2525W = 1768;
constexpr int Ferrogliera2525_1W = 1796;
constexpr int Ferrogliera2527_5W = 1769;

// Articles the parts list adds by id.
constexpr int NaselloDestro = 1740;
constexpr int NaselloSinistro = 1741;
constexpr int Kit6PuntiDestro = 1743;
constexpr int Kit6PuntiSinistro = 1744;
constexpr int Kit8PuntiDestro = 1745;
constexpr int Kit8PuntiSinistro = 1746;
constexpr int AccessorioAffiancataAlta = 1767;
constexpr int AccessorioMartellina = 1771;
constexpr int RostroAntiEffrazione = 1776;
constexpr int KitCremonese300Sinistro = 1813;
constexpr int KitCremonese300Destro = 1814;
constexpr int KitFulcroVerticaleSinistro = 1815;
constexpr int KitFulcroVerticaleDestro = 1816;
constexpr int KitFulcroOrizzontaleSinistro = 1848;
constexpr int KitFulcroOrizzontaleDestro = 1847;

// The rods by their length in mm; the 1850 mm rod came after the 2050 mm one, hence its
// higher id.
constexpr int Asta250 = 1725;
constexpr int Asta450 = 1726;
constexpr int Asta650 = 1727;
constexpr int Asta850 = 1728;
constexpr int Asta1050 = 1729;
constexpr int Asta1250 = 1730;
constexpr int Asta1450 = 1731;
constexpr int Asta1650 = 1732;
constexpr int Asta1850 = 1734;
constexpr int Asta2050 = 1733;
constexpr int Asta2250 = 1735;
