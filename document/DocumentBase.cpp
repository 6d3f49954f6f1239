#include "document/DocumentBase.h"

#include <algorithm>

bool CDocumentBase::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    m_strTitle.clear();
    m_bModified = false;
    return true;
}

void CDocumentBase::SetPathName(const std::string& path) {
    m_strPathName = path;
    const size_t slash = path.find_last_of('/');
    m_strTitle = slash == std::string::npos ? path : path.substr(slash + 1);
}

void CDocumentBase::AddView(CDocumentObserver* view) {
    if (view == nullptr || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
    m_views.push_back(view);
}

void CDocumentBase::RemoveView(CDocumentObserver* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocumentBase::UpdateAllViews(CDocumentObserver* sender, intptr_t hint, void* hintObject) {
    // A view may remove itself (or another) while being notified: walk a copy
    // and skip views that are gone by the time their turn comes.
    const std::vector<CDocumentObserver*> views = m_views;
    for (CDocumentObserver* view : views) {
        if (view == sender) continue;
        if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) continue;
        view->OnUpdate(sender, hint, hintObject);
    }
}
