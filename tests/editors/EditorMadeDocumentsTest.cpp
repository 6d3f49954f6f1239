// Documents made only through the editors, from a new document, are held by
// the radio as the editors show them: the check before a Write or a Verify
// (FindHeldValueChanges) lists nothing for any of them. Two ways in: random
// user actions on the controls of every editor, session after session, and
// a table of each field's edge values and each list's entries, typed or
// chosen in its editor and OK'd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document/DataFile.h"
#include "document/HeldValueCheck.h"
#include "document/ModelTable.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/ChannelRangeTools.h"
#include "editors/FiveToneEditors.h"
#include "editors/KeyPicture.h"
#include "editors/MenuListDialog.h"
#include "editors/RadioOptions.h"
#include "editors/SelcallDataSheet.h"
#include "editors/SignallingDialogs.h"
#include "editors/TunerEditors.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"
#include "platform/DialogText.h"
#include "platform/NumText.h"
#include "platform/PropertySheet.h"
#include "resources/ChannelTemplates.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/GroupPageTemplates.h"
#include "resources/MenuEditorTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "resources/SelcallTemplates.h"
#include "resources/SignallingTemplates.h"
#include "resources/TuneTemplates.h"

#include "OptionPageSheet.h"

namespace editor_made {
namespace {

using namespace zorvex;
using Script = ScriptedDialogs::Script;

// ---- The document and the check ---------------------------------------------------

// A new document as the program starts one with a fresh profile: the
// edition's model, its defaults, and the tuner editor unlocked with the
// default code (typed into "Tuner Pass", as the user does).
void StartNewDocument(CZorvexDoc& doc) {
    doc.OnNewDocument();
    doc.m_nModel = kEditionModel;
    doc.UpdateModel();
    doc.ApplyModel();
    ScriptedDialogs dialogs;
    dialogs.Expect([](DialogDriver& d) {
        d.Type(kTunePassEditId, kDefaultTunerCode);
        d.Ok();
    });
    RunTunerPass(doc, nullptr);
}

// What the check before a Write or a Verify lists for `doc`, one line each.
std::vector<std::string> HeldValueLines(CZorvexDoc& doc) {
    doc.BuildRadioImage();
    std::vector<std::string> lines;
    for (const HeldValueChange& change : FindHeldValueChanges(doc)) lines.push_back(DescribeHeldValueChange(change));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

// ---- The editors, opened as their commands open them ---------------------------

// Opens an editor on `doc`; its first dialog or sheet runs `script`.
using Opener = std::function<void(CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script)>;

template <void (*Run)(CZorvexDoc&)>
Opener Command() {
    return [](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        dialogs.Expect(std::move(script));
        Run(doc);
    };
}

// A dialog the view keeps and runs (the range tools): the views are
// refreshed after its OK.
template <class Dialog>
Opener RangeTool() {
    return [](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        dialogs.Expect(std::move(script));
        Dialog dialog(&doc);
        if (dialog.DoModal() == IDOK) doc.UpdateAllViews(nullptr);
    };
}

Opener ChannelSheet(int row) {
    return [row](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        dialogs.Expect(std::move(script));
        EditChannel(doc, row);
    };
}

// A command without a dialog.
template <void (*Run)(CZorvexDoc&)>
Opener PlainCommand() {
    return [](CZorvexDoc& doc, ScriptedDialogs&, Script) { Run(doc); };
}

void OnRadioOptionsCommand(CZorvexDoc& doc) { OnRadioOptions(doc); }

// ---- Random user actions ----------------------------------------------------------

// The printable characters that edit `control` takes as typed (its rule,
// FilterUserText): what the user can put into it.
std::string TypableCharacters(const ControlTemplate& control) {
    std::string characters;
    for (char c = ' '; c <= '~'; ++c) {
        if (FilterUserText(std::string(1, c), control.flags, -1) == std::string(1, c)) characters.push_back(c);
    }
    return characters;
}

// Acts as a user who tries anything on the controls of an editor: for each
// enabled control of the page in front, now and then, a click, a list
// entry, a slider position, a typed text of the characters the edit takes
// (edge values among them: nothing, full length, blanks, numbers near the
// band and the tone ranges), a row of a grid opened in its row editor (whose
// session is played the same way) or reset with Delete; then OK, or Cancel
// when OK is refused or the user changes his mind. Every action is logged.
class EditorMonkey {
public:
    EditorMonkey(std::mt19937& rng, const CZorvexDoc& doc, ScriptedDialogs& dialogs, const ScriptedMessageBoxes& boxes)
        : m_rng(rng), m_doc(doc), m_dialogs(dialogs), m_boxes(boxes) {}

    // The script of one session in a dialog or sheet; row editors opened
    // from its grids get sessions of their own, down to `depth` 1.
    Script Session(int depth = 0) {
        return [this, depth](DialogDriver& d) { Play(d, depth); };
    }

    const std::string& Log() const { return m_log; }
    int Stored() const { return m_stored; }
    int Refused() const { return m_refused; }

private:
    int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) < p; }
    void Note(const std::string& what) { m_log += what + "; "; }

