// Every text of the program shows whole at the desktop's default font: each
// caption of every dialog template fits its control, and each grid column
// fits its header and the longest value the column can show.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "RunningShell.h"
#include "app/wx/RdxCtrl.h"
#include "app/wx/ZorvexView.h"
#include "document/SubTones.h"
#include "editors/ChannelGrid.h"
#include "editors/FiveToneEditors.h"
#include "editors/MenuListDialog.h"
#include "editors/SelcallColumns.h"
#include "editors/SelcallDataSheet.h"
#include "editors/SelcallTableSheet.h"
#include "editors/TunerEditors.h"
#include "grid/HeadlessGrid.h"
#include "grid/RowLayout.h"
#include "grid/wx/GfxHeaderCtrl.h"
#include "grid/wx/WxGridControl.h"
#include "platform/NumText.h"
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
#include "support/wx/DialogWindowOf.h"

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

// ---- controls inside their frames and pages ----

// The room a dialog or page keeps free along its edges, in dialog units:
// no control touches the window's border.
constexpr int kEdgeMarginUnits = 3;

// A window for the messages: its class, its label and where it is, in
// dialog units of `container`.
std::string Describe(const wxWindow& container, const wxWindow& child) {
    const wxPoint units = container.ConvertPixelsToDialog(child.GetPosition());
    const wxSize size = container.ConvertPixelsToDialog(child.GetSize());
    std::ostringstream out;
    out << wxString(child.GetClassInfo()->GetClassName()) << " \"" << child.GetLabel() << "\" at " << units.x << ","
        << units.y << " (" << size.x << "x" << size.y << " units)";
    return out.str();
}

// The part of a group box that its controls may use: inside the frame's
// lines with a pixel between, and below its label.
wxRect FrameInside(const wxStaticBox& box) {
    const wxString label = wxControl::RemoveMnemonics(box.GetLabel());
    const int top = label.empty() ? 2 : box.GetTextExtent(label).y;
    wxRect inside = box.GetRect();
    inside.x += 2;
    inside.width -= 4;
    inside.y += top;
    inside.height -= top + 2;
    return inside;
}

// The part of a control that shows: a label's text where its alignment
// puts it, a check box or radio button as wide as its box and caption; any
// other control whole, a drop-down list with its natural height where the
// program centres it.
wxRect DrawnRect(wxWindow& container, const wxWindow& child) {
    wxRect rect = child.GetRect();
    int width = rect.width;
    if (dynamic_cast<const wxStaticText*>(&child)) {
        width = NeededWidth(&container, ControlKind::Static, child.GetLabel());
    } else if (dynamic_cast<const wxCheckBox*>(&child)) {
        width = NeededWidth(&container, ControlKind::CheckBox, child.GetLabel());
    } else if (dynamic_cast<const wxRadioButton*>(&child)) {
        width = NeededWidth(&container, ControlKind::RadioButton, child.GetLabel());
    }
    width = std::min(width, rect.width);
    const long style = child.GetWindowStyleFlag();
    if (dynamic_cast<const wxStaticText*>(&child) && (style & wxALIGN_RIGHT)) {
        rect.x += rect.width - width;
    } else if (dynamic_cast<const wxStaticText*>(&child) && (style & wxALIGN_CENTRE_HORIZONTAL)) {
        rect.x += (rect.width - width) / 2;
    }
    rect.width = width;
    return rect;
}

