#pragma once

// A main window made for one test, with a scripted window entry editor, and the means to
// drive it: events as the controls would send them, and expectations for the message and
// file boxes it shows.

#include "support/GuiTest.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/WxStringPrint.h"

#include "app/ui/Kolmexa4App.h"
#include "base/WindowIds.h"
#include "job/Commessa.h"
#include "mainframe/ui/EntryEditor.h"
#include "mainframe/ui/MainFrame.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <functional>
#include <vector>

namespace mainframe_test
{

const wxString kTitoloNuova = wxS("Nuova commessa - Kolmexa4");
const wxString kChiediSalvataggio =
    wxS("La commessa corrente e' modificata ma non e' stata salvata.\n\nVuoi salvare i dati prima di proseguire?");
const wxString kSenzaCliente = wxS("E' necessario digitare il cliente");
const wxString kSenzaProfiloSalva = wxS("E' necessario selezionare un profilo");
const wxString kSenzaEstrusore = wxS("Prima di procedere e' necessario aver selezionato un estrusore");
const wxString kSenzaProfilo = wxS("Prima di procedere e' necessario aver selezionato un profilo");
const wxString kEliminare = wxS("Sei sicuro di voler eliminare questo serramento?");
const wxString kFileSparito = wxS("Questo file non esiste piu'");

// A message box with exactly this text; a question must offer Yes and No only, with No as
// the default, an error or information box an OK button.
class CExpectMessage : public wxExpectModalBase<wxMessageDialog, CExpectMessage>
{
public:
    CExpectMessage(const wxString& text, int answer) : m_text(text), m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(m_text, dialog->GetMessage());
        const long style = dialog->GetMessageDialogStyle();
        EXPECT_EQ(wxS("Kolmexa4"), dialog->GetTitle());
        if (m_answer == wxID_YES || m_answer == wxID_NO)
        {
            EXPECT_TRUE((style & wxYES_NO) == wxYES_NO) << m_text;
            EXPECT_TRUE(style & wxNO_DEFAULT) << m_text;
            EXPECT_FALSE(style & wxCANCEL) << m_text;
        }
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return wxS("message box \"") + m_text + wxS("\""); }

private:
    wxString m_text;
    int m_answer;
};

inline CExpectMessage ExpectQuestion(const wxString& text, bool yes)
{
    return CExpectMessage(text, yes ? wxID_YES : wxID_NO);
}
inline CExpectMessage ExpectError(const wxString& text)
{
    return CExpectMessage(text, wxID_OK);
}

// A file dialog with this title; it ends with OK and `path`, or is cancelled when `path` is
// empty. `filter` is the file type the user leaves chosen (0 the job files, 1 all files);
// `folder`, when given, is where the dialog must start.
class CExpectFileDialog : public wxExpectModalBase<wxFileDialog, CExpectFileDialog>
{
public:
    CExpectFileDialog(const wxString& title, const wxString& path, int filter = 0, const wxString& folder = wxString())
        : m_title(title), m_path(path), m_filter(filter), m_folder(folder)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        EXPECT_EQ(m_title, dialog->GetMessage());
        EXPECT_EQ(wxS("Commesse Kolmexa4 (*.km4)|*.km4|Tutti i file (*.*)|*.*"), dialog->GetWildcard());
        // Never the working directory, which is the program's folder.
        EXPECT_FALSE(dialog->GetDirectory().empty());
        if (!m_folder.empty())
        {
            EXPECT_EQ(m_folder, dialog->GetDirectory());
        }
        if (m_path.empty())
            return wxID_CANCEL;
        dialog->SetFilterIndex(m_filter);
        dialog->SetPath(m_path);
        // GTK selects an existing file in an open dialog only once it has read the folder,
        // which it does from the event loop.
        for (int i = 0; i < 1000 && dialog->GetPath() != m_path; ++i)
            wxTheApp->Yield(true);
        EXPECT_EQ(m_path, dialog->GetPath());
        EXPECT_EQ(m_filter, dialog->GetFilterIndex());
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return wxS("file dialog \"") + m_title + wxS("\""); }

private:
    wxString m_title;
    wxString m_path;
    int m_filter;
    wxString m_folder;
};

inline CExpectFileDialog ExpectSaveAs(const wxString& path, int filter = 0, const wxString& folder = wxString())
{
    return CExpectFileDialog(wxS("Salva commessa con nome"), path, filter, folder);
}
inline CExpectFileDialog ExpectOpen(const wxString& path, const wxString& folder = wxString())
{
    return CExpectFileDialog(wxS("Apri commessa"), path, 0, folder);
}

// Edits as the window entry dialog would: records what it was given, applies `change` and
// confirms, or applies it and cancels (a dialog whose copy changed before Annulla).
class CFakeEntryEditor : public IEntryEditor
{
public:
    struct Call
    {
        wxString title;
        CSerramento given;
    };

    bool Edit(wxWindow* parent, const wxString& title, CSerramento& entry) override
    {
        calls.push_back({title, entry});
        if (change)
            change(entry);
        return confirm;
    }

    std::vector<Call> calls;
    std::function<void(CSerramento&)> change;
    bool confirm = true;
};

inline CSerramento Entry(const wxString& nome, int quantita)
{
    CSerramento serramento;
    serramento.Nome = nome;
    serramento.Quantita = quantita;
    return serramento;
}

class MainFrameTest : public testing::Test
{
protected:
    MainFrameTest() { ResetApp(); }
    ~MainFrameTest() override { DestroyFrame(); }