    void Play(DialogDriver& d, int depth) {
        Note("[" + (d.Sheet() ? d.Sheet()->GetTitle() : d.Controls().GetCaption()) + "]");
        if (CPropertySheet* sheet = d.Sheet()) {
            const int visits = 1 + Below(std::min(4, sheet->GetPageCount()));
            for (int i = 0; i < visits; ++i) {
                const int tab = Below(sheet->GetPageCount());
                if (!d.SelectTab(tab)) {
                    Note("tab refused, Cancel");
                    ++m_refused;
                    d.Cancel();
                    return;
                }
                Note("tab " + std::string(d.Dialog().Template().caption));
                ActOnPage(d, depth);
            }
        } else {
            ActOnPage(d, depth);
        }
        if (Chance(0.1)) {
            Note("Cancel");
            d.Cancel();
            return;
        }
        const size_t before = m_boxes.Texts().size();
        d.Ok();
        const std::vector<std::string> texts = m_boxes.Texts();
        if (texts.size() > before) {
            Note("OK refused (" + texts.back() + "), Cancel");
            ++m_refused;
            d.Cancel();
        } else {
            Note("OK");
            ++m_stored;
        }
    }

    void ActOnPage(DialogDriver& d, int depth) {
        const std::span<const ControlTemplate> controls = d.Dialog().Template().controls;
        std::vector<size_t> order(controls.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), m_rng);
        const double touch = std::vector<double>{0.1, 0.25, 0.5, 1.0}[static_cast<size_t>(Below(4))];
        for (size_t i : order) {
            const ControlTemplate& control = controls[i];
            if (control.id == kNoId || control.id == IDOK || control.id == IDCANCEL) continue;
            const DialogControls& state = d.Controls();
            if (!state.Has(control.id) || !state.IsEnabled(control.id) || !state.IsVisible(control.id)) continue;
            if (Chance(touch)) ActOn(d, control, depth);
        }
    }

    void ActOn(DialogDriver& d, const ControlTemplate& control, int depth) {
        DialogControls& controls = d.Controls();
        const int id = control.id;
        const std::string name = std::to_string(id);
        switch (control.kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::PushButton:
            Note("click " + name);
            d.Click(id);
            break;
        case ControlKind::DropList:
        case ControlKind::ListBox:
            if (controls.GetCount(id) > 0) {
                const int index = Below(controls.GetCount(id));
                Note("choose " + name + " #" + std::to_string(index) + " \"" + controls.GetItemText(id, index) + "\"");
                d.Choose(id, index);
            }
            break;
        case ControlKind::DropDown:
            if (controls.GetCount(id) > 0 && Chance(0.6)) {
                const int index = Below(controls.GetCount(id));
                Note("choose " + name + " #" + std::to_string(index) + " \"" + controls.GetItemText(id, index) + "\"");
                d.Choose(id, index);
            } else {
                const std::string text = TextFor(controls, control);
                Note("type " + name + " \"" + text + "\"");
                d.Type(id, text);
            }
            break;
        case ControlKind::Edit: {
            const std::string text = TextFor(controls, control);
            Note("type " + name + " \"" + text + "\"");
            d.Type(id, text);
            break;
        }
        case ControlKind::Slider: {
            const int low = controls.GetRangeLow(id);
            const int pos = low + Below(controls.GetRangeHigh(id) - low + 1);
            Note("slide " + name + " " + std::to_string(pos));
            d.Slide(id, pos);
            break;
        }
        case ControlKind::Custom:
            if (auto* grid = dynamic_cast<HeadlessGrid*>(controls.Custom(id)); grid && grid->GetItemCount() > 0) {
                const int row = Below(grid->GetItemCount());
                if (depth == 0 && Chance(0.8)) {
                    Note("double-click row " + std::to_string(row + 1));
                    m_dialogs.Expect(Session(depth + 1));
                    grid->UserDoubleClickRow(row);
                } else {
                    Note("Delete on row " + std::to_string(row + 1));
                    grid->UserClickRow(row);
                    grid->UserPressDelete();
                }
            }
            break;
        default: break;
        }
    }