// Lists each shown control of `container` (a dialog's client area or a
// sheet's page, at its real size) that comes nearer its edges than the
// margin or leaves it, and each one that crosses the frame of a group box
// it overlaps. A control that covers the whole window from its corner (a
// grid page, the About picture) is the window's content and has no margin.
void ListMisplacedControls(const std::string& where, wxWindow& container, std::ostringstream& out) {
    const wxSize margin = container.ConvertDialogToPixels(wxSize(kEdgeMarginUnits, kEdgeMarginUnits));
    const wxRect room = wxRect(container.GetClientSize()).Deflate(margin.x, margin.y);
    std::vector<const wxWindow*> shown;
    std::vector<const wxStaticBox*> frames;
    for (const wxWindow* child : container.GetChildren()) {
        if (!child->IsShown()) continue;
        shown.push_back(child);
        if (const auto* box = dynamic_cast<const wxStaticBox*>(child)) frames.push_back(box);
    }
    for (const wxWindow* child : shown) {
        const wxRect drawn = DrawnRect(container, *child);
        const bool fills = drawn.GetTopLeft() == wxPoint(0, 0) && drawn.GetRight() >= room.GetRight() &&
                           drawn.GetBottom() >= room.GetBottom();
        if (!fills && !room.Contains(drawn)) {
            const wxSize size = container.ConvertPixelsToDialog(container.GetClientSize());
            out << where << ": " << Describe(container, *child) << " is not " << kEdgeMarginUnits
                << " units inside the edges of " << size.x << "x" << size.y << " units\n";
        }
        for (const wxStaticBox* frame : frames) {
            if (child == frame || !drawn.Intersects(frame->GetRect())) continue;
            if (FrameInside(*frame).Contains(drawn)) continue;
            // A frame inside a frame is the inner one's to hold.
            const auto* inner = dynamic_cast<const wxStaticBox*>(child);
            if (inner && FrameInside(*inner).Contains(frame->GetRect())) continue;
            out << where << ": " << Describe(container, *child) << " crosses the frame of "
                << Describe(container, *frame) << "\n";
        }
    }
}

// Lists each drop-down list of `container` with an entry too wide to show
// whole in the closed control, which shows whichever entry is chosen: the
// control's size for the entry's text (GTK's padding and arrow included)
// is wider than the control.
void ListCutListEntries(const std::string& where, wxWindow& container, std::ostringstream& out) {
    for (wxWindow* child : container.GetChildren()) {
        auto* list = dynamic_cast<wxChoice*>(child);
        if (!list || !list->IsShown() || list->IsEmpty()) continue;
        wxString widest;
        for (unsigned item = 0; item < list->GetCount(); ++item) {
            const wxString entry = list->GetString(item);
            if (list->GetTextExtent(entry).x > list->GetTextExtent(widest).x) widest = entry;
        }
        const int need = list->GetSizeFromTextSize(list->GetTextExtent(widest).x).x;
        if (need <= list->GetSize().x) continue;
        out << where << ": " << Describe(container, *list) << " shows \"" << widest << "\" cut (" << need
            << " px needed, " << list->GetSize().x << " px wide)\n";
    }
}

