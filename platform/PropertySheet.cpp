#include "platform/PropertySheet.h"

#include <algorithm>

#include "platform/DialogKeyboard.h"

bool CPropertyPage::OnSetActive() {
    if (m_firstSetActive) {
        m_firstSetActive = false;
    } else {
        UpdateData(false);
    }
    return true;
}

bool CPropertyPage::OnKillActive() { return UpdateData(true); }

// A page's session: a page that ends "its" dialog ends the sheet.
class CPropertySheet::PageSession : public zorvex::DialogSession {
public:
    explicit PageSession(CPropertySheet& sheet) : m_sheet(sheet) {}
    void End(int result) override { m_sheet.EndDialog(result); }

private:
    CPropertySheet& m_sheet;
};

CPropertySheet::CPropertySheet(std::string caption, void*, int selectPage)
    : m_title(std::move(caption)), m_startPage(selectPage) {}

// Pages and sheet may be destroyed in either order (both often live on the
// opener's stack), so neither touches the other here.
CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page || IsRunning() || std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end()) return;
    page->m_sheet = this;
    m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

bool CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount()) return false;
    if (!IsRunning()) {
        m_startPage = index;
        return true;
    }
    return SelectPage(index);
}

int CPropertySheet::DoModal() {
    zorvex::DialogHost* host = zorvex::CurrentDialogHost();
    if (!host || m_pages.empty() || IsRunning()) return -1;
    return host->RunSheet(*this);
}

void CPropertySheet::Run(zorvex::SheetSession& session) {
    m_session = &session;
    m_active = -1;
    m_pageSessions.clear();
    for (CPropertyPage* page : m_pages) {
        page->m_firstSetActive = true;
        m_pageSessions.push_back(std::make_unique<PageSession>(*this));
    }
    EnterPage(std::clamp(m_startPage, 0, GetPageCount() - 1));
}

void CPropertySheet::Finish() {
    for (CPropertyPage* page : m_pages) zorvex::DialogRunner::Close(*page);
    m_session = nullptr;
    m_active = -1;
}

bool CPropertySheet::LeaveActivePage() {
    CPropertyPage* page = GetActivePage();
    return !page || !page->IsOpen() || page->OnKillActive();
}

// Every way into a page comes here: the first page on opening (or the one
// SetActivePage chose), Ctrl+Tab and Ctrl+Page Down / Up, a click on a tab,
// the arrow keys on the tab strip, SetActivePage while running.
void CPropertySheet::EnterPage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page || !m_session) return;
    const bool tabsHadFocus = m_session->TabsHaveFocus();
    m_active = index;
    if (!page->IsOpen()) {
        // Made behind the page in front: a focus given now would be moved on
        // by the toolkit when the page comes to the front.
        zorvex::DialogControls& controls = m_session->CreatePage(index);
        zorvex::DialogRunner::Open(*page, controls, *m_pageSessions[static_cast<size_t>(index)], false);
    }
    m_session->ShowPage(index);
    FocusEnteredPage(*page, tabsHadFocus);
    page->OnSetActive();
}

// The focus on entering a page: a user turning pages on the tab strip stays
// there; otherwise the page's first enabled tab stop has it (the tab strip
// when the page has none).
void CPropertySheet::FocusEnteredPage(CPropertyPage& page, bool tabsHadFocus) {
    zorvex::DialogControls* controls = page.Controls();
    const int first = controls && !tabsHadFocus ? zorvex::NextTabStop(*controls, zorvex::kNoId, true) : zorvex::kNoId;
    if (first == zorvex::kNoId) return m_session->FocusTabs();
    controls->SetFocus(first);
}

bool CPropertySheet::SelectPage(int index) {
    if (!IsRunning() || index < 0 || index >= GetPageCount()) return false;
    if (index == m_active) return true;
    if (!LeaveActivePage()) return false;
    EnterPage(index);
    return true;
}

// OK's read-back of the page in front. Where it refuses a value, the page's
// own OK rules (OnApply) are asked too, in one round: of all the values the
// page refuses, the user meets the one that stands first on it.
bool CPropertySheet::ReadBackForOk() {
    CPropertyPage* page = GetActivePage();
    if (!page || !page->IsOpen()) return true;
    CDialog::RefusalRound round(*page);
    if (page->OnKillActive()) return true;
    page->OnApply();
    return false;
}

void CPropertySheet::PressOk() {
    if (!IsRunning() || !ReadBackForOk()) return;
    for (CPropertyPage* page : m_pages) {
        if (page->IsOpen() && !page->OnApply()) return;
    }
    for (CPropertyPage* page : m_pages) {
        if (page->IsOpen()) page->OnOK();
    }
    EndDialog(IDOK);
}

void CPropertySheet::PressCancel() {
    if (!IsRunning()) return;
    for (CPropertyPage* page : m_pages) {
        if (page->IsOpen()) page->OnCancel();
    }
    EndDialog(IDCANCEL);
}

void CPropertySheet::PressEnter() {
    CPropertyPage* page = GetActivePage();
    zorvex::DialogControls* controls = page ? page->Controls() : nullptr;
    if (controls) {
        const int focus = controls->GetFocus();
        if (focus != zorvex::kNoId && controls->KindOf(focus) == zorvex::ControlKind::PushButton) {
            page->OnCommand(focus);
            return;
        }
    }
    PressOk();
}

void CPropertySheet::EndDialog(int result) {
    if (m_session) m_session->End(result);
}