    // A text to type into edit (or drop-down) `control`.
    std::string TextFor(const DialogControls& controls, const ControlTemplate& control) {
        const std::string characters = TypableCharacters(control);
        const int limit = controls.GetLimit(control.id) > 0 ? controls.GetLimit(control.id) : 12;
        const bool digits = characters.find('0') != std::string::npos;
        const bool numeric = control.Has(kFrequencyText) || control.Has(kDigitsOnly) || control.flags == 0;
        auto randomText = [&](int length) {
            std::string text;
            for (int i = 0; i < length; ++i)
                text.push_back(characters[static_cast<size_t>(Below(static_cast<int>(characters.size())))]);
            return text;
        };
        const int kind = Below(numeric && digits ? 12 : 7);
        switch (kind) {
        case 0: return "";
        case 1: return randomText(limit);
        case 2:
            if (characters.find(' ') != std::string::npos)
                return std::string(static_cast<size_t>(1 + Below(limit)), ' ');
            return randomText(1);
        case 3:
            if (characters.find(' ') != std::string::npos) {
                const std::string word = randomText(1 + Below(std::max(1, limit - 2)));
                return Chance(0.5) ? " " + word : word + " ";
            }
            return randomText(1 + Below(limit));
        case 4: {  // the text as it stands, one character changed, added or taken out
            std::string text = controls.GetText(control.id);
            const size_t at = static_cast<size_t>(Below(static_cast<int>(text.size()) + 1));
            const std::string c = randomText(1);
            switch (Below(3)) {
            case 0:
                if (at < text.size()) text.replace(at, 1, c);
                break;
            case 1: text.insert(at, c); break;
            default:
                if (at < text.size()) text.erase(at, 1);
                break;
            }
            return FilterUserText(text, control.flags, limit);
        }
        case 5:
        case 6: return randomText(1 + Below(limit));
        default: return NumberText(control.Has(kFrequencyText), limit);
        }
    }

    // A number as a user types one: a frequency in or near the band, on a
    // raster or not (mostly, into an edit long enough for one); a tone or a
    // time in whole units or with decimals; an edge of a byte.
    std::string NumberText(bool decimals, int limit) {
        char text[32];
        if (decimals && Chance(limit >= 9 ? 0.8 : 0.1)) {
            const int low = static_cast<int>(m_doc.m_dBandLow) - 1;
            const int megahertz = low + Below(static_cast<int>(m_doc.m_dBandHigh) + 2 - low);
            const int hertz = Chance(0.45) ? 5000 * Below(200) : Chance(0.8) ? 6250 * Below(160) : Below(1000000);
            std::snprintf(text, sizeof text, "%d.%06d", megahertz, hertz);
            std::string typed = text;
            typed.resize(typed.size() - static_cast<size_t>(Below(6)));
            return typed;
        }
        const int edges[] = {0, 1, 2, 3, 15, 16, 59, 60, 99, 100, 250, 251, 253, 254, 255, 256, 999, 2999, 3000, 3001};
        const int whole = Chance(0.3) ? edges[Below(static_cast<int>(std::size(edges)))]
                                      : Below(std::vector<int>{10, 100, 1000, 4000}[static_cast<size_t>(Below(4))]);
        if (!decimals || Chance(0.5)) return std::to_string(whole);
        std::snprintf(text, sizeof text, "%d.%d", whole, Below(Chance(0.5) ? 10 : 100));
        return text;
    }