// ListCutListEntries for `window` and every window inside it (a sheet's
// pages, a dialog's controls).
void ListCutListEntriesWithin(const std::string& where, wxWindow& window, std::ostringstream& out) {
    ListCutListEntries(where, window, out);
    for (wxWindow* child : window.GetChildren()) {
        if (!child->GetChildren().empty()) ListCutListEntriesWithin(where, *child, out);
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
                // The built control where it has an id, else where the
                // builder puts it.
                wxRect rect = WxControls::ToPixels(window, control);
                if (wxWindow* built = control.id != kNoId ? controls.Window(control.id) : nullptr) {
                    rect.SetSize(built->GetSize());
                }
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

// Every template built at its own size, as a dialog opens: no control
// reaches out of its group box or to the dialog's border. Pages are walked
// again at the size their sheet gives them (TextFitSheets below).
TEST(TextFit, EveryControlOfEveryTemplateLiesInsideItsFrameAndDialog) {
    std::ostringstream misplaced;
    for (const DialogTemplate* dialogTemplate : kAllTemplates) {
        auto* window = new wxDialog(nullptr, wxID_ANY, "fit");
        window->SetClientSize(window->ConvertDialogToPixels(wxSize(dialogTemplate->cx, dialogTemplate->cy)));
        {
            WxControls controls(window, *dialogTemplate, window);
            const std::string where =
                std::string(dialogTemplate->caption) + " (" + std::to_string(dialogTemplate->id) + ")";
            ListMisplacedControls(where, *window, misplaced);
        }
        delete window;
    }
    EXPECT_EQ(misplaced.str(), "");
}

// ---- grid columns ----

// The widest character of `characters` in `window`'s font, `count` times:
// the widest text an edit of that many such characters can hold.
std::string WidestText(const wxWindow& window, std::string_view characters, int count) {
    char widest = characters.front();
    for (char c : characters) {
        if (window.GetTextExtent(wxString(c)).x > window.GetTextExtent(wxString(widest)).x) widest = c;
    }
    return std::string(static_cast<size_t>(count), widest);
}

constexpr std::string_view kSelcallCharacters = "0123456789ABCDE";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Fills every table with the longest values its editors' lists and edits
// can give, spread over the rows so that each list value shows somewhere.
void FillLongestValues(CZorvexDoc& doc, const wxWindow& window) {
    const std::string code = WidestText(window, kSelcallCharacters, 7);
    const std::string alias = WidestText(window, kCapitals, 8);
    for (size_t r = 0; r < doc.m_aChannels.size(); ++r) {
        CChData& channel = doc.m_aChannels[r];
        channel.m_strName = alias;
        channel.m_strRxFreq = channel.m_strTxFreq = "336.99375";
        const auto& tones = SubToneList();
        channel.m_strRxTone = channel.m_strTxTone = std::string(tones[r % tones.size()]);
        channel.m_strRxInvert = channel.m_strTxInvert = "Invert";
        channel.m_strScan = r % 2 ? "Yes" : "No";
        channel.m_strSelcallTable = r % 2 ? "Off" : "26";
        channel.m_strBand = r % 2 ? "Narrow" : "Wide";
        const char* const powers[] = {"Low", "Mid", "High"};
        channel.m_strPower = powers[r % 3];
        channel.m_bMonitor = channel.m_bScramble = static_cast<BOOL>(r % 2);
    }
    // Every channel in group 10: labels up to "10-255".
    doc.m_bGroupEnable = 1;
    doc.m_nGroup1Size = doc.m_nGroup2Size = doc.m_nGroup3Size = doc.m_nGroup4Size = doc.m_nGroup5Size = 0;
    doc.m_nGroup6Size = doc.m_nGroup7Size = doc.m_nGroup8Size = doc.m_nGroup9Size = doc.m_nGroup10Size = 0;
    for (size_t r = 0; r < doc.m_aFiveTones.size(); ++r) {
        CFiveToneData& five = doc.m_aFiveTones[r];
        const int type = static_cast<int>(r % CallTypeNames().size());
        five.m_nCall1Type = five.m_nCall2Type = five.m_nCall3Type = five.m_nCall4Type = five.m_nPttAniType = type;
        const int call = r % 2 ? 0 : 60;  // "Off", "60"
        five.m_nCall1 = five.m_nCall2 = five.m_nCall3 = five.m_nCall4 = five.m_nPttAni = five.m_nPtt = call;
        five.m_nOptionTable = static_cast<int>(r % 5);
        five.m_bRxStatusCall = static_cast<int>(r % 2);
    }
    for (size_t r = 0; r < doc.m_aSignalEncodes.size(); ++r) {
        doc.m_aSignalEncodes[r].m_strNumber = code;
        doc.m_aSignalEncodes[r].m_strAlias = alias;
        doc.m_aSignalEncodes[r].m_bContactList = static_cast<BOOL>(r % 2);
    }
    for (size_t r = 0; r < doc.m_aSignalDecodes.size(); ++r) {
        doc.m_aSignalDecodes[r].m_strNumber = code;
        doc.m_aSignalDecodes[r].m_strAlias = alias;
        doc.m_aSignalDecodes[r].m_nDecodeType = static_cast<int>(r % DecodeTypeNames().size());
        doc.m_aSignalDecodes[r].m_nAlertType = static_cast<int>(r % 2);
    }
    // One list index for every list of a row: 0, the longest standard
    // ("ZVEI-S"), the longest tone length ("1200", "2000") and the last
    // millisecond entry (254 x 50).
    const int indexes[] = {0, 4, 13, 15, 254};
    for (size_t r = 0; r < doc.m_aSignalOptions.size(); ++r) {
        CSignalOptionData& o = doc.m_aSignalOptions[r];
        const int i = indexes[r];
        o.m_nLeadInDelay = o.m_nLeadOutDelay = o.m_nTranspondDelay = i;
        o.m_nLeadToneNumber = std::min(i, 14);
        o.m_nRepeatTone = o.m_nGroupTone = std::min(i, 15);
        o.m_nCallAlerts = o.m_nResetCode = o.m_nAckCallCode = std::min(i, 60);
        o.m_nAutoResetTime = o.m_nGenerationPeriod = o.m_nPausePeriod = o.m_nRepeaterAccessCode = i;
        o.m_nFirstToneLength = o.m_nToneLength = std::min(i, 15);
        o.m_nStandard = std::min(i, 8);
        const int flag = static_cast<int>(r % 2);
        o.m_bOpenCall = o.m_bAck = o.m_bWhoseCalling = o.m_bCallerIdAni = o.m_bAutoCall = flag;
        o.m_bCallerIdAfterTx = o.m_bLeadToneGap = o.m_bLcdLampWhenCalled = o.m_bPttAniPre = o.m_bPttAniPost = flag;
    }
    for (CSignalStatusData& status : doc.m_aSignalStatuses) {
        status.m_strNumber = WidestText(window, kDigits, 2);
        status.m_strAlias = alias.substr(0, 6);
    }
    for (size_t r = 0; r < doc.m_aMenuItems.size(); ++r) {
        doc.m_aMenuItems[r].m_strAlias = alias;
        doc.m_aMenuItems[r].m_bEnable = static_cast<BOOL>(r % 2);
    }
    for (size_t r = 0; r < doc.m_aTwoTones.size(); ++r) {
        doc.m_aTwoTones[r].m_strTone1 = doc.m_aTwoTones[r].m_strTone2 = WidestText(window, kDigits, kTwoToneMaxChars);
        doc.m_aTwoTones[r].m_strSubTone = r % 2 ? "Yes" : "No";
    }
    for (CTuneChData& tune : doc.m_aTuneChannels) {
        tune.m_nBandStart = tune.m_nBandEnd = 999;
        tune.m_nToneMod = tune.m_nAudioMod = tune.m_nCtc1 = tune.m_nCtc2 = tune.m_nCtc3 = tune.m_nCtc4 = 31;
        tune.m_nCtc5 = tune.m_nDcs = 31;
        tune.m_nRxBpf = tune.m_nHighPower = tune.m_nMidPower = tune.m_nLowPower = tune.m_nAuxLevel = 255;
        tune.m_bRxPllPort = 0;  // "Off"
    }
}

// Lists each column of `grid` whose header or some cell text is wider than
// the room the grid gives it (the header's and the cells' own margins).
void ListNarrowColumns(const char* gridName, CGfxListCtrl& grid, std::ostringstream& out, int& count) {
    const GridModel& model = grid.GetModel();
    wxClientDC dc(&grid);
    const auto columnAt = [&model](int x) {
        int left = model.GetItemRect(0).left;
        for (int p = 0; p < model.GetColumnCount(); ++p) {
            left += model.GetColumn(p).width;
            if (x < left) return p;
        }
        return model.GetColumnCount() - 1;
    };
    std::vector<std::string> widest(static_cast<size_t>(model.GetColumnCount()));
    std::vector<int> widestNeed(widest.size(), 0);
    for (int row = 0; row < model.GetItemCount(); ++row) {
        const RowLayout layout = LayoutRow(model, row, grid.GetId(), RowColours{}, -1000000, 1000000);
        for (const RowPiece& piece : layout.pieces) {
            if (piece.kind != RowPiece::Kind::Text) continue;
            wxFont font = piece.recordFont ? *piece.recordFont : grid.GetFont();
            if (piece.font == CellFont::Bold) font.MakeBold();
            dc.SetFont(font);
            const int need = dc.GetTextExtent(TextToWx(piece.text)).x - piece.rect.Width();
            const size_t p = static_cast<size_t>(columnAt(piece.rect.left));
            if (need > widestNeed[p]) {
                widestNeed[p] = need;
                widest[p] = piece.text;
            }
        }
    }
    dc.SetFont(grid.GetFont());
    for (int p = 0; p < model.GetColumnCount(); ++p) {
        const GridColumn& column = model.GetColumn(p);
        const int headerNeed = dc.GetTextExtent(TextToWx(column.text)).x - grid.GetHeaderCtrl()->TextRoom(p);
        const size_t i = static_cast<size_t>(p);
        if (headerNeed <= 0 && widestNeed[i] <= 0) continue;
        ++count;
        out << gridName << ": column \"" << column.text << "\" (" << column.width << " px)";
        if (headerNeed > 0) out << " cuts its header by " << headerNeed << " px";
        if (widestNeed[i] > 0) out << " cuts \"" << widest[i] << "\" by " << widestNeed[i] << " px";
        out << "\n";
    }
}

// Lists `grid` when its columns are wider than the room it shows them in
// (its client area), so that a horizontal scroll bar is needed. Only a
// table wider than the screen (the selcall and signal option tables)
// scrolls sideways. The tests run with the program's classic scroll bars
// (GTK_OVERLAY_SCROLLING=0, tests/run-test.sh): a vertical bar on screen
// takes its width from that room, as it does in the program; GTK's overlay
// bars would lie over the rows and take none.
void ListOverflowingGrid(const std::string& gridName, const CGfxListCtrl& grid, std::ostringstream& out) {
    const int room = grid.GetClientSize().x;
    const int bar = grid.GetModel().ScrollBars().vertShown ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &grid) : 0;
    EXPECT_EQ(room, grid.GetSize().x - grid.GetWindowBorderSize().x - bar)
        << gridName << ": the vertical scroll bar (" << bar << " px) beside the rows";
    const int total = grid.GetModel().TotalColumnWidth();
    if (total <= room || total > wxGetDisplaySize().x) return;
    out << gridName << ": the columns take " << total << " px, the grid shows " << room << " px\n";
}

using TextFitGrids = gui_test::RunningShellTest;

// Opens every table grid of the program on a document that holds the
// longest values, and measures each column's header and cells.
TEST_F(TextFitGrids, EveryColumnShowsItsHeaderAndLongestValueWhole) {
    FillLongestValues(Doc(), *shell->MainFrame());
    Doc().m_bTunerUnlocked = 1;
    std::ostringstream narrow;
    std::ostringstream overflowing;
    int count = 0;
    const auto check = [&](const char* name, DialogDriver& d, int id) {
        auto* grid = dynamic_cast<WxGridControl*>(gui_test::DialogWindowOf(d, id));
        ASSERT_NE(grid, nullptr) << name;
        ListNarrowColumns(name, *grid, narrow, count);
        ListOverflowingGrid(name, *grid, overflowing);
    };
    const auto command = [this](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(event);
    };

    shell->View()->ChannelList().Refresh();
    ListNarrowColumns("Channels", shell->View()->ChannelList(), narrow, count);

    const std::pair<const char*, int> selcallPages[] = {{"Selcall Table", kIdFiveToneGrid},
                                                        {"Encoder Table", kIdEncodeGrid},
                                                        {"Decoder Table", kIdDecodeGrid},
                                                        {"Signal Option Table", kIdOptionGrid},
                                                        {"Status Call", kIdStatusGrid}};
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        for (size_t tab = 0; tab < std::size(selcallPages); ++tab) {
            ASSERT_TRUE(d.SelectTab(static_cast<int>(tab)));
            check(selcallPages[tab].first, d, selcallPages[tab].second);
            const std::string name = "textfit-selcall-" + std::to_string(tab + 1);
            EXPECT_GT(gui_test::Capture(window, name.c_str()), 3u);
        }
        d.Cancel();
    });
    command(ID_SELCALL_DATA);
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        check("Menu Options", d, kMenuListGridId);
        EXPECT_GT(gui_test::Capture(window, "textfit-menu-options"), 3u);
        d.Cancel();
    });
    command(ID_MENU_OPTIONS);
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog&) {
        ASSERT_TRUE(d.SelectTab(1));
        check("Channel Tune", d, kTuneGridId);
        d.Cancel();
    });
    command(ID_TUNER_EDIT);
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        check("2TONE", d, kTwoToneGridId);
        EXPECT_GT(gui_test::Capture(window, "textfit-2tone"), 3u);
        d.Cancel();
    });
    CTowToneDialog twoTones(Doc());
    twoTones.DoModal();

    EXPECT_EQ(count, 0) << narrow.str();
    EXPECT_EQ(overflowing.str(), "");
}

