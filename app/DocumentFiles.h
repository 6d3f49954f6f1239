// The single-document template's file handling: New, Open, Save, Save As,
// the save prompt and the recent-file list. The dialogs it needs come through
// FileDialogs, so the whole flow runs headless in tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/DataFile.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"

class CZorvexDoc;

namespace zorvex {

// The program's name: its title bar ("<document title> - vandrel") and the
// title of its message boxes.
inline constexpr const char* kAppTitle = "vandrel";
inline constexpr const char* kUntitled = "Untitled";
inline constexpr const char* kFileFilter = "Programmer file[*.vdl]";
inline constexpr const char* kFileExtension = ".vdl";

class FileDialogs {
public:
    enum class Answer { Yes, No, Cancel };
    virtual ~FileDialogs() = default;
    // "Save changes to <title>?" with Yes, No and Cancel.
    virtual Answer AskSaveChanges(const std::string& title) = 0;
    // The file to open, or nothing when the user cancelled.
    virtual std::optional<std::string> ChooseFileToOpen() = 0;
    // The file to save to (suggesting `name`), or nothing when cancelled.
    virtual std::optional<std::string> ChooseFileToSave(const std::string& name) = 0;
};

// The title bar's text for a document titled `documentTitle`:
// "<document title> - vandrel".
std::string WindowTitleOf(const std::string& documentTitle);

// `path` as an absolute path, so it names the same file from any working
// folder: a relative path is taken from the current folder, "." and empty
// parts are dropped, and ".." goes with the part before it where that part
// is a real folder. Symbolic links are not resolved (the user's name for a
// file stays, and a save through a link keeps the link), so ".." after a
// link, or after a part that does not exist, stays as it is.
std::string AbsolutePath(const std::string& path);

// The four most recent files, newest first, kept in the profile section
// "Recent File List" as "File1" to "File4".
class RecentFiles {
public:
    static constexpr int kMaxFiles = 4;
    explicit RecentFiles(Profile* profile);
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Files() const { return m_files; }
    void Save() const;

private:
    Profile* m_profile;
    std::vector<std::string> m_files;
};

class DocumentFiles {
public:
    DocumentFiles(CZorvexDoc& doc, FileDialogs& dialogs, MessageSink& messages, RecentFiles* recent);

    // The window title: "<document title> - vandrel".
    std::string WindowTitle() const;

    // Asks to save a modified document; false when the user cancelled or
    // the save failed (the caller then stops what it was doing).
    bool SaveModified();

    // File New: the save prompt, then a new untitled document reset to the
    // defaults of the selected model. Cancel at the prompt changes nothing.
    bool OnFileNew();
    // File Open: the save prompt, the file dialog, then the load. A cancelled
    // file dialog leaves the data in place under the default title; a file
    // that does not load leaves document, path and title as they were.
    bool OnFileOpen();
    // Opens `path` without the save prompt (command line, recent files).
    // Every open and save takes the file's absolute path, for the document
    // and the recent files, so a later start from another folder finds it.
    bool OpenDocumentFile(const std::string& path);
    // Opens the file named on the command line. One that does not load
    // (missing, unreadable, not a data file, damaged) has shown its message
    // and leaves a new document with the model's defaults, as a start
    // without a file; the start goes on either way.
    void OpenStartFile(const std::string& path);
    bool OnFileSave();
    bool OnFileSaveAs();

private:
    DataFileLoad Open(const std::string& path);
    bool SaveTo(const std::string& path);
    void NewUntitled();

    CZorvexDoc& m_doc;
    FileDialogs& m_dialogs;
    MessageSink& m_messages;
    RecentFiles* m_recent;
};

}  // namespace zorvex