    std::mt19937& m_rng;
    const CZorvexDoc& m_doc;
    ScriptedDialogs& m_dialogs;
    const ScriptedMessageBoxes& m_boxes;
    std::string m_log;
    int m_stored = 0;
    int m_refused = 0;
};

struct RandomEditor {
    const char* name;
    std::function<Opener(std::mt19937&)> opener;  // the opener, its channel chosen at random
};

// Every editor the user can open on a document of the edition's model.
std::vector<RandomEditor> RandomEditors() {
    auto fixed = [](Opener open) { return [open](std::mt19937&) { return open; }; };
    return {
        {"Radio Options", fixed(Command<&OnRadioOptionsCommand>())},
        {"Radio Options", fixed(Command<&OnRadioOptionsCommand>())},
        {"channel sheet",
         [](std::mt19937& rng) {
             // Mostly the first channels, so that their values build up.
             const int row = std::uniform_int_distribution<int>(0, 3)(rng) != 0
                                 ? std::uniform_int_distribution<int>(0, 7)(rng)
                                 : std::uniform_int_distribution<int>(0, CZorvexDoc::kChannelCount - 1)(rng);
             return ChannelSheet(row);
         }},
        {"channel sheet",
         [](std::mt19937& rng) { return ChannelSheet(std::uniform_int_distribution<int>(0, 7)(rng)); }},
        {"Rx Auto Edit", fixed(RangeTool<CAutoEditDialog>())},
        {"Tx Auto Edit", fixed(RangeTool<CTxAutoEditDialog>())},
        {"Channel copy", fixed(RangeTool<CChannelcopyOption>())},
        {"Rx -> Tx", fixed(PlainCommand<&RxToTxCommand>())},
        {"Tx -> Rx", fixed(PlainCommand<&TxToRxCommand>())},
        {"Selcall Data", fixed(Command<&RunSelcallDataSheet>())},
        {"Selcall Data", fixed(Command<&RunSelcallDataSheet>())},
        {"User Tone Table", fixed(Command<&RunUserToneTable>())},
        {"Two Tone Timing", fixed(Command<&RunTwoToneTiming>())},
        {"Variable Selcall Code", fixed(Command<&RunVariableSelcallCode>())},
        {"Status Call Prefix", fixed(Command<&RunStatusCallPrefix>())},
        {"Menu Options", fixed(Command<&RunMenuOptions>())},
        {"Five tone option", fixed(Command<&RunFiveToneOption>())},
        {"Tuner Edit", fixed(Command<&RunTunerEdit>())},
    };
}

class EditorMadeDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterHeadlessGrid();
        RegisterHeadlessKeyPicture();
    }
};

// Random sessions in random editors, from a new document: after each, the
// radio would hold every value as the editors show it.
TEST_F(EditorMadeDocuments, RandomEditorSessionsNeverMeetTheHeldValueCheck) {
    constexpr int kSeeds = 8;
    constexpr int kSessions = 30;
    const std::vector<RandomEditor> editors = RandomEditors();
    int stored = 0;
    int refused = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        CZorvexDoc doc;
        StartNewDocument(doc);
        ScriptedMessageBoxes boxes;
        std::string history;
        for (int session = 1; session <= kSessions; ++session) {
            const RandomEditor& editor = editors[std::uniform_int_distribution<size_t>(0, editors.size() - 1)(rng)];
            const std::vector<uint8_t> before = StoreDataFile(doc);
            ScriptedDialogs dialogs;
            EditorMonkey monkey(rng, doc, dialogs, boxes);
            editor.opener(rng)(doc, dialogs, monkey.Session());
            stored += monkey.Stored();
            refused += monkey.Refused();
            history += "\n" + std::to_string(session) + " " + editor.name + ": " + monkey.Log();
            // A session that stored nothing leaves what the check judges as it was.
            if (StoreDataFile(doc) == before) continue;
            const std::vector<std::string> lines = HeldValueLines(doc);
            if (!lines.empty()) {
                ADD_FAILURE() << "seed " << seed << ", session " << session << " (" << editor.name
                              << "): the radio would hold otherwise:" << Joined(lines) << "\nsessions:" << history;
                break;
            }
        }
    }
    // The sessions reach OK often enough to build documents of many values.
    EXPECT_GT(stored, refused) << stored << " stored, " << refused << " refused";
}

