/*
 * Removes entries from a job order and moves one whole order into another.
 */
#include "job/Commessa.h"

void CCommessa::RemoveSerramento(size_t index)
{
    if (index < Serramenti.size())
        Serramenti.erase(Serramenti.begin() + static_cast<std::ptrdiff_t>(index));
}

void CCommessa::TakeOver(CCommessa& other)
{
    *this = std::move(other);
    // A move leaves plain members such as Modificata and Profilo as they were, so the source is
    // reset explicitly.
    other = CCommessa();
}
