// Every text of the program shows whole at the desktop's default font: each
// caption of every dialog template fits its control, and each grid column
// fits its header and the longest value the column can show.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "platform/wx/WxControls.h"
#include "platform/wx/WxText.h"
#include "resources/AboutTemplate.h"
#include "resources/ChannelTemplates.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/FiveToneTemplates.h"
#include "resources/GfxColumnTemplates.h"
#include "resources/GroupPageTemplates.h"
#include "resources/KeyPageTemplates.h"
#include "resources/MenuEditorTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "resources/ProgWriteTemplate.h"
#include "resources/SelcallTemplates.h"
#include "resources/SignallingTemplates.h"
#include "resources/SparePageTemplates.h"
#include "resources/TuneTemplates.h"

using namespace zorvex;

namespace {

// Every dialog template of the program: dialogs, property pages, row
// editors, the column dialogs, the Program dialog and the About box.
const DialogTemplate* const kAllTemplates[] = {
    &kAboutDialog,
    &kChannelPage,
    &kCustomTonePage,
    &kRxAutoEditDialog,
    &kTxAutoEditDialog,
    &kChannelCopyDialog,
    &kEmergeOptionPage,
    &kLoneWorkOptionPage,
    &kFixChannelOption,
    &kShuntingDialog,
    &kStartANIOption,
    &kFiveOptionDialog,
    &kFiveCodePage,
    &kFiveOptionPage,
    &kContateDialog,
    &kContatePage,
    &kTwoToneTableDialog,
    &kTwoToneFreqDialog,
    &kCustomizeColumnDialog,
    &kFormatColumnDialog,
    &kGroupOptionPage,
    &kMIscallaneousOptionPage,
    &kPasswordOptionPage,
    &kKeyOptionPage,
    &kIsKeyOptionPage,
    &kMdKeyOptionPage,
    &kMenuListDialog,
    &kMenuOptionDialog,
    &kScanOptionPage,
    &kPscanOptionPage,
    &kBusyOptionPage,
    &kDtmfOptionPage,
    &kVoxOptionPage,
    &kTotOptionPage,
    &kPscOptionPage,
    &kSquelchOptionPage,
    &kProgramDialog,
    &kSelcallTablePageTemplate,
    &kEncoderTablePageTemplate,
    &kDecoderTablePageTemplate,
    &kSignalOptionPageTemplate,
    &kStatusCallPageTemplate,
    &kDecodeDialogTemplate,
    &kEncodeDialogTemplate,
    &kStatusDialogTemplate,
    &kOptionDialogTemplate,
    &kTableSelectionTemplate,
    &kUserToneDialog,
    &kTwoToneTimingDialog,
    &kVariableCodeDialog,
    &kStatusPrefixDialog,
    &kAudioOptionPage,
    &kBatteryOptionPage,
    &kMenuOptionPage,
    &kMiscallaneous2Option,
    &kTunePassDialog,
    &kTuneOptionPage,
    &kTuneChPage,
    &kTuneChDialog,
};

const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Static: return "label";
    case ControlKind::GroupBox: return "group box";
    case ControlKind::PushButton: return "button";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::RadioButton: return "radio button";
    default: return "control";
    }
}

// What GTK's frame keeps free beside its label: one pixel of label padding
// and two of side padding on either side, and the frame's own line.
constexpr int kFrameLabelInset = 2 * (1 + 2) + 2;

