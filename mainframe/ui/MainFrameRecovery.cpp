// The main window's recovery copy: kept a few seconds behind the user's changes, removed once
// the work is saved or dropped, and offered back after a run that did not end normally.

#include "mainframe/ui/MainFrame.h"

#include "app/ui/Kolmexa4App.h"
#include "base/Reporter.h"
#include "job/Commessa.h"
#include "job/JobFileStamp.h"
#include "job/RecoveryCopy.h"
#include "mainframe/MainFrameFlows.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

namespace
{

// A change starts the countdown and later ones do not push it back, so no change waits more
// than this for its copy.
constexpr int kRitardoCopiaMs = 5000;

} // namespace

void CMainFrame::SegnaModifica()
{
    CCommessa* commessa = Commessa();
    if (!commessa)
        return;
    commessa->Modificata = true;
    m_ultimaModifica = wxDateTime::Now();
    if (!m_copiaRecuperoTimer.IsRunning())
        m_copiaRecuperoTimer.StartOnce(kRitardoCopiaMs);
}

void CMainFrame::ScriviCopiaRecupero()
{
    m_copiaRecuperoTimer.Stop();
    const CCommessa* commessa = Commessa();
    if (!commessa || !commessa->Modificata)
        return;
    // Only the copy of the order is made here; turning it into bytes and writing them is
    // the writer thread's work.
    auto snapshot = std::make_unique<CCommessa>(*commessa);
    snapshot->Cliente = m_clienteText->GetValue();
    snapshot->Descrizione = m_descrizioneText->GetValue();
    m_copiaRecupero->Write(std::move(snapshot), m_ultimaModifica);
}

void CMainFrame::OnCopiaRecuperoTimer(wxTimerEvent&)
{
    ScriviCopiaRecupero();
}

void CMainFrame::EliminaCopiaRecupero()
{
    m_copiaRecuperoTimer.Stop();
    m_copiaRecupero->Remove();
}

void CMainFrame::OffriRecupero()
{
    Kolmexa4App& app = GetApp();
    IReporter& reporter = app.GetReporter();
    for (const RecoveryCopyFound& copy : AbandonedRecoveryCopies(wxFileName(m_copiaRecupero->File()).GetPath()))
    {
        const wxString quando =
            copy.lastChange.IsValid() ? copy.lastChange.Format(wxS("%d/%m/%Y %H:%M:%S")) : wxString();
        const wxString testo =
            copy.nomeFile.empty()
                ? wxString::Format(_("Kolmexa4 non si e' chiuso normalmente: una nuova commessa, mai salvata, aveva "
                                     "modifiche non salvate (ultima modifica: %s).\n\nVuoi ripristinarla?"),
                                   quando)
                : wxString::Format(_("Kolmexa4 non si e' chiuso normalmente: la commessa %s aveva modifiche non "
                                     "salvate (ultima modifica: %s).\n\nVuoi ripristinarla?"),
                                   copy.nomeFile, quando);
        const int scelta = reporter.Choose(testo, {_("Ripristina"), _("Elimina")}, 0);
        if (scelta == 1)
            RemoveRecoveryCopy(copy.file);
        if (scelta != 0)
            continue;
        std::unique_ptr<CCommessa> restored = CaricaCommessa(copy.file, reporter);
        if (!restored)
            continue;
        restored->NomeFile = copy.nomeFile;
        if (!copy.nomeFile.empty())
        {
            // Bound to its file as if opened from it: locked, and a later save checks the file
            // as it is now. Should another program hold it and the user rather not share it, the
            // work comes back as a new order, so nothing is lost either way.
            m_lock.Release();
            const ModoApertura modo = BloccaCommessa(m_lock, copy.nomeFile, reporter);
            if (modo == ModoApertura::Annulla)
                restored->NomeFile.clear();
            else
                restored->Impronta = StampFile(copy.nomeFile);
            restored->SolaLettura = modo == ModoApertura::SolaLettura;
        }
        delete app.m_commessa;
        app.m_commessa = restored.release();
        // The work restored is not the file's: no undo may make it look saved.
        m_storia.Dimentica();
        ShowCommessa();
        m_profiloBloccato = true;
        SetTitle(app.m_commessa->NomeFile.empty() ? TitoloNuovaCommessa()
                                                  : TitoloCommessa(app.m_commessa->NomeFile, app.m_commessa->SolaLettura));
        MostraComandoSalva();
        m_ultimaModifica = copy.lastChange;
        SegnaModifica();
        // The work is in this program's own copy before the one it came from goes.
        ScriviCopiaRecupero();
        m_copiaRecupero->Flush();
        RemoveRecoveryCopy(copy.file);
        // One order fits in the window; any others wait for the next start.
        return;
    }
}