// The notebook of a running property sheet.
wxNotebook* SheetBook(wxDialog& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* book = dynamic_cast<wxNotebook*>(child)) return book;
    }
    return nullptr;
}

// Opens property sheets of the program and turns each of their pages: at
// the size the sheet really gives the page, no control reaches out of its
// group box or to the page's border, and every grid shows its columns
// without a horizontal scroll bar. Each suite opens a few sheets, so that
// each runs as a test of its own.
class TextFitSheets : public gui_test::RunningShellTest {
protected:
    // Opens the sheet `open` shows and walks its pages; how many it had.
    int WalkSheet(const std::string& sheetName, const std::function<void()>& open) {
        int pages = 0;
        shell->DialogHost().Expect([&, sheetName](DialogDriver& d, wxDialog& window) {
            wxNotebook* book = SheetBook(window);
            ASSERT_NE(book, nullptr) << sheetName;
            for (size_t page = 0; page < book->GetPageCount(); ++page) {
                ASSERT_TRUE(d.SelectTab(static_cast<int>(page))) << sheetName;
                // The picture waits until the page is laid out and painted.
                std::string picture = "textfit-sheet-" + sheetName + "-" + std::to_string(page + 1);
                std::replace(picture.begin(), picture.end(), ' ', '-');
                EXPECT_GT(gui_test::Capture(window, picture.c_str()), 3u);
                wxWindow& panel = *book->GetPage(page);
                const std::string where = sheetName + " / " + book->GetPageText(page).ToStdString();
                ListMisplacedControls(where, panel, m_misplaced);
                ListCutListEntries(where, panel, m_misplaced);
                for (const wxWindow* child : panel.GetChildren()) {
                    if (const auto* grid = dynamic_cast<const WxGridControl*>(child)) {
                        ListOverflowingGrid(where, *grid, m_misplaced);
                    }
                }
                ++pages;
            }
            d.Cancel();
        });
        open();
        return pages;
    }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(event);
    }
    std::string Misplaced() const { return m_misplaced.str(); }