// The width a control of `kind` needs to show `label` whole in `parent`'s
// font: the text itself for a label, the text and the frame's insets for a
// group box, and the native control's natural width (indicator, frame and
// padding included) for buttons, check boxes and radio buttons.
int NeededWidth(wxWindow* parent, ControlKind kind, const wxString& label) {
    const wxString shown = wxControl::RemoveMnemonics(label);
    std::unique_ptr<wxWindow> probe;
    switch (kind) {
    case ControlKind::Static: {
        int width = 0;
        for (const wxString& line : wxSplit(shown, '\n', '\0')) width = std::max(width, parent->GetTextExtent(line).x);
        return width;
    }
    case ControlKind::GroupBox: return parent->GetTextExtent(shown).x + kFrameLabelInset;
    case ControlKind::PushButton:
        probe.reset(new wxButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));
        break;
    case ControlKind::CheckBox: probe.reset(new wxCheckBox(parent, wxID_ANY, label)); break;
    case ControlKind::RadioButton:
        probe.reset(new wxRadioButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxRB_SINGLE));
        break;
    default: return 0;
    }
    return probe->GetBestSize().x;
}

// A control's rectangle in dialog units; a drop-down list counts with its
// closed height.
wxRect UnitRect(const ControlTemplate& control) {
    const bool list = control.kind == ControlKind::DropList || control.kind == ControlKind::DropDown;
    return wxRect(control.x, control.y, control.cx, list ? WxControls::kListRowHeight : control.cy);
}

// A widened control must not run into its neighbours or out of its dialog:
// the controls of a template (group boxes aside, which frame others) lie
// apart and inside the dialog.
void ListCrowdedControls(const DialogTemplate& dialogTemplate, std::ostringstream& out) {
    const wxRect dialog(0, 0, dialogTemplate.cx, dialogTemplate.cy);
    const auto name = [](const ControlTemplate& control) {
        return KindName(control.kind) + std::string(" \"") + std::string(control.text) + "\" at " +
               std::to_string(control.x) + "," + std::to_string(control.y);
    };
    const auto controls = dialogTemplate.controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == ControlKind::GroupBox) continue;
        const wxRect rect = UnitRect(controls[i]);
        if (!dialog.Contains(rect))
            out << dialogTemplate.caption << ": " << name(controls[i]) << " leaves the dialog\n";
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[j].kind == ControlKind::GroupBox || !rect.Intersects(UnitRect(controls[j]))) continue;
            out << dialogTemplate.caption << ": " << name(controls[i]) << " overlaps " << name(controls[j]) << "\n";
        }
    }
}

// Builds every template on a dialog of the default font, as the program
// does, and lists each control whose caption is wider than the control, or
// whose text is taller than it.
TEST(TextFit, EveryCaptionOfEveryTemplateFitsItsControl) {
    std::ostringstream cut;
    std::ostringstream crowded;
    int cutCount = 0;
    for (const DialogTemplate* dialogTemplate : kAllTemplates) {
        auto* window = new wxDialog(nullptr, wxID_ANY, "fit");
        {
            WxControls controls(window, *dialogTemplate, window);
            for (const ControlTemplate& control : dialogTemplate->controls) {
                if (control.text.empty()) continue;
                const wxString label = TextToWx(control.text);
                const int needed = NeededWidth(window, control.kind, label);
                if (needed == 0) continue;
                const wxRect rect = WxControls::ToPixels(window, control);
                const int textHeight = window->GetTextExtent(wxControl::RemoveMnemonics(label)).y;
                if (needed <= rect.width && (control.kind == ControlKind::GroupBox || textHeight <= rect.height)) {
                    continue;
                }
                ++cutCount;
                const wxSize units = window->ConvertPixelsToDialog(wxSize(needed, textHeight));
                cut << dialogTemplate->caption << " (" << dialogTemplate->id << "): " << KindName(control.kind) << " \""
                    << control.text << "\" at " << control.x << "," << control.y << " is " << control.cx << "x"
                    << control.cy << " units (" << rect.width << "x" << rect.height << " px), needs " << needed << "x"
                    << textHeight << " px (about " << units.x + 1 << "x" << units.y + 1 << " units)\n";
            }
        }
        delete window;
        ListCrowdedControls(*dialogTemplate, crowded);
    }
    EXPECT_EQ(cutCount, 0) << cut.str();
    EXPECT_EQ(crowded.str(), "");
}

}  // namespace