// ---- Edge values typed and list entries chosen in their editors -----------------------

// Runs `open` on `doc` with `act` on the page `tab` of its sheet (nullptr:
// the dialog in front), then OK; the messages the run showed. A refused OK
// is cancelled.
std::vector<std::string> EditAndOk(CZorvexDoc& doc, const Opener& open, const char* tab,
                                   const std::function<void(DialogDriver&)>& act) {
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    open(doc, dialogs, [&](DialogDriver& d) {
        if (tab && !TurnToTab(d, tab)) {
            ADD_FAILURE() << "no page " << tab;
            d.Cancel();
            return;
        }
        act(d);
        d.Ok();
        if (!boxes.Texts().empty()) d.Cancel();
    });
    EXPECT_EQ(dialogs.Pending(), 0u) << "an editor did not open";
    return boxes.Texts();
}

// Clicks the check boxes of the page in front that are off, first to last,
// until control `id` is enabled; false when none enables it.
bool EnableControl(DialogDriver& d, int id) {
    DialogControls& controls = d.Controls();
    for (const ControlTemplate& control : d.Dialog().Template().controls) {
        if (controls.IsEnabled(id)) return true;
        if (control.kind == ControlKind::CheckBox && controls.IsEnabled(control.id) &&
            controls.GetCheck(control.id) == 0)
            d.Click(control.id);
    }
    return controls.IsEnabled(id);
}

// The row editor of row `row` (0-based) of the grid `grid` on page `tab`
// of "Selcall Data", of "Menu Options" and of the "Tune" sheet.
Opener GridRowEditor(std::function<void(CZorvexDoc&)> run, int tab, int grid, int row) {
    return [=](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        dialogs.Expect([=, &dialogs](DialogDriver& d) {
            if (tab >= 0) {
                ASSERT_TRUE(d.SelectTab(tab));
            }
            dialogs.Expect(script);
            auto* headless = dynamic_cast<HeadlessGrid*>(d.Controls().Custom(grid));
            ASSERT_NE(headless, nullptr);
            headless->UserDoubleClickRow(row);
            d.Ok();
        });
        run(doc);
    };
}
Opener SelcallRowEditor(int tab, int grid, int row) { return GridRowEditor(&RunSelcallDataSheet, tab, grid, row); }
Opener MenuItemEditor(int row) { return GridRowEditor(&RunMenuOptions, -1, kMenuListGridId, row); }
Opener TuneRowEditor(int row) { return GridRowEditor(&RunTunerEdit, 1, kTuneGridId, row); }

// A new document whose channel 1 receives on 310 MHz, typed in its sheet.
void NewDocumentWithChannel1(CZorvexDoc& doc) {
    StartNewDocument(doc);
    const auto messages = EditAndOk(doc, ChannelSheet(0), "Channel", [](DialogDriver& d) { d.Type(kIdRxFreq, "310"); });
    ASSERT_EQ(messages, std::vector<std::string>{});
}

struct TypedField {
    const char* name;
    Opener open;
    const char* tab;
    int id;
    std::vector<std::string> texts;  // each typed, in turn, and OK'd
};

