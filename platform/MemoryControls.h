// Controls held in memory, with the semantics of the real ones: headless
// tests open dialogs and property pages on these.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/DialogControls.h"

namespace zorvex {

class MemoryControls : public DialogControls {
public:
    explicit MemoryControls(const DialogTemplate& dialogTemplate);
    ~MemoryControls() override;

    std::string GetCaption() const override { return m_caption; }
    void SetCaption(std::string_view caption) override { m_caption = caption; }

    // Custom windows for headless runs, by class name (platform/CustomControls.h):
    // tests register a fake for the custom controls their dialog uses. Without
    // one, Custom() gives nullptr. The registration holds for every
    // MemoryControls made later.
    using CustomFactory = std::function<std::unique_ptr<CustomWindow>(const ControlTemplate&)>;
    static void RegisterCustom(std::string className, CustomFactory factory);
    static void UnregisterCustom(const std::string& className);

protected:
    std::string DoGetText(int id) const override;
    void DoSetText(int id, const std::string& text) override;
    void DoSetEditSel(int id, int from, int to) override;
    std::pair<int, int> DoGetEditSel(int id) const override;
    bool DoGetCheck(int id) const override;
    void DoSetCheck(int id, bool checked) override;
    int DoGetCount(int id) const override;
    std::string DoGetItem(int id, int index) const override;
    void DoInsertItem(int id, int index, const std::string& text) override;
    void DoDeleteItem(int id, int index) override;
    void DoClearItems(int id) override;
    int DoGetCurSel(int id) const override;
    void DoSetCurSel(int id, int index) override;
    bool DoGetSel(int id, int index) const override;
    void DoSetSel(int id, int index, bool select) override;
    void DoSetRange(int id, int low, int high) override;
    int DoGetPos(int id) const override;
    void DoSetPos(int id, int pos) override;
    void DoEnable(int id, bool enable) override;
    bool DoIsEnabled(int id) const override;
    void DoShow(int id, bool show) override;
    bool DoIsVisible(int id) const override;
    void DoSetFocus(int) override {}
    CustomWindow* DoCustom(int id) override;

private:
    struct Control {
        std::string text;
        int selFrom = 0, selTo = 0;  // edits: the selection, or the caret where both are equal
        bool checked = false;
        std::vector<std::string> items;
        std::vector<bool> selected;  // multi-select list boxes
        int curSel = -1;
        int pos = 0;
        bool enabled = true;
        bool visible = true;
        std::unique_ptr<CustomWindow> custom;
    };
    Control& At(int id) { return m_controls.at(id); }
    const Control& At(int id) const { return m_controls.at(id); }

    std::string m_caption;
    std::map<int, Control> m_controls;
};

}  // namespace zorvex
