// The channel form view: the channel grid, the profile settings, programming,
// the channel range tools, channel copy and paste, and the manual.
#pragma once

#include <wx/font.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <string>

#include "document/DocumentBase.h"

class CAutoEditDialog;
class CChannelcopyOption;
class CDialog;
class CGfxCellInfo;
class CGfxDispInfoEvent;
class CMainFrame;
class CProgWrite;
class CTxAutoEditDialog;
class CRdxCtrl;
class CZorvexDoc;
namespace zorvex {
class PagePrintout;
class Profile;
}  // namespace zorvex

class CZorvexView : public wxPanel, public CDocumentObserver {
public:
    static constexpr int kChannelListId = 1000;
    static constexpr int kColumnCount = 14;

    CZorvexView(CMainFrame* frame, CZorvexDoc& doc, zorvex::Profile* profile);
    ~CZorvexView() override;

    // The first initial update: the grid's rows and columns, the profile
    // values and the model update.
    void OnInitialUpdate();
    // Appends rows until the grid holds 255, then repaints it.
    void OnUpdate(CDocumentObserver* sender, intptr_t hint, void* hintObject) override;

    void LoadProfileSettings();
    void SaveProfileSettings();

    // The text of one cell (row, column position, item data).
    void GetCellText(int row, int position, intptr_t data, std::string& text) const;
    bool ListCallback(CGfxCellInfo* info);

    CZorvexDoc& GetDocument() { return m_doc; }
    CRdxCtrl& ChannelList() { return *m_wndChannelList; }
    CProgWrite& ProgramDialog() { return *m_dlgProgWrite; }
    bool PasteValid() const { return m_bPasteValid; }

    void OnProgramming();
    void OnRxAutoEdit();
    void OnTxAutoEdit();
    void OnSelectCopy();
    void OnEditCopy();
    void OnEditPaste();
    void OnManual();
    // The frequency table and the tune printout.
    void OnFilePrint();
    void OnTunerPrint();

    // What prints a printout: the shell's print dialog on its page setup;
    // tests put their own. Without one nothing is printed.
    using PrintRunner = std::function<void(zorvex::PagePrintout&)>;
    void SetPrintRunner(PrintRunner runner) { m_printRunner = std::move(runner); }

private:
    void SetUpChannelList();
    void OnGetdispinfoList(CGfxDispInfoEvent& event);
    void OnSize(wxSizeEvent& event);
    // Runs a range tool; after its OK the views show the new channels.
    void RunRangeTool(CDialog& dialog);

    CMainFrame* m_pFrame;
    CZorvexDoc& m_doc;
    zorvex::Profile* m_pProfile;
    CRdxCtrl* m_wndChannelList;
    std::unique_ptr<CProgWrite> m_dlgProgWrite;
    std::unique_ptr<CChannelcopyOption> m_dlgChannelCopy;
    bool m_bPasteValid = false;
    int m_nCopiedRow = 0;
    std::unique_ptr<CTxAutoEditDialog> m_dlgTxAutoEdit;
    std::unique_ptr<CAutoEditDialog> m_dlgRxAutoEdit;
    wxFont m_fontList;
    PrintRunner m_printRunner;
    bool m_bFirstUpdateDone = false;
    bool m_bProfileRead = false;
};
