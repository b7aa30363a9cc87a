#pragma once

// The catalogue key carried by each item of the window entry's choices (and of the main
// window's extruder and profile choices). They hold plain values, so the entry model keeps
// copies of them and a choice control gets a fresh copy per item, which it then owns.

#include <wx/clntdata.h>

class ClientDataTipoCerniera : public wxClientData
{
public:
    ClientDataTipoCerniera(int tipo, bool eseguibile, int spessoreMassimo, bool soloStandard)
        : m_tipo(tipo), m_eseguibile(eseguibile), m_spessoreMassimo(spessoreMassimo), m_soloStandard(soloStandard)
    {
    }

    int m_tipo;             // hinge type code 1..6
    bool m_eseguibile;      // the entered glass fits this hinge on this sash
    int m_spessoreMassimo;  // mm; INT_MIN when the sizes make no sense
    bool m_soloStandard;    // only the "Standard (5 pz)" packaging exists
};

class ClientDataFiniture : public wxClientData
{
public:
    explicit ClientDataFiniture(int id) : m_id(id) {}
    int m_id; // T_FINISHINGS.ID
};

class ClientDataCodiciComando : public wxClientData
{
public:
    explicit ClientDataCodiciComando(int id) : m_id(id) {}
    int m_id; // T_ARTICLES.ID, or -100 for "Nessuna"
};

class ClientDataFerrogliere : public wxClientData
{
public:
    explicit ClientDataFerrogliere(int id) : m_id(id) {}
    int m_id; // one of the Ferrogliera articles (catalogue/ArticleIds.h)
};

class ClientDataPaletti : public wxClientData
{
public:
    explicit ClientDataPaletti(int id) : m_id(id) {}
    int m_id; // one of kPaletti (catalogue/ArticleIds.h)
};

class ClientDataIntValue : public wxClientData
{
public:
    explicit ClientDataIntValue(int id) : m_id(id) {}
    int m_id;
};

// The key by which a stored entry finds its item again.
inline int ClientDataKey(const ClientDataTipoCerniera& d) { return d.m_tipo; }
inline int ClientDataKey(const ClientDataFiniture& d) { return d.m_id; }
inline int ClientDataKey(const ClientDataCodiciComando& d) { return d.m_id; }
inline int ClientDataKey(const ClientDataFerrogliere& d) { return d.m_id; }
inline int ClientDataKey(const ClientDataPaletti& d) { return d.m_id; }
inline int ClientDataKey(const ClientDataIntValue& d) { return d.m_id; }
