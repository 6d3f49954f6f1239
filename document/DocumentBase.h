// A small document base: modified flag, path and title, and the list of
// views that UpdateAllViews notifies. Plain C++; the GUI registers its views
// as observers, tests register recorders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDocumentBase;

// Something that shows a document and repaints on UpdateAllViews.
class CDocumentObserver {
public:
    virtual ~CDocumentObserver() = default;
    // `sender` is the observer that caused the change (it is not notified),
    // or nullptr; `hint` and `hintObject` are passed through unchanged.
    virtual void OnUpdate(CDocumentObserver* sender, intptr_t hint, void* hintObject) = 0;
};

class CDocumentBase {
public:
    CDocumentBase() = default;
    CDocumentBase(const CDocumentBase&) = delete;
    CDocumentBase& operator=(const CDocumentBase&) = delete;
    virtual ~CDocumentBase() = default;

    // New: empties the document's contents (DeleteContents), forgets the
    // path and clears the modified flag. Returns true on success.
    virtual bool OnNewDocument();
    // Called by New and before Open; the base does nothing.
    virtual void DeleteContents() {}

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the path and the title (the file name without its folder).
    void SetPathName(const std::string& path);
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

    // Views: an observer stays registered until removed; registering the
    // same observer twice has no further effect.
    void AddView(CDocumentObserver* view);
    void RemoveView(CDocumentObserver* view);
    size_t ViewCount() const { return m_views.size(); }

    // Tells every view except `sender` that the document changed.
    void UpdateAllViews(CDocumentObserver* sender, intptr_t hint = 0, void* hintObject = nullptr);

private:
    bool m_bModified = false;
    std::string m_strPathName;
    std::string m_strTitle;
    std::vector<CDocumentObserver*> m_views;
};