std::vector<TypedField> TypedFields() {
    const std::string blanks(10, ' ');
    const std::vector<std::string> display8{blanks.substr(0, 8), " ", "A", "ABCDEFGH", " A", "A ", "0_/- Z9", ""};
    const std::vector<std::string> codes{"", "0", "FFFFFFF", "0000000", "1234567", "A"};
    const std::vector<std::string> selcall{"", "0", "EEEEEEE", "0000000", "1234567", "E"};
    const std::vector<std::string> frequencies{"300",       "300.00625", "300.005",   "336.99375",
                                               "336.995",   "310.0125",  "310.01875", "310.015",
                                               "310.00500", "333.33125", "310.01",    "336"};
    std::vector<std::string> transmit = frequencies;
    transmit.insert(transmit.begin() + 2, "");
    const std::vector<std::string> customTones{"60", "253", "60.1", "252.9", "67", "100.0", "88.5", ""};
    const std::vector<std::string> userTones{"16", "3000", "2885", "2999", "1000", "16.9", "99.5"};
    std::vector<TypedField> fields = {
        {"channel name", ChannelSheet(0), "Channel", kIdChannelName, display8},
        {"receive frequency", ChannelSheet(0), "Channel", kIdRxFreq, frequencies},
        {"transmit frequency", ChannelSheet(0), "Channel", kIdTxFreq, transmit},
        {"custom tone 1", ChannelSheet(0), "Custom Tone", kIdCustomTone1, customTones},
        {"custom tone 3", ChannelSheet(0), "Custom Tone", kIdCustomTone3, customTones},
        {"TOT limit", Command<&OnRadioOptionsCommand>(), "TOT", kIdTotLimit, {"1", "250", "001", "099"}},
        {"TOT penalty", Command<&OnRadioOptionsCommand>(), "TOT", kIdTotPenalty, {"1", "100", "050"}},
        {"password", Command<&OnRadioOptionsCommand>(), "Password", kIdPassword, {"0000", "ZZZZ", "A1B2", "9Z0A"}},
        {"radio on message", Command<&OnRadioOptionsCommand>(), "Miscellaneous", kIdMiscPowerOnMessage, display8},
        {"channel prefix",
         Command<&OnRadioOptionsCommand>(),
         "Miscellaneous",
         kIdMiscChannelPrefix,
         {blanks, " ", "", "ABCDEFGHIJ", " CH-", "A         "}},
        {"DTMF code",
         Command<&OnRadioOptionsCommand>(),
         "DTMF",
         kIdDtmfCode,
         {"", "D", "DDDDDDD", "*#ABCD0", "0000000", "1234567", "#"}},
        {"emergency code", Command<&OnRadioOptionsCommand>(), "Emergency", kIdEmgCode, codes},
        {"emergency ANI code", Command<&OnRadioOptionsCommand>(), "Emergency", kIdEmgAniCode, codes},
        {"start ANI code", Command<&OnRadioOptionsCommand>(), "Start ANI", kIdStartAniCode, codes},
        {"variable code", Command<&RunVariableSelcallCode>(), nullptr, kIdVariableCode, selcall},
        {"status prefix", Command<&RunStatusCallPrefix>(), nullptr, kIdStatusPrefix, {"00", "FF", "EE", "0A"}},
        {"user tone 0", Command<&RunUserToneTable>(), nullptr, kUserToneFirstId, userTones},
        {"user tone E", Command<&RunUserToneTable>(), nullptr, kUserToneFirstId + 14, userTones},
        {"menu alias", MenuItemEditor(0), nullptr, kIdMenuItemAlias, display8},
        {"menu alias", MenuItemEditor(31), nullptr, kIdMenuItemAlias, display8},
    };
    for (int row : {0, 29, 59}) {
        fields.push_back({"encoder number", SelcallRowEditor(1, kIdEncodeGrid, row), nullptr, kIdEncodeCode, selcall});
        fields.push_back({"encoder alias", SelcallRowEditor(1, kIdEncodeGrid, row), nullptr, kIdEncodeAlias, display8});
    }
    for (int row : {0, 15}) {
        fields.push_back({"decoder number", SelcallRowEditor(2, kIdDecodeGrid, row), nullptr, kIdDecodeCode, selcall});
        fields.push_back({"decoder alias", SelcallRowEditor(2, kIdDecodeGrid, row), nullptr, kIdDecodeAlias, display8});
    }
    for (int row : {0, 29}) {
        fields.push_back(
            {"status number", SelcallRowEditor(4, kIdStatusGrid, row), nullptr, kIdStatusCode, {"0", "99", "00", "5"}});
        fields.push_back({"status alias",
                          SelcallRowEditor(4, kIdStatusGrid, row),
                          nullptr,
                          kIdStatusAlias,
                          {blanks.substr(0, 6), " ", "ABCDEF", "", " A"}});
    }
    return fields;
}

