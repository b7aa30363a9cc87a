#include "entry/HingeTypes.h"

#include "catalogue/ArticleIds.h"

#include <wx/intl.h>

namespace {

// The three 70 kg types share the first load figure 110, not 70: the figure is the
// hinge's own, the 70 kg are the sash's.
const HingeType kTypes[kHingeTypeCount] = {
    {1, wxTRANSLATE("Portata max 110 Kg sormonto"), 110, 40, 100, false, 360, 1700, 1717, 1718},
    {2, wxTRANSLATE("Portata max 140 Kg sormonto"), 140, 60, 130, false, 360, 1700, 1722, 1718},
    {3, wxTRANSLATE("Portata max 170 Kg sormonto"), 170, 60, 130, false, 360, 1700, 1723, 1724},
    {4, wxTRANSLATE("Portata max 70 Kg compl. int."), 110, 25, 70, true, 360, 1500, CernieraComplanare70, CernieraComplanare70},
    {5, wxTRANSLATE("Portata max 70 Kg compl. int. dente 4 mm"), 110, 25, 70, true, 360, 1500,
     CernieraComplanare70Dente, CernieraComplanare70Dente},
    {6, wxTRANSLATE("Portata max 70 Kg compl. int. H battuta 10 mm"), 110, 25, 70, true, 360, 1500,
     CernieraComplanare70Battuta10, CernieraComplanare70Battuta10},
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

bool IsComplanare(int code)
{
    return code == 4 || code == 5 || code == 6;
}

// An entry without a hinge type (or with an unknown code) is held to the overlapping
// hinges' range.
int MinLarghezza(int code)
{
    const HingeType* type = FindHingeType(code);
    return type ? type->minWidth : 360;
}

int MaxLarghezza(int code)
{
    const HingeType* type = FindHingeType(code);
    return type ? type->maxWidth : 1700;
}

int ArticoloFinitureCerniera(int code, int confezionamento)
{
    const HingeType* type = FindHingeType(code);
    if (!type)
        return 0;
    return confezionamento == 0 ? type->finishArticleStandard : type->finishArticleIndustriale;
}

wxString EtichettaCerniera(const HingeType& type)
{
    return wxGetTranslation(wxString::FromUTF8(type.label));
}
