#include "catalogue/Catalogue.h"

#include "catalogue/ChoiceQueries.h"
#include "catalogue/PartsList.h"
#include "job/SerramentoFacts.h"

std::vector<wxString> CatalogueQueries()
{
    std::vector<wxString> queries = {
        SqlDatiServizio(),
        SqlEstrusori(),
        SqlProfili(0),
        SqlProfiloHaArticolo(0, 0),
        SqlFiniture(0),
        SqlPaletti(),
        SqlArticolo(0, 1),
    };
    // Each builder names other columns by side, packaging, sequence, pivot and hinge type:
    // both values of each, and every hinge type, reach every column it can read.
    for (int value : {0, 1})
    {
        queries.push_back(SqlComandi(value, value, value));
        queries.push_back(SqlComandi(0, 1 - value, value));
        for (int hingeType = TipoCernieraSormonto110; hingeType <= TipoCernieraComplanare70Battuta10; ++hingeType)
        {
            CSerramento entry;
            entry.Apertura = entry.Confezionamento = entry.Manovra = entry.Fulcro = value;
            entry.TipoCerniera = hingeType;
            queries.push_back(SqlKitBase(entry, hingeType, 1));
            queries.push_back(SqlBracci(entry, 1));
            queries.push_back(SqlBracciPalettoNasello(entry, 1));
            queries.push_back(SqlCerniere(entry, 1));
            queries.push_back(SqlAntaAffiancata(entry, 1));
        }
    }
    return queries;
}
