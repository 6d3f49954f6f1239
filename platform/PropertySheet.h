// Property sheets: tabbed dialogs of pages, each page a template plus a
// logic class derived from CPropertyPage.
//
// A page is made (controls created, OnInitDialog run) when it is first
// shown; leaving it reads its controls back (OnKillActive), and so does OK
// for the page shown last, after which every page shown may still refuse
// the OK (OnApply). A page never shown reads nothing back: its members keep
// what the opener put in. Cancel reads nothing back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Dialog.h"

#ifndef PSH_NOAPPLYNOW
inline constexpr unsigned PSH_NOAPPLYNOW = 0x80;
#endif

class CPropertyPage : public CDialog {
public:
    // The page's template caption is its tab text.
    explicit CPropertyPage(const zorvex::DialogTemplate& dialogTemplate) : CDialog(dialogTemplate) {}

    // The sheet the page was added to; use it only while the sheet runs.
    CPropertySheet* GetSheet() const { return m_sheet; }
    // The page has been shown (and so initialised) in the current run.
    bool IsCreated() const { return IsOpen(); }

    // Pages do not run on their own.
    int DoModal() override { return -1; }

protected:
    // Each time the page comes to the front; after its first showing the
    // base refills the controls from the members. False keeps it away.
    virtual bool OnSetActive();
    // Each time the page is left, and for the page shown last on OK: reads
    // the controls back; false (a value failed its check) keeps it shown.
    virtual bool OnKillActive();
    // The sheet's OK asks every page shown, in page order, once the page in
    // front has read its controls back: false keeps the sheet open, nothing
    // is stored and the pages after it are not asked. A page that says no
    // tells the user why and brings what to correct to the front itself
    // (RefuseOk). Where the page in front refuses a value as it reads back,
    // its OnApply is asked as well, in the same refusal round, so that the
    // value first on the page is the one refused: OnApply only judges.
    virtual bool OnApply() { return true; }
    // For every page shown, after the sheet's OK (every page agreed) /
    // Cancel.
    void OnOK() override {}
    void OnCancel() override {}

private:
    friend class CPropertySheet;
    CPropertySheet* m_sheet = nullptr;
    bool m_firstSetActive = true;
};

class CPropertySheet {
public:
    explicit CPropertySheet(std::string caption, void* parentWindow = nullptr, int selectPage = 0);
    virtual ~CPropertySheet();
    CPropertySheet(const CPropertySheet&) = delete;
    CPropertySheet& operator=(const CPropertySheet&) = delete;

    // Sheet flags: PSH_NOAPPLYNOW leaves out the Apply button (which is
    // otherwise shown, always disabled).
    struct Header {
        unsigned dwFlags = 0;
    } m_psh;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    int GetActiveIndex() const { return m_active; }
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    // Before the run: the page shown first. During it: shows the page, after
    // the current one agreed to be left.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    bool HasApplyButton() const { return (m_psh.dwFlags & PSH_NOAPPLYNOW) == 0; }

    // Runs the sheet; IDOK or IDCANCEL, -1 without a host, pages or when it
    // is already running.
    virtual int DoModal();
    bool IsRunning() const { return m_session != nullptr; }

    // What hosts and drivers call. Run opens the first page; Finish detaches
    // the pages after the run.
    void Run(zorvex::SheetSession& session);
    void Finish();
    // The user picks tab `index`: false when the active page refuses to be
    // left (or the index is bad).
    bool SelectPage(int index);
    // The OK button: the active page reads back, then every page shown is
    // asked (OnApply); if either fails the sheet stays open (a refusal of
    // the page in front names the value first on it, see OnApply). Then every page
    // shown gets OnOK, and the sheet ends IDOK.
    void PressOk();
    // Cancel, Escape and the close box: pages shown get OnCancel; IDCANCEL.
    void PressCancel();
    // Enter: a focused push button of the page is pressed, else OK.
    void PressEnter();
    void EndDialog(int result);

private:
    class PageSession;
    bool LeaveActivePage();
    bool ReadBackForOk();
    void EnterPage(int index);
    void FocusEnteredPage(CPropertyPage& page, bool tabsHadFocus);

    std::string m_title;
    int m_startPage;
    int m_active = -1;
    std::vector<CPropertyPage*> m_pages;
    std::vector<std::unique_ptr<PageSession>> m_pageSessions;
    zorvex::SheetSession* m_session = nullptr;
};
