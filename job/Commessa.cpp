#include "job/Commessa.h"

void CCommessa::RemoveSerramento(size_t index)
{
    if (index < Serramenti.size())
        Serramenti.erase(Serramenti.begin() + static_cast<std::ptrdiff_t>(index));
}

void CCommessa::TakeOver(CCommessa& other)
{
    wxString cliente;
    wxString descrizione;
    cliente.swap(other.Cliente);
    descrizione.swap(other.Descrizione);
    *this = std::move(other);
    Cliente.swap(cliente);
    Descrizione.swap(descrizione);
    other = CCommessa();
}
