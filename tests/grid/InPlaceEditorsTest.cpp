/*
 * Table-driven tests of the grid's in-place editor logic, run without any window. They cover combo
 * choice lists: exact, prefix and first-letter search, text completion, drop-list order and
 * height. They also cover the rule that reports a finished edit once, the tables that turn a key
 * or a focus change into an EditorKey or FocusLoss, the layout of the combo and edit parts, and
 * the edit context menu. Each test builds its own inputs and compares returned values, so no test
 * depends on another's state.
 */
#include <gtest/gtest.h>

#include "grid/GfxDefs.h"
#include "grid/InPlaceEditors.h"
#include "resources/Commands.h"

using namespace zorvex;

namespace {

// Moves the list into the unique_ptr that ComboChoices takes, so a test can write its choices
// inline; indices used with the result refer to this list's order.
ComboChoices Choices(std::vector<std::string> list) {
    return ComboChoices(std::make_unique<std::vector<std::string>>(std::move(list)));
}

TEST(ComboChoices, SearchTable) {
    // Indices into this list: 0 is the empty choice, 1 Beta, 2 alpha, 3 Alpha, 4 beta, 5 Alphabet.
    ComboChoices c = Choices({"", "Beta", "alpha", "Alpha", "beta", "Alphabet"});
    // Every search runs while the array is initialised, in the listed order and on the same c; the
    // loop below only compares the stored results.
    struct Case {
        const char* what;
        int found;
        int expected;
    } cases[] = {
        {"exact, case counts", c.FindChoice(-1, "Alpha"), 3},
        {"exact, negative start counts as 0", c.FindChoice(-5, "Beta"), 1},
        {"exact, from a later start", c.FindChoice(2, "Beta"), -1},
        {"exact, empty choice never matches", c.FindChoice(-1, ""), -1},
        {"prefix, case ignored", c.FindPrefix(-1, "ALPH"), 2},
        {"prefix, from start", c.FindPrefix(3, "alpha"), 3},
        {"prefix, longer than every choice", c.FindPrefix(-1, "Alphabets"), -1},
        {"prefix, past the end", c.FindPrefix(6, "a"), -1},
    };
    // FindPrefix ignores case, so "ALPH" first matches alpha at 2, while a start of 3 skips it and
    // stops at Alpha. "Alphabets" is one letter longer than Alphabet and matches nothing, and a
    // start of 6 is past the last index 5.
    for (const Case& k : cases) EXPECT_EQ(k.found, k.expected) << k.what;

    // A default-constructed ComboChoices has no list: both searches give -1, completion gives an
    // empty string and stepping fails.
    ComboChoices none;
    EXPECT_EQ(none.FindChoice(0, "x"), -1);
    EXPECT_EQ(none.FindPrefix(0, "x"), -1);
    EXPECT_EQ(none.AutoComplete('x'), "");
    EXPECT_FALSE(none.SelectNext(0));
}

TEST(ComboChoices, FirstLetterSearchStaysOnTheCurrentChoiceAndWraps) {
    ComboChoices speeds = Choices({"1200", "9600"});
    // '9' selects 9600 at index 1. Typing it again keeps 9600 selected, because the current choice
    // already starts with '9'.
    EXPECT_EQ(speeds.AutoComplete('9'), "9600");
    EXPECT_EQ(speeds.AutoComplete('9'), "9600");
    EXPECT_EQ(speeds.CurSel(), 1);

    ComboChoices c = Choices({"", "Apple", "Banana", "Avocado"});
    c.SetCurSel(1);
    EXPECT_EQ(c.AutoComplete('A'), "Apple");  // the current one, not the later Avocado
    // From Banana at 2, the search for 'A' goes forward to Avocado at 3.
    c.SetCurSel(2);
    EXPECT_EQ(c.AutoComplete('A'), "Avocado");
    c.SetCurSel(3);
    EXPECT_EQ(c.AutoComplete('B'), "Banana");  // wrapped to the top
    EXPECT_EQ(c.AutoComplete('a'), "");        // case counts
    // The failed lowercase search leaves the selection where 'B' put it, on Banana at 2.
    EXPECT_EQ(c.CurSel(), 2);
}

TEST(ComboChoices, CompletionAndSteppingKeepTheOwnersOrder) {
    ComboChoices colours = Choices({"Blue", "Black"});
    // Completion ignores case and takes the first choice in list order that starts with the text:
    // "b" fits both, and Blue is listed first.
    EXPECT_EQ(colours.CompleteText("b"), "Blue");
    EXPECT_EQ(colours.CompleteText("Bla"), "Black");
    EXPECT_EQ(colours.CompleteText("Blue"), std::nullopt);  // already complete
    // An empty text, and a text that no choice starts with, complete to nothing.
    EXPECT_EQ(colours.CompleteText(""), std::nullopt);
    EXPECT_EQ(colours.CompleteText("Bx"), std::nullopt);

    ComboChoices c = Choices({"Beta", "Alpha", "Gamma"});
    // The drop list shows the choices sorted, while SetCurSel, At and SelectNext keep using list
    // order: Beta 0, Alpha 1, Gamma 2.
    EXPECT_EQ(c.DropListEntries(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    c.SetCurSel(c.FindChoice(-1, "Beta"));
    // SelectNext(1) selects Alpha at index 1 and reports true. Index 3 is past the end and -1 is
    // before the start, so both calls fail and the selection stays at 1.
    EXPECT_TRUE(c.SelectNext(c.CurSel() + 1));
    EXPECT_EQ(c.At(c.CurSel()), "Alpha");
    EXPECT_FALSE(c.SelectNext(3));
    EXPECT_FALSE(c.SelectNext(-1));
    EXPECT_EQ(c.CurSel(), 1);
    // Gamma is third in the drop list and third in the owner's order; Beta is
    // second in the list but first for the owner.
    c.TakeFromDropList("Beta");
    // Taking Beta from the sorted drop list selects its list index 0, not its drop-list place 1.
    EXPECT_EQ(c.CurSel(), 0);
    // Delta is not a choice, so the selection stays at 0.
    c.TakeFromDropList("Delta");
    EXPECT_EQ(c.CurSel(), 0);
}

TEST(ComboChoices, DropListHeightIsCappedAt100) {
    // The height is entries times row height, capped at 100: 6 × 17 = 102 becomes 100 and 3 × 17 =
    // 51 is kept; zero entries give 20.
    EXPECT_EQ(DropListHeight(6, 17), 100);
    EXPECT_EQ(DropListHeight(3, 17), 51);
    EXPECT_EQ(DropListHeight(0, 17), 20);
}

// EditCommit holds the text an edit started with. End sends only when the text differs from the
// last committed one, and a send after Escape is marked cancelled with an empty text.
TEST(EditCommit, ReportsEachChangeOnce) {
    EditCommit enterUnchanged("Nord");
    EXPECT_FALSE(enterUnchanged.End("Nord").send);

    EditCommit typed("Nord");
    EndEditNote note = typed.End("Sud");
    EXPECT_TRUE(note.send);
    EXPECT_FALSE(note.cancelled);
    EXPECT_EQ(note.text, "Sud");
    EXPECT_FALSE(typed.End("Sud").send);  // ending twice
    // The sent text becomes the committed text, which is why the second End with "Sud" sends
    // nothing.
    EXPECT_EQ(typed.Committed(), "Sud");

    EditCommit escaped("Nord");
    // SetEscape marks the edit as cancelled before it ends; with the text unchanged nothing is
    // sent at all.
    escaped.SetEscape();
    EXPECT_FALSE(escaped.End("Nord").send);  // Escape after no change
    note = escaped.End("Nordest");           // Escape after typing
    EXPECT_TRUE(note.send);
    EXPECT_TRUE(note.cancelled);
    EXPECT_EQ(note.text, "");
}

// ComboWindowKey maps a key code, whether it came as a character, the Shift state and whether the
// combo is a drop list. Here '9' and 'q' autocomplete only in a drop list, and '-' is dispatched
// even there.
TEST(EditorKeys, ComboTables) {
    struct Case {
        int code;
        bool isChar, shift, dropList;
        EditorKey expected;
    } cases[] = {
        {kKeyUp, false, false, true, EditorKey::SelectPrev},
        {kKeyDown, false, false, false, EditorKey::SelectNext},
        {kKeyReturn, true, false, false, EditorKey::Commit},
        {kKeyEscape, true, false, true, EditorKey::Cancel},
        {kKeyTab, false, false, true, EditorKey::MoveNext},
        {kKeyTab, true, true, false, EditorKey::MovePrev},
        {kKeyLeft, false, false, false, EditorKey::MoveLeft},
        {kKeyRight, false, false, true, EditorKey::MoveRight},
        {'9', true, false, true, EditorKey::AutoComplete},
        {'q', true, false, true, EditorKey::AutoComplete},
        {'-', true, false, true, EditorKey::Dispatch},
        {'q', true, false, false, EditorKey::Dispatch},
        // Characters that share an arrow key's code are typed, not arrows.
        {'(', true, false, false, EditorKey::Dispatch},
        {'%', true, false, false, EditorKey::Dispatch},
    };
    for (const Case& k : cases) {
        // The code is streamed with a failure so that the failing row can be identified.
        EXPECT_EQ(ComboWindowKey(k.code, k.isChar, k.shift, k.dropList), k.expected) << k.code;
    }
    // In the combo's edit part, Up and Down step the selection, Back and Delete give NoComplete,
    // and Left is dispatched.
    EXPECT_EQ(ComboEditKeyDown(kKeyUp), EditorKey::SelectPrev);
    EXPECT_EQ(ComboEditKeyDown(kKeyDown), EditorKey::SelectNext);
    EXPECT_EQ(ComboEditKeyDown(kKeyBack), EditorKey::NoComplete);
    EXPECT_EQ(ComboEditKeyDown(kKeyDelete), EditorKey::NoComplete);
    EXPECT_EQ(ComboEditKeyDown(kKeyLeft), EditorKey::Dispatch);
}

TEST(EditorKeys, InPlaceEditTables) {
    // The caret is at 0, 2 or 4 of a four-character text, or the whole text is selected.
    CaretState start{0, 4, false}, middle{2, 4, false}, end{4, 4, false}, selected{0, 4, true};
    struct Case {
        int key;
        CaretState caret;
        bool ctrl;
        EditorKey expected;
    } cases[] = {
        {kKeyLeft, start, false, EditorKey::MoveLeft},    {kKeyLeft, middle, false, EditorKey::Dispatch},
        {kKeyLeft, selected, false, EditorKey::Dispatch}, {kKeyRight, end, false, EditorKey::MoveRight},
        {kKeyRight, middle, false, EditorKey::Dispatch},  {kKeyUp, middle, false, EditorKey::MoveUp},
        {kKeyDown, middle, false, EditorKey::MoveDown},   {kKeyReturn, middle, false, EditorKey::Dispatch},
        {kKeyDelete, middle, false, EditorKey::Dispatch}, {'C', middle, true, EditorKey::Dispatch},
        {'C', middle, false, EditorKey::PassOn},
    };
    // Left leaves the cell only at the start with nothing selected, and Right only at the end;
    // elsewhere both go to the edit. Up and Down always move, Ctrl+C is dispatched, and a plain
    // 'C' is passed on.
    for (const Case& k : cases) EXPECT_EQ(InEditKeyDown(k.key, k.caret, k.ctrl), k.expected) << k.key;
    // Characters: Tab moves next, or previous with Shift; Escape cancels, Return commits, and 'x'
    // is inserted.
    EXPECT_EQ(InEditChar(kKeyTab, false), EditorKey::MoveNext);
    EXPECT_EQ(InEditChar(kKeyTab, true), EditorKey::MovePrev);
    EXPECT_EQ(InEditChar(kKeyEscape, false), EditorKey::Cancel);
    EXPECT_EQ(InEditChar(kKeyReturn, false), EditorKey::Commit);
    EXPECT_EQ(InEditChar('x', false), EditorKey::Insert);
}

TEST(EditorFocus, LossTables) {
    using T = FocusTarget;
    using L = FocusLoss;
    // When the combo loses focus elsewhere it commits, unless the second argument is true; then it
    // is destroyed without a commit. Focus moving to its drop list, a child or no window keeps it.
    EXPECT_EQ(ComboLosesFocus(T::Elsewhere, false), L::Commit);
    EXPECT_EQ(ComboLosesFocus(T::Elsewhere, true), L::DestroyNoCommit);
    EXPECT_EQ(ComboLosesFocus(T::DropList, false), L::Stay);
    EXPECT_EQ(ComboLosesFocus(T::ComboChild, false), L::Stay);
    EXPECT_EQ(ComboLosesFocus(T::NoWindow, false), L::Stay);
    EXPECT_EQ(ComboEditLosesFocus(T::Combo, false), L::Commit);  // Enter in the part
    // For the edit part, focus going to no window commits, while the combo itself stays in that
    // case.
    EXPECT_EQ(ComboEditLosesFocus(T::NoWindow, false), L::Commit);
    EXPECT_EQ(ComboEditLosesFocus(T::DropList, false), L::Stay);
    EXPECT_EQ(ComboEditLosesFocus(T::Combo, true), L::DestroyNoCommit);
    // The static part takes no cancel flag: it stays only when focus goes to its combo, and
    // otherwise it is destroyed without a commit.
    EXPECT_EQ(ComboStaticLosesFocus(T::Combo), L::Stay);
    EXPECT_EQ(ComboStaticLosesFocus(T::Elsewhere), L::DestroyNoCommit);
    EXPECT_EQ(InEditLosesFocus(false), L::Commit);
    EXPECT_EQ(InEditLosesFocus(true), L::DestroyNoCommit);
}

TEST(EditorGeometry, ComboPartsButtonAndWidening) {
    // With width 100, height 14 and a 17-pixel button, the text part covers 0..83 and the button
    // covers the last 17 pixels, 83..100.
    ComboLayout layout = LayoutCombo(100, 14, 17);
    EXPECT_EQ(layout.text, (GridRect{0, 0, 83, 14}));
    EXPECT_EQ(layout.button, (GridRect{83, 0, 100, 14}));
    // A 10 × 5 image centred in the 17 × 14 button: left is 83 + (17 − 10) / 2 = 86, top is (14 −
    // 5) / 2 = 4, and right and bottom follow at 96 and 9.
    EXPECT_EQ(CentreInButton(layout.button, 10, 5), (GridRect{86, 4, 96, 9}));

    GridRect edit{50, 21, 130, 35};
    EXPECT_EQ(WidenEdit(edit, 70, 300), std::nullopt);  // 75 fits in 80
    // The edit is 80 wide. A text of 80 needs 85, so the edit grows to the list's edge at 300. A
    // text of 400 does not fit there either, so the right edge becomes 50 + 400 + 5 = 455.
    EXPECT_EQ(WidenEdit(edit, 80, 300), (GridRect{50, 21, 300, 35}));
    EXPECT_EQ(WidenEdit(edit, 400, 300), (GridRect{50, 21, 455, 35}));  // past the list's edge
}

TEST(EditorContextMenu, ItalianItemsAndTheirEnabling) {
    // A fixed five-entry menu with Italian captions; the entry at index 1 has a null caption, and
    // the last one issues ID_EDIT_PASTE.
    const auto& menu = EditContextMenu();
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_STREQ(menu[0].caption, "&Annulla");
    EXPECT_EQ(menu[1].caption, nullptr);
    EXPECT_STREQ(menu[2].caption, "&Taglia");
    EXPECT_STREQ(menu[3].caption, "&Copia");
    EXPECT_STREQ(menu[4].caption, "&Incolla");
    EXPECT_EQ(menu[4].command, ID_EDIT_PASTE);
    // With only the second flag set, Cut and Copy are enabled but Undo and Paste are not. The
    // third flag alone enables Paste, and a command outside the edit set stays disabled even with
    // all three flags set.
    EditAbilities selection{false, true, false};
    EXPECT_TRUE(EditCommandEnabled(ID_EDIT_CUT, selection));
    EXPECT_TRUE(EditCommandEnabled(ID_EDIT_COPY, selection));
    EXPECT_FALSE(EditCommandEnabled(ID_EDIT_UNDO, selection));
    EXPECT_FALSE(EditCommandEnabled(ID_EDIT_PASTE, selection));
    EXPECT_TRUE(EditCommandEnabled(ID_EDIT_PASTE, {false, false, true}));
    EXPECT_FALSE(EditCommandEnabled(ID_FILE_NEW, {true, true, true}));
}

}  // namespace
