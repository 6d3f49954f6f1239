// The column model of a grid: every column the owner knows, by id (0-31),
// and which of them are shown in which order. ApplyColumns turns it into the
// list's columns and masks; a saved layout can be read from the profile.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace zorvex {
class GridModel;
class Profile;
}  // namespace zorvex

class CGfxColumn {
public:
    virtual ~CGfxColumn() = default;
    // Frees the texts.
    void Release();

    int m_nId = 0;
    int m_nAlign = 0;  // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
    int m_nWidth = 0;
    int m_nImage = -1;
    uint32_t m_dwFlags = 0;  // GFXCOL_*
    std::string m_pszText;
    std::string m_pszTextDt;
    std::string m_pszDescr;
};

class CGfxColumnManager {
public:
    CGfxColumnManager() = default;
    CGfxColumnManager(const CGfxColumnManager& other);
    CGfxColumnManager& operator=(const CGfxColumnManager&) = delete;
    virtual ~CGfxColumnManager() = default;

    // Saved layouts hold at most this many shown ids and definitions.
    static constexpr int kMaxShownInProfile = 32;
    static constexpr int kMaxDefinedInProfile = 256;
    static constexpr int kMaxColumnWidth = 4000;

    // Appends a definition; returns its index, or -1 for an id outside 0-31.
    // NULL texts are kept as empty texts.
    int DefineColumn(int id, const char* text, const char* textDt, int align, int width, uint32_t flags, int image = -1,
                     const char* descr = nullptr);
    // Index of the first definition with `id`, or -1.
    int FindColumn(int id) const;
    bool IsColumnShown(int id) const;
    // The shown ids, in display order; false (and none shown) for count < 1.
    bool SetShownColumns(int count, const int* ids);
    bool SetShownColumns(std::initializer_list<int> ids);

    // Inserts the shown columns into the list (after its current ones, which
    // are then removed) and sets the list's and header's masks. False, and
    // nothing changed, when the list has no header.
    bool ApplyColumns(zorvex::GridModel& list, bool flag = false) const;
    // Takes the header's order and widths back.
    void ReadBackColumns(const zorvex::GridModel& list);
    // Reads the layout saved in section "GfxLists\<name>".
    void ReadFromProfile(const zorvex::Profile& profile, const std::string& name);
    void WriteToProfile(zorvex::Profile& profile, const std::string& name) const;

    int GetDefCount() const { return static_cast<int>(m_pDefs.size()); }
    const CGfxColumn& GetDef(int index) const { return m_pDefs.at(index); }
    CGfxColumn& GetDef(int index) { return m_pDefs.at(index); }
    int GetShownCount() const { return static_cast<int>(m_pShownIds.size()); }
    const std::vector<int>& GetShownIds() const { return m_pShownIds; }

private:
    std::vector<CGfxColumn> m_pDefs;
    std::vector<int> m_pShownIds;
};