    // The application as a fresh start finds it: default settings, no order yet.
    static void ResetApp()
    {
        Kolmexa4App& app = GetApp();
        app.m_settings = CSettings();
        app.m_settings.LanguageID = 1;
        app.m_startupFile.clear();
        app.NewCommessa();
    }

    void CreateFrame()
    {
        DestroyFrame();
        frame = new CMainFrame(nullptr, ID_CMAINFRAME, wxS("Main frame"));
        auto fake = std::make_unique<CFakeEntryEditor>();
        editor = fake.get();
        frame->SetEntryEditor(std::move(fake));
        frame->Show();
        PumpEvents();
    }

    void DestroyFrame()
    {
        if (!FrameClosing())
            frame->Destroy();
        PumpEvents();
        editor = nullptr;
    }

    // Destroy() only schedules the deletion for the next idle time.
    bool FrameClosing() const
    {
        return !frame || frame->IsBeingDeleted() || wxPendingDelete.Member(static_cast<wxObject*>(frame.get()));
    }

    CCommessa& Commessa() const { return *GetApp().m_commessa; }
    CSettings& Settings() const { return GetApp().m_settings; }

    template <class T> T* Find(int id) const
    {
        wxWindow* window = wxWindow::FindWindowById(id, frame);
        EXPECT_NE(nullptr, window) << id;
        return dynamic_cast<T*>(window);
    }
    wxTextCtrl* Cliente() const { return Find<wxTextCtrl>(ID_TEXT_CLIENTE); }
    wxTextCtrl* Descrizione() const { return Find<wxTextCtrl>(ID_TEXT_DESCRIZIONE); }
    wxChoice* Estrusori() const { return Find<wxChoice>(ID_CHOICE_ESTRUSORE); }
    wxChoice* Profili() const { return Find<wxChoice>(ID_CHOICE_PROFILO); }
    wxListCtrl* List() const { return Find<wxListCtrl>(ID_LISTCTRL_SERRAMENTI); }

    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->HandleWindowEvent(event);
    }

    void Click(int id)
    {
        wxButton* button = Find<wxButton>(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->HandleWindowEvent(event);
    }

    void Choose(wxChoice* choice, int item)
    {
        choice->SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(item);
        if (item != wxNOT_FOUND)
            event.SetString(choice->GetString(static_cast<unsigned int>(item)));
        choice->HandleWindowEvent(event);
    }

    // Typing sends a text event, which a programmatic ChangeValue never does.
    void Type(wxTextCtrl* text, const wxString& value)
    {
        text->ChangeValue(value);
        wxCommandEvent event(wxEVT_TEXT, text->GetId());
        event.SetEventObject(text);
        event.SetString(value);
        text->HandleWindowEvent(event);
    }

    void SelectRow(long row) { List()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }

    void ActivateRow(long row)
    {
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, ID_LISTCTRL_SERRAMENTI);
        event.SetEventObject(List());
        event.SetIndex(row);
        List()->HandleWindowEvent(event);
    }

    long SelectedRow() const { return List()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

    std::vector<std::pair<wxString, wxString>> ListRows() const
    {
        std::vector<std::pair<wxString, wxString>> rows;
        for (long i = 0; i < List()->GetItemCount(); ++i)
            rows.emplace_back(List()->GetItemText(i, 0), List()->GetItemText(i, 1));
        return rows;
    }

    void UpdateUI() { frame->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

    bool Enabled(int id)
    {
        UpdateUI();
        return Find<wxWindow>(id)->IsEnabled();
    }

    // The print command, in the menu and on the toolbar alike.
    bool PrintEnabled()
    {
        UpdateUI();
        const bool menu = frame->GetMenuBar()->IsEnabled(wxID_PRINT);
        const bool tool = frame->GetToolBar()->GetToolEnabled(wxID_PRINT);
        EXPECT_EQ(menu, tool);
        return menu;
    }

    // Adds entries through the Aggiungi button with the fake editor.
    void AddEntry(const wxString& nome, int quantita)
    {
        editor->confirm = true;
        editor->change = [&](CSerramento& s)
        {
            s.Nome = nome;
            s.Quantita = quantita;
        };
        Click(ID_BUTTON_AGGIUNGI);
        editor->change = nullptr;
    }

    // The position in the extruder choice of the first catalogue extruder that has profiles.
    int ExtruderWithProfiles()
    {
        for (unsigned int i = 1; i < Estrusori()->GetCount(); ++i)
        {
            Choose(Estrusori(), static_cast<int>(i));
            if (Profili()->GetCount() > 0)
                return static_cast<int>(i);
        }
        ADD_FAILURE() << "the demo catalogue has no extruder with profiles";
        return wxNOT_FOUND;
    }

    // A saved job file with one entry, as another session would have left it.
    wxString WriteJobFile(const wxString& name, const wxString& cliente)
    {
        CCommessa commessa;
        commessa.Cliente = cliente;
        commessa.Estrusore = -1000;
        commessa.Append(Entry(wxS("Finestra ") + cliente, 4));
        const wxString path = dir.File(name);
        CMessageBoxReporter reporter;
        EXPECT_TRUE(commessa.Save(path, reporter));
        return path;
    }

    wxString RecentMenuLabel(int id) const
    {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
        return item ? item->GetItemLabel() : wxString();
    }

    CTempDir dir;
    wxWeakRef<CMainFrame> frame;
    CFakeEntryEditor* editor = nullptr;
};

} // namespace mainframe_test
