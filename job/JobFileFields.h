#pragma once

#include "job/Commessa.h"

#include <wx/string.h>

#include <array>
#include <string_view>

// The element names of the job file and the fields they carry, in the order the writer emits
// them. The writer, the reader and `km4 show` share these tables so that a field added to the
// file is added everywhere at once.

// A field of a window entry: exactly one of the three members is set.
struct SerramentoField
{
    const wchar_t* name;
    CTesto CSerramento::* text;
    int CSerramento::* integer;
    bool CSerramento::* flag;
};

inline constexpr SerramentoField TextField(const wchar_t* name, CTesto CSerramento::* member)
{
    return {name, member, nullptr, nullptr};
}
inline constexpr SerramentoField IntField(const wchar_t* name, int CSerramento::* member)
{
    return {name, nullptr, member, nullptr};
}
inline constexpr SerramentoField FlagField(const wchar_t* name, bool CSerramento::* member)
{
    return {name, nullptr, nullptr, member};
}

// The four flags come in file order, which is not their declaration order.
inline constexpr std::array<SerramentoField, 24> kSerramentoFields = {
    TextField(L"Nome", &CSerramento::Nome),
    IntField(L"Quantita", &CSerramento::Quantita),
    IntField(L"LarghezzaAnta", &CSerramento::LarghezzaAnta),
    IntField(L"AltezzaAnta", &CSerramento::AltezzaAnta),
    IntField(L"SpessoreVetro", &CSerramento::SpessoreVetro),
    IntField(L"Tipologia", &CSerramento::Tipologia),
    IntField(L"LarghezzaAntaAffiancata", &CSerramento::LarghezzaAntaAffiancata),
    IntField(L"Manovra", &CSerramento::Manovra),
    IntField(L"Fulcro", &CSerramento::Fulcro),
    IntField(L"Apertura", &CSerramento::Apertura),
    IntField(L"Confezionamento", &CSerramento::Confezionamento),
    IntField(L"TipoCerniera", &CSerramento::TipoCerniera),
    IntField(L"FinituraCernieraID", &CSerramento::FinituraCernieraID),
    IntField(L"TipoComando", &CSerramento::TipoComando),
    IntField(L"CodiceComandoID", &CSerramento::CodiceComandoID),
    IntField(L"FinituraComandoID", &CSerramento::FinituraComandoID),
    FlagField(L"Kit6PuntiChiusura", &CSerramento::Kit6PuntiChiusura),
    FlagField(L"Kit8PuntiChiusura", &CSerramento::Kit8PuntiChiusura),
    FlagField(L"AltCremMartInf350", &CSerramento::AltCremMartInf350),
    FlagField(L"AltCremonese300", &CSerramento::AltCremonese300),
    IntField(L"NRostriAntiEffrazione", &CSerramento::NRostriAntiEffrazione),
    IntField(L"ChiusuraAntaAffiancata", &CSerramento::ChiusuraAntaAffiancata),
    IntField(L"FerrogliereID", &CSerramento::FerrogliereID),
    IntField(L"PalettoID", &CSerramento::PalettoID),
};

// A field of a parts-list line: exactly one of the two members is set.
struct ArticoloField
{
    const wchar_t* name;
    CTesto CArticolo::* text;
    int CArticolo::* integer;
};

inline constexpr std::array<ArticoloField, 6> kArticoloFields = {{
    {L"Codice", &CArticolo::Codice, nullptr},
    {L"DescrLunga", &CArticolo::DescrLunga, nullptr},
    {L"DescrCorta", &CArticolo::DescrCorta, nullptr},
    {L"NPezzi", nullptr, &CArticolo::NPezzi},
    {L"Finitura", &CArticolo::Finitura, nullptr},
    {L"Quantita", nullptr, &CArticolo::Quantita},
}};

// The position in a numbered name such as "Serramento12" when it is below `count`, written as
// the writer writes it (no sign, no leading zero); -1 for any other name.
inline int NumberedPosition(std::string_view name, std::string_view word, int count)
{
    if (name.size() <= word.size() || name.substr(0, word.size()) != word)
        return -1;
    const std::string_view digits = name.substr(word.size());
    if (digits[0] == '0' && digits.size() > 1)
        return -1;
    long long value = 0;
    for (const char d : digits)
    {
        if (d < '0' || d > '9')
            return -1;
        value = value * 10 + (d - '0');
        if (value >= count)
            return -1;
    }
    return static_cast<int>(value);
}
