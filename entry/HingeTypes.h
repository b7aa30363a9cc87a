#pragma once

#include <wx/string.h>

// One hinge type of the hardware system, as the hinge type choice offers it.
struct HingeType
{
    int code;                     // the entry's TipoCerniera, 1..6
    const char* label;            // untranslated; shown through the translation lookup
    int a, b, c;                  // load figures of the thickness formulas
    bool soloStandard;            // only the "Standard (5 pz)" packaging exists
    int minWidth, maxWidth;       // sash width range, mm
    int finishArticleStandard;    // article whose finishes are offered, per packaging
    int finishArticleIndustriale;
    int portata;                  // kg the hinge carries, as its label states
};

// The six types, in code order.
const HingeType* HingeTypes();
constexpr int kHingeTypeCount = 6;

// The type of a code, or nullptr for 0 (none chosen) and unknown codes.
const HingeType* FindHingeType(int code);

// Width range of a TipoCerniera; an entry without a hinge type has the wider one.
int MinLarghezza(int code);
int MaxLarghezza(int code);

// The article whose finishes the hinge finish choice offers for a type and packaging
// (packaging 0 is Standard, anything else Industriale); 0 when there is no type.
int ArticoloFinitureCerniera(int code, int confezionamento);

// The translated label of a type.
wxString EtichettaCerniera(const HingeType& type);
