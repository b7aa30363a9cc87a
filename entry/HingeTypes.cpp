#include "entry/HingeTypes.h"

#include "base/TestiTradotti.h"
#include "catalogue/ArticleIds.h"
#include "entry/EntryLimits.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

namespace {

// The three 70 kg types share the first load figure 110, not 70: the figure is the
// hinge's own, the 70 kg are the sash's (what the label and the carrying limit state).
const HingeType kTypes[kHingeTypeCount] = {
    {TipoCernieraSormonto110, wxTRANSLATE("Portata max 110 Kg sormonto"), 110, 40, 100, false, kLarghezzaMin,
     kLarghezzaMaxSormonto, CernieraSormonto110, CernieraSormonto140Industriale, 110},
    {TipoCernieraSormonto140, wxTRANSLATE("Portata max 140 Kg sormonto"), 140, 60, 130, false, kLarghezzaMin,
     kLarghezzaMaxSormonto, CernieraSormonto140, CernieraSormonto140Industriale, 140},
    {TipoCernieraSormonto170, wxTRANSLATE("Portata max 170 Kg sormonto"), 170, 60, 130, false, kLarghezzaMin,
     kLarghezzaMaxSormonto, CernieraSormonto170, CernieraSormonto170Industriale, 170},
    {TipoCernieraComplanare70, wxTRANSLATE("Portata max 70 Kg compl. int."), 110, 25, 70, true, kLarghezzaMin,
     kLarghezzaMaxComplanare, CernieraComplanare70, CernieraComplanare70, 70},
    {TipoCernieraComplanare70Dente, wxTRANSLATE("Portata max 70 Kg compl. int. dente 4 mm"), 110, 25, 70, true,
     kLarghezzaMin, kLarghezzaMaxComplanare, CernieraComplanare70Dente, CernieraComplanare70Dente, 70},
    {TipoCernieraComplanare70Battuta10, wxTRANSLATE("Portata max 70 Kg compl. int. H battuta 10 mm"), 110, 25, 70, true,
     kLarghezzaMin, kLarghezzaMaxComplanare, CernieraComplanare70Battuta10, CernieraComplanare70Battuta10, 70},
};

} // namespace

const HingeType* HingeTypes()
{
    return kTypes;
}

const HingeType* FindHingeType(int code)
{
    for (const HingeType& type : kTypes)
        if (type.code == code)
            return &type;
    return nullptr;
}

// An entry without a hinge type (or with an unknown code) is held to the overlapping
// hinges' range.
int MinLarghezza(int code)
{
    const HingeType* type = FindHingeType(code);
    return type ? type->minWidth : kLarghezzaMin;
}

int MaxLarghezza(int code)
{
    const HingeType* type = FindHingeType(code);
    return type ? type->maxWidth : kLarghezzaMaxSormonto;
}

int ArticoloFinitureCerniera(int code, int confezionamento)
{
    const HingeType* type = FindHingeType(code);
    if (!type)
        return 0;
    return confezionamento == ConfezionamentoStandard ? type->finishArticleStandard : type->finishArticleIndustriale;
}

wxString EtichettaCerniera(const HingeType& type)
{
    return Tradotto(type.label);
}