private:
    std::ostringstream m_misplaced;
};

// "Radio Options" with each of its three key pages (six, seven and eight
// keys).
using TextFitRadioOptionsSheet = TextFitSheets;
TEST_F(TextFitRadioOptionsSheet, EveryPageHoldsItsControlsAtTheSizeItsSheetGivesIt) {
    for (const uint32_t model : {11u, 12u, 21u}) {
        Doc().m_nModel = model;
        EXPECT_EQ(17, WalkSheet("Radio Options " + std::to_string(model), [&] { Command(ID_RADIO_OPTIONS); }))
            << model;
    }
    EXPECT_EQ(Misplaced(), "");
}

TEST_F(TextFitSheets, EveryPageHoldsItsControlsAtTheSizeItsSheetGivesIt) {
    int pages = WalkSheet("Channel", [&] { EditChannel(Doc(), 0); });
    pages += WalkSheet("Selcall Table", [&] { EditFiveToneRow(Doc(), 0); });
    pages += WalkSheet("Selcall Data", [&] { Command(ID_SELCALL_DATA); });
    Doc().m_bTunerUnlocked = 1;
    pages += WalkSheet("Tune", [&] { Command(ID_TUNER_EDIT); });
    EXPECT_GE(pages, 2 + 1 + 5 + 2);
    EXPECT_EQ(Misplaced(), "");
}