// Each field's edge values, typed into its editor: OK takes them and the
// radio holds them as the editors show them. Round k types the k-th value
// of every field into one document, then checks it.
TEST_F(EditorMadeDocuments, EdgeValuesTypedIntoEveryTextFieldAreHeldAsShown) {
    const std::vector<TypedField> fields = TypedFields();
    size_t rounds = 0;
    for (const TypedField& field : fields) rounds = std::max(rounds, field.texts.size());
    CZorvexDoc doc;
    NewDocumentWithChannel1(doc);
    for (size_t round = 0; round < rounds; ++round) {
        std::string typedTexts;
        for (const TypedField& field : fields) {
            if (round >= field.texts.size()) continue;
            const std::string& text = field.texts[round];
            SCOPED_TRACE(testing::Message() << field.name << ": \"" << text << '"');
            typedTexts += "\n  " + std::string(field.name) + ": \"" + text + '"';
            bool typed = false;
            const auto messages = EditAndOk(doc, field.open, field.tab, [&](DialogDriver& d) {
                typed = EnableControl(d, field.id) && d.Type(field.id, text) && d.Controls().GetText(field.id) == text;
            });
            EXPECT_TRUE(typed) << "the edit did not take it";
            EXPECT_EQ(messages, std::vector<std::string>{}) << "OK refused it";
        }
        const std::vector<std::string> lines = HeldValueLines(doc);
        EXPECT_TRUE(lines.empty()) << "typed:" << typedTexts << "\nthe radio would hold otherwise:" << Joined(lines);
    }
}

// The pages of the editors that hold lists.
struct ListPage {
    const char* name;
    Opener open;
    const char* tab;
};

std::vector<ListPage> ListPages() {
    std::vector<ListPage> pages;
    for (const char* tab :
         {"Scan", "Priority", "BCLO", "DTMF", "VOX", "TOT", "PSC", "Emergency", "Squelch", "Hotkeys", "Group",
          "Miscellaneous", "Password", "Lone Worker", "Fix Channel", "Shunting", "Start ANI"}) {
        pages.push_back({"Radio Options", Command<&OnRadioOptionsCommand>(), tab});
    }
    pages.push_back({"channel sheet", ChannelSheet(0), "Channel"});
    pages.push_back({"selcall table row", SelcallRowEditor(0, kIdFiveToneGrid, 0), "Table Selections"});
    pages.push_back({"encoder row", SelcallRowEditor(1, kIdEncodeGrid, 0), nullptr});
    pages.push_back({"decoder row", SelcallRowEditor(2, kIdDecodeGrid, 15), nullptr});
    pages.push_back({"signal option row", SelcallRowEditor(3, kIdOptionGrid, 4), nullptr});
    pages.push_back({"menu item", MenuItemEditor(5), nullptr});
    pages.push_back({"Two Tone Timing", Command<&RunTwoToneTiming>(), nullptr});
    pages.push_back({"Variable Selcall Code", Command<&RunVariableSelcallCode>(), nullptr});
    pages.push_back({"Five tone option", Command<&RunFiveToneOption>(), nullptr});
    pages.push_back({"Tune", Command<&RunTunerEdit>(), "Tune"});
    pages.push_back({"tune row", TuneRowEditor(0), nullptr});
    return pages;
}

