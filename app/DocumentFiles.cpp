/*
 * Handles the document's file commands: New, Open, Save, Save As, the save-changes prompt and the
 * recent-file list. Each path is made absolute before it is loaded or saved. After a successful
 * load or save the path goes to the front of RecentFiles, which reads and writes four profile
 * keys. DocumentFiles owns no dialogs; it asks FileDialogs and reports through MessageSink. The
 * Open and New commands first call SaveModified and stop when it returns false.
 */
#include "app/DocumentFiles.h"

#include <algorithm>
#include <filesystem>

#include "document/DataFile.h"
#include "document/ZorvexDoc.h"

namespace zorvex {

namespace {

constexpr const char* kRecentSection = "Recent File List";

bool HasExtension(const std::string& path) {
    // Only '/' counts as a separator. So "a.b/c" has no extension, while "dir/.hidden" counts as
    // having one.
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

// Whether `path` is a folder itself, not a symbolic link to one.
bool IsRealFolder(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a folder answers false. On an error,
    // is_directory of the failed status is false.
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::string WindowTitleOf(const std::string& documentTitle) { return documentTitle + " - " + kAppTitle; }

std::string AbsolutePath(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return path;
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // If the absolute path cannot be formed, the path is returned unchanged rather than empty.
    if (error) return path;
    fs::path result = absolute.root_path();
    for (const fs::path& part : absolute.relative_path()) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (result == result.root_path()) continue;  // "/.." is "/"
            // ".." removes the previous part only when that part is a real folder; otherwise the
            // ".." is appended. Example: "/a/b/../c" with /a/b a folder gives "/a/c". If /a/b is
            // missing it stays "/a/b/../c".
            if (result.filename() != ".." && IsRealFolder(result)) {
                result = result.parent_path();
                continue;
            }
        }
        result /= part;
    }
    return result.string();
}

RecentFiles::RecentFiles(Profile* profile) : m_profile(profile) {
    if (!m_profile) return;
    // Reads File1 to File4 in order, so File1 is the newest. Empty keys and repeated paths are
    // skipped, leaving at most four distinct entries.
    for (int i = 1; i <= kMaxFiles; ++i) {
        std::string path = m_profile->GetString(kRecentSection, "File" + std::to_string(i), "");
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end()) {
            m_files.push_back(path);
        }
    }
}

void RecentFiles::Add(const std::string& path) {
    // Removing first moves an existing path to the front instead of duplicating it. The resize
    // then drops the oldest entry beyond four.
    Remove(path);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > kMaxFiles) m_files.resize(kMaxFiles);
}

void RecentFiles::Remove(const std::string& path) {
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
}

void RecentFiles::Save() const {
    if (!m_profile) return;
    for (int i = 0; i < kMaxFiles; ++i) {
        // All four keys are written, with unused ones set to empty, so entries from an earlier,
        // longer list do not come back on the next start.
        const std::string value = i < static_cast<int>(m_files.size()) ? m_files[i] : "";
        m_profile->WriteString(kRecentSection, "File" + std::to_string(i + 1), value);
    }
}

DocumentFiles::DocumentFiles(CZorvexDoc& doc, FileDialogs& dialogs, MessageSink& messages, RecentFiles* recent)
    : m_doc(doc), m_dialogs(dialogs), m_messages(messages), m_recent(recent) {
    // An empty title becomes "Untitled", so WindowTitle and the save prompt always have a name to
    // show.
    if (m_doc.GetTitle().empty()) m_doc.SetTitle(kUntitled);
}

std::string DocumentFiles::WindowTitle() const { return WindowTitleOf(m_doc.GetTitle()); }

bool DocumentFiles::SaveModified() {
    if (!m_doc.IsModified()) return true;
    switch (m_dialogs.AskSaveChanges(m_doc.GetTitle())) {
    case FileDialogs::Answer::Cancel: return false;
    case FileDialogs::Answer::No: return true;
    case FileDialogs::Answer::Yes: return OnFileSave();
    }
    // Reached only for an Answer outside the three cases; it is treated as cancel.
    return false;
}

void DocumentFiles::NewUntitled() {
    m_doc.OnNewDocument();  // keeps the values, forgets the path
    m_doc.SetTitle(kUntitled);
    m_doc.SetModifiedFlag(false);
}

bool DocumentFiles::OnFileNew() {
    if (!SaveModified()) return false;
    NewUntitled();
    m_doc.ApplyModel();
    m_doc.UpdateAllViews(nullptr);
    return true;
}

bool DocumentFiles::OnFileOpen() {
    if (!SaveModified()) return false;
    std::optional<std::string> path = m_dialogs.ChooseFileToOpen();
    if (!path) {
        // As New without the reset: the data stays, now untitled.
        NewUntitled();
        m_doc.UpdateAllViews(nullptr);
        return false;
    }
    return OpenDocumentFile(*path);
}

DataFileLoad DocumentFiles::Open(const std::string& name) {
    const std::string path = AbsolutePath(name);
    const DataFileLoad loaded = LoadDataFile(m_doc, path, m_messages);
    // A failed load returns before the recent list and views are touched.
    if (loaded != DataFileLoad::Loaded) return loaded;
    if (m_recent) m_recent->Add(path);
    m_doc.UpdateAllViews(nullptr);
    return loaded;
}

bool DocumentFiles::OpenDocumentFile(const std::string& name) { return Open(name) == DataFileLoad::Loaded; }

void DocumentFiles::OpenStartFile(const std::string& name) {
    if (Open(name) == DataFileLoad::Loaded) return;
    NewUntitled();
    m_doc.ApplyModel();
    m_doc.UpdateAllViews(nullptr);
}

bool DocumentFiles::SaveTo(const std::string& name) {
    const std::string path = AbsolutePath(name);
    if (!SaveDataFile(m_doc, path, m_messages)) return false;
    if (m_recent) m_recent->Add(path);
    return true;
}

bool DocumentFiles::OnFileSave() {
    if (m_doc.GetPathName().empty()) return OnFileSaveAs();
    return SaveTo(m_doc.GetPathName());
}

bool DocumentFiles::OnFileSaveAs() {
    std::string suggestion = m_doc.GetTitle();
    // The extension is added both to the suggested name and to the chosen name. Example: "radio"
    // is saved as "radio.vdl".
    if (!HasExtension(suggestion)) suggestion += kFileExtension;
    std::optional<std::string> path = m_dialogs.ChooseFileToSave(suggestion);
    if (!path) return false;
    std::string target = *path;
    if (!HasExtension(target)) target += kFileExtension;
    return SaveTo(target);
}

}  // namespace zorvex
