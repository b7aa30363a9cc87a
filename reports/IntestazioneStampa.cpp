#include "reports/IntestazioneStampa.h"

IntestazioneStampa IntestazioneReport(const wxString& cliente, const wxString& descrizione, const NomiProfilo& nomi,
                                      const wxString& ragioneSociale)
{
    IntestazioneStampa intestazione;
    intestazione.cliente = cliente;
    intestazione.descrizione = descrizione;
    intestazione.estrusore = nomi.estrusore;
    intestazione.profilo = nomi.profilo;
    intestazione.ragioneSociale = ragioneSociale;
    return intestazione;
}