// The lists of every editor at their edges: pick k chooses the first two
// entries, the middle one or the last two on every list of every page at
// once (on each list alone where OK refuses that), then the document is
// checked.
TEST_F(EditorMadeDocuments, ListEntriesAtTheirEdgesAreHeldAsShown) {
    const std::vector<ListPage> pages = ListPages();
    CZorvexDoc doc;
    NewDocumentWithChannel1(doc);
    int accepted = 0;
    for (int pick = 0; pick < 5; ++pick) {
        std::string chosen;
        for (const ListPage& page : pages) {
            std::vector<int> lists;
            // Chooses the pick on every list of the page (or on list `only`),
            // enabling it by its box where one does.
            auto choose = [&](DialogDriver& d, int only) {
                for (const ControlTemplate& control : d.Dialog().Template().controls) {
                    const bool list = control.kind == ControlKind::DropList || control.kind == ControlKind::DropDown ||
                                      control.kind == ControlKind::ListBox;
                    if (!list || (only != kNoId && control.id != only) || !EnableControl(d, control.id)) continue;
                    const int count = d.Controls().GetCount(control.id);
                    if (count == 0) continue;
                    const int index =
                        std::clamp(std::vector<int>{0, 1, count / 2, count - 2, count - 1}[static_cast<size_t>(pick)],
                                   0, count - 1);
                    lists.push_back(control.id);
                    chosen += FormatText("\n  %s %s: list %d entry %d \"%s\"", page.name, page.tab ? page.tab : "",
                                         control.id, index, d.Controls().GetItemText(control.id, index).c_str());
                    d.Choose(control.id, index);
                }
            };
            if (EditAndOk(doc, page.open, page.tab, [&](DialogDriver& d) { choose(d, kNoId); }).empty()) {
                ++accepted;
                continue;
            }
            chosen += " (refused together)";
            const std::vector<int> all = lists;
            for (int id : all) {
                if (EditAndOk(doc, page.open, page.tab, [&](DialogDriver& d) { choose(d, id); }).empty()) ++accepted;
                else chosen += " (refused)";
            }
        }
        const std::vector<std::string> lines = HeldValueLines(doc);
        EXPECT_TRUE(lines.empty()) << "pick " << pick << ":" << chosen
                                   << "\nthe radio would hold otherwise:" << Joined(lines);
    }
    EXPECT_GT(accepted, 5 * static_cast<int>(pages.size()) / 2) << "most picks are taken";
}

// Every entry of the channel sheet's lists (tones, selcall table, power),
// each on a channel of its own that receives and transmits, the invert
// boxes clicked on every other one.
TEST_F(EditorMadeDocuments, EveryEntryOfTheChannelListsIsHeldAsShown) {
    CZorvexDoc doc;
    StartNewDocument(doc);
    // Every channel receives and transmits: the auto edits as they open.
    for (const Opener& autoEdit : {RangeTool<CAutoEditDialog>(), RangeTool<CTxAutoEditDialog>()}) {
        EXPECT_EQ(EditAndOk(doc, autoEdit, nullptr, [](DialogDriver&) {}), std::vector<std::string>{});
    }
    const int lists[] = {kIdRxTone, kIdTxTone, kIdSelcallTable, kIdTxPower};
    std::vector<int> counts;
    EditAndOk(doc, ChannelSheet(0), "Channel", [&](DialogDriver& d) {
        for (int id : lists) counts.push_back(d.Controls().GetCount(id));
    });
    ASSERT_EQ(counts.size(), std::size(lists));
    const int entries = *std::max_element(counts.begin(), counts.end());
    EXPECT_GT(entries, 100);
    for (int i = 0; i < entries; ++i) {
        const int channel = i % CZorvexDoc::kChannelCount;
        const auto messages = EditAndOk(doc, ChannelSheet(channel), "Channel", [&](DialogDriver& d) {
            for (size_t k = 0; k < counts.size(); ++k) {
                // The tone lists run in opposite directions.
                const int index = k == 1 ? counts[k] - 1 - i % counts[k] : i % counts[k];
                EXPECT_TRUE(d.Choose(lists[k], index)) << lists[k];
            }
            if (i % 2) {
                d.Click(kIdRxInvert);
                d.Click(kIdTxInvert);
            }
        });
        EXPECT_EQ(messages, std::vector<std::string>{}) << "entry " << i;
        if (channel == CZorvexDoc::kChannelCount - 1 || i == entries - 1) {
            const std::vector<std::string> lines = HeldValueLines(doc);
            EXPECT_TRUE(lines.empty()) << "the radio would hold otherwise:" << Joined(lines);
        }
    }
}

}  // namespace
}  // namespace editor_made