// The page a cut caption was seen on, in the real "Radio Options" sheet: every
// check box shows its caption whole, "Power Up Channel :" beside its list.
TEST_F(TextFitGrids, MiscellaneousPageShowsItsCheckBoxesWhole) {
    size_t colours = 0;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        wxNotebook* book = nullptr;
        for (wxWindow* child : window.GetChildren()) {
            if (auto* found = dynamic_cast<wxNotebook*>(child)) book = found;
        }
        ASSERT_NE(book, nullptr);
        for (size_t page = 0; page < book->GetPageCount(); ++page) {
            if (book->GetPageText(page) == "Miscellaneous") book->SetSelection(page);
        }
        ASSERT_TRUE(gui_test::WaitPainted(window));  // the page in front, laid out
        ASSERT_EQ(d.Dialog().Template().id, kMIscallaneousOptionPage.id);
        for (const ControlTemplate& control : kMIscallaneousOptionPage.controls) {
            if (control.kind != ControlKind::CheckBox) continue;
            wxWindow* check = gui_test::DialogWindowOf(d, control.id);
            ASSERT_NE(check, nullptr);
            EXPECT_LE(NeededWidth(check->GetParent(), ControlKind::CheckBox, check->GetLabel()), check->GetSize().x)
                << control.text;
        }
        wxWindow* check = gui_test::DialogWindowOf(d, kIdMiscPowerUpChannel);
        wxWindow* list = gui_test::DialogWindowOf(d, kIdMiscPowerUpChannelList);
        ASSERT_NE(list, nullptr);
        EXPECT_LE(check->GetRect().GetRight(), list->GetRect().GetLeft());
        colours = gui_test::Capture(window, "textfit-radio-options-miscellaneous");
        d.Cancel();
    });
    wxCommandEvent event(wxEVT_MENU, ID_RADIO_OPTIONS);
    shell->MainFrame()->GetEventHandler()->ProcessEvent(event);
    EXPECT_GT(colours, 3u);
}

}  // namespace

namespace {

template <class Grid>
std::unique_ptr<TableGrid> MakeTableGrid() {
    return std::make_unique<Grid>();
}

}  // namespace

// Every dialog the program opens, from its commands and from the row
// editors of its table grids (each opened with its grid's first row), shows
// the widest entry of each of its drop-down lists whole.
using TextFitDialogLists = TextFitSheets;
TEST_F(TextFitDialogLists, EveryListOfEveryDialogShowsItsWidestEntryWhole) {
    std::ostringstream cut;
    std::vector<std::string> opened;
    const auto expectDialog = [&](const std::string& name) {
        shell->DialogHost().Expect([&, name](DialogDriver& d, wxDialog& window) {
            EXPECT_TRUE(gui_test::WaitPainted(window)) << name;  // shown and laid out
            ListCutListEntriesWithin(name, window, cut);
            opened.push_back(name);
            d.Cancel();
        });
    };
    const auto command = [this](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(event);
    };

    const std::pair<const char*, int> commands[] = {
        {"Rx Auto Edit", ID_RX_AUTO_EDIT},        {"Tx Auto Edit", ID_TX_AUTO_EDIT},
        {"Select copy", ID_SELECT_COPY},          {"User Tone", ID_USER_TONE_TABLE},
        {"2-Tone Timing", ID_TWO_TONE_TIMING},    {"Variable Code", ID_VARIABLE_SELCALL_CODE},
        {"Status Prefix", ID_STATUS_CALL_PREFIX}, {"Program", ID_PROGRAMMING},
    };
    for (const auto& [name, id] : commands) {
        expectDialog(name);
        command(id);
    }

    const std::pair<const char*, std::function<std::unique_ptr<TableGrid>()>> grids[] = {
        {"Channel", &MakeTableGrid<ChannelGrid>},
        {"Selcall Table row", &MakeTableGrid<CRdxFiveToneCtrl>},
        {"Encoder row", &MakeTableGrid<CRdxSignalEncodeCtrl>},
        {"Decoder row", &MakeTableGrid<CRdxSignalDecodeCtrl>},
        {"Signal Option row", &MakeTableGrid<CRdxSignalOptionCtrl>},
        {"Status row", &MakeTableGrid<CRdxStatusCtrl>},
        {"Menu item", &MakeTableGrid<CRdxMenuListCtrl>},
        {"Tune row", &MakeTableGrid<CRdxTuneCtrl>},
        {"Two-tone row", &MakeTableGrid<CRdx2ToneCtrl>},
    };
    for (const auto& [name, make] : grids) {
        HeadlessGrid grid;
        grid.SetRows(1);
        std::unique_ptr<TableGrid> table = make();
        table->m_pDoc = &Doc();
        table->Attach(grid);
        expectDialog(name);
        EXPECT_TRUE(grid.UserDoubleClickRow(0)) << name;
    }

    EXPECT_EQ(opened.size(), std::size(commands) + std::size(grids));
    EXPECT_EQ(cut.str(), "");
}
