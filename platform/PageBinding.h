// A page's or dialog's fields as one table: each entry names a value once
// (its control, the page member, the source member, how the value travels,
// the list's contents and the check box that enables it), and the table
// drives the copying in and back, the data exchange, the list filling and
// the enable rules. A page keeps only the code that is its own.
//
//     using B = zorvex::Bindings<CScanOptionPage, CZorvexDoc>;
//     const B::Entry kScanFields[] = {
//         B::Index<&CScanOptionPage::m_nScanSpeed, Converted<&CZorvexDoc::m_nScanSpeed>, 2>(kIdScanSpeed,
//             &ScanSpeedEntries),  // int index, uint32_t value
//         B::Check<&CScanOptionPage::m_bToneScan, &CZorvexDoc::m_bToneScan>(kIdScanToneScan),
//         B::Index<&CScanOptionPage::m_nToneScanSpeed, &CZorvexDoc::m_nToneScanSpeed, 20>(kIdScanToneSpeed,
//             &ToneScanSpeedEntries).EnabledBy(kIdScanToneScan),
//         B::ListText<&CScanOptionPage::m_strTxChannel, &CZorvexDoc::m_strScanTxChannel>(kIdTxChannel),
//     };
//     constructor:     B::BindHandlers(kScanFields, *this);  // radio clicks, enabling checks
//     DoDataExchange:  B::Exchange(kScanFields, pDX, *this);
//     OnInitDialog:    B::Open(kScanFields, *this);           // lists, controls, radios, enabling
//     the opener:      B::CopyIn(kScanFields, page, doc); ... B::CopyBack(kScanFields, page, doc);
//
// A field that only the page holds (no source: the opener or the page's own
// rules give and take the value) has an entry of its own name (PageText,
// PageCheck, PageIndex, PageListText, PageRadio), and so has a value copied
// without a control (Value, IndexValue, ListTextValue, Hidden): an entry
// that forgets its control id or its source member does not compile. A
// table of fields only the page holds is a `Bindings<Page, NoSource>`.
//
// Numbers travel both ways between the page and the source, so a page member
// and a source member of number types that cannot hold each other's values
// (a double and an int, an int and an unsigned) do not bind unless the entry
// names its conversion (Converted<&Source::m_member>).
//
// A table may name an element of an array member (At<&Page::m_array, i>)
// wherever it names a member, and a rule may decide what goes back (Text,
// ListText and Index with a Rule).
//
// Lists: a list shows its value as an index (source value - offset) or as a
// text. A list that reads back with nothing selected (index -1, or an empty
// text) leaves the source's value as it was, so a page that was only looked
// at changes nothing, even for values its list cannot show.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/ControlGroups.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"

namespace zorvex {

// How a field's value travels between its control and the page member.
enum class FieldKind {
    Index,       // list index, offset from the source value
    ListText,    // list entry whose whole text equals the value
    ListPrefix,  // list entry that begins with the value
    Check,       // check box
    Radio,       // radio group, each button standing for a value
    Text,        // edit text, with a maximum length (0: none)
    Hidden,      // carried through; no control shows it
    Slider,      // track bar position
};

// Element I of an array member, named wherever a table names a member:
//     B::Index<At<&CPage::m_nGroupSize, 0>, &CZorvexDoc::m_nGroup1Size>(kIdGroupSize1)
template <auto ArrayMember, size_t I>
struct Element {
    static constexpr auto kArray = ArrayMember;
    static constexpr size_t kIndex = I;
};
template <auto ArrayMember, size_t I>
inline constexpr Element<ArrayMember, I> At{};

// The source of a table whose fields only the page holds.
struct NoSource {};

// A member of a number type that cannot hold every value of its
// counterpart's (an int page index over an unsigned document value), named
// so: the value is converted as static_cast converts it, both ways.
//     B::Index<&CScanOptionPage::m_nScanSpeed, Converted<&CZorvexDoc::m_nScanSpeed>, 2>(kIdScanSpeed)
template <auto M>
struct Conversion {
    static constexpr auto kMember = M;
    static constexpr bool kConverted = true;
};
template <auto M>
inline constexpr Conversion<M> Converted{};

// The type of the field a table names: a member, or an element of an array
// member (At).
template <class T, class Owner>
std::type_identity<T> FieldTypeOf(T Owner::*);
template <auto ArrayMember, size_t I>
auto FieldTypeOf(Element<ArrayMember, I>) -> std::type_identity<
    std::remove_cvref_t<decltype(std::declval<typename decltype(FieldTypeOf(ArrayMember))::type&>()[0])>>;
template <auto M>
auto FieldTypeOf(Conversion<M>) -> decltype(FieldTypeOf(M));
template <auto M>
using FieldType = typename decltype(FieldTypeOf(M))::type;

// Whether a `From` goes into a `To` without losing anything: what braces
// allow (no narrowing), and a whole number into a floating type whose
// mantissa holds it.
template <class From, class To>
concept FitsIn = !(std::is_arithmetic_v<From> && std::is_arithmetic_v<To>) || requires(From from) {
    To{from};
}
|| (std::is_integral_v<From> && std::is_floating_point_v<To> &&
    std::numeric_limits<From>::digits <= std::numeric_limits<To>::digits);

// Whether the table names a conversion for member `M` (Converted).
template <auto M>
concept NamesConversion = requires {
    std::remove_cvref_t<decltype(M)>::kConverted;
};

// Whether a page member and a source member bind: a value goes in and comes
// back, so each holds the other's, unless the entry names the conversion.
template <auto PageMember, auto SourceMember>
concept Interchangeable = NamesConversion<PageMember> || NamesConversion<SourceMember> ||
    (FitsIn<FieldType<PageMember>, FieldType<SourceMember>>&& FitsIn<FieldType<SourceMember>, FieldType<PageMember>>);

// Whether what `Rule` lets go back (its answer, or for a bool rule the page's
// value) fits the source member, and the source's value the page member.
template <auto PageMember, auto SourceMember, auto Rule>
concept RuleFits = NamesConversion<PageMember> || NamesConversion<SourceMember> ||
    (FitsIn<FieldType<SourceMember>, FieldType<PageMember>> &&
     (std::is_same_v<decltype(Rule(std::declval<const FieldType<PageMember>&>())), bool>
          ? FitsIn<FieldType<PageMember>, FieldType<SourceMember>>
          : FitsIn<decltype(Rule(std::declval<const FieldType<PageMember>&>())), FieldType<SourceMember>>));

// How a mirror check box reads its text when the page opens.
enum class MirrorShows {
    WhenOn,     // checked only for the "on" text
    UnlessOff,  // checked for any text but the "off" one (an empty text too)
};

template <class Page, class Source>
class Bindings {
public:
    struct Entry {
        void (*copyIn)(Page& page, const Source& source) = nullptr;
        void (*copyBack)(const Page& page, Source& source) = nullptr;
        FieldKind kind = FieldKind::Hidden;
        int id = kNoId;  // the control (a radio group: its first button)
        void (*exchange)(CDataExchange* pDX, const Entry& entry, Page& page) = nullptr;
        int maxChars = 0;                            // texts
        ListEntries (*entries)() = nullptr;          // lists the table fills
        std::span<const RadioChoice> choices{};      // radio groups
        int& (*choiceMember)(Page& page) = nullptr;  // radio groups: the member clicks store into
        int (*flag)(const Page& page) = nullptr;     // checks: the page's value, for enable rules
        int enabledBy = kNoId;                       // the check box that enables the control
        // Mirrors: the text member a check box shows, and its two texts.
        std::string& (*mirrorText)(Page& page) = nullptr;
        int& (*mirrorCheck)(Page& page) = nullptr;
        const char* onText = nullptr;
        const char* offText = nullptr;
        bool onUnlessOff = false;  // checked for any text but `offText`

        // The control is enabled only while check box `checkId` is checked.
        constexpr Entry EnabledBy(int checkId) const {
            Entry entry = *this;
            entry.enabledBy = checkId;
            return entry;
        }

        // Copied in and exchanged by the table; the page's own code stores it.
        constexpr Entry StoredByPage() const {
            Entry entry = *this;
            entry.copyBack = [](const Page&, Source&) {};
            return entry;
        }
    };

    // ---- Entries without a control (copied in and back only) ----

    // A value that travels unchanged (a text, a check, a radio choice).
    template <auto PageMember, auto SourceMember>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry Value() {
        Entry entry = CopiedIn<PageMember, SourceMember>();
        entry.copyBack = [](const Page& page, Source& source) {
            Assign(Ref<SourceMember>(source), Ref<PageMember>(page));
        };
        return entry;
    }

    // A list index: the page shows source - Offset, the source receives
    // index + Offset; index -1 (nothing selected) keeps the source's value.
    template <auto PageMember, auto SourceMember, int Offset = 0>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry IndexValue() {
        Entry entry = IndexedIn<PageMember, SourceMember, Offset>();
        entry.copyBack = [](const Page& page, Source& source) {
            const long long index = Ref<PageMember>(page);
            if (index != -1) Assign(Ref<SourceMember>(source), index + Offset);
        };
        return entry;
    }

    // A list's text; an empty text (no entry selected) keeps the source's
    // text.
    template <auto PageMember, auto SourceMember>
    static constexpr Entry ListTextValue() {
        Entry entry;
        entry.copyIn = [](Page& page, const Source& source) { Ref<PageMember>(page) = Ref<SourceMember>(source); };
        entry.copyBack = [](const Page& page, Source& source) {
            if (!Ref<PageMember>(page).empty()) Ref<SourceMember>(source) = Ref<PageMember>(page);
        };
        return entry;
    }

    // Carried through the page unchanged: the page holds it, no control
    // shows it, and it comes back as it went in.
    template <auto PageMember, auto SourceMember>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry Hidden() { return Value<PageMember, SourceMember>(); }

    // ---- Entries with their control ----

    // A drop-down list by index; `entries` fills it when the page opens
    // (nullptr: the page fills it itself).
    template <auto PageMember, auto SourceMember, int Offset = 0>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry Index(int id, ListEntries (*entries)() = nullptr) {
        return Joined(PageIndex<PageMember>(id, entries), IndexValue<PageMember, SourceMember, Offset>());
    }

    // A drop-down list by whole text (channel numbers and the like).
    template <auto PageMember, auto SourceMember>
    static constexpr Entry ListText(int id, ListEntries (*entries)() = nullptr) {
        return Joined(PageListText<PageMember>(id, entries), ListTextValue<PageMember, SourceMember>());
    }

    // A drop-down list by the entry that begins with the text.
    template <auto PageMember, auto SourceMember>
    static constexpr Entry ListPrefix(int id, ListEntries (*entries)() = nullptr) {
        return Joined(PageOnly(FieldKind::ListPrefix, id, entries,
                               [](CDataExchange* pDX, const Entry& field, Page& page) {
                                   DDX_CBString(pDX, field.id, Ref<PageMember>(page));
                               }),
                      ListTextValue<PageMember, SourceMember>());
    }

    // A check box.
    template <auto PageMember, auto SourceMember>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry Check(int id) {
        return Joined(PageCheck<PageMember>(id), Value<PageMember, SourceMember>());
    }

    // A radio group whose buttons stand for values of one member; a click
    // stores its button's value, and a value no button stands for shows
    // none checked.
    template <auto PageMember, auto SourceMember>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry Radio(std::span<const RadioChoice> choices) {
        return Joined(PageRadio<PageMember>(choices), Value<PageMember, SourceMember>());
    }

    // An edit box: its text, at most `maxChars` characters typed (0: no
    // limit); a changed text that is longer (a long text the edit was
    // filled with, edited in place) is refused when read back, and one read
    // back as it went in is never judged (DDX_Text).
    template <auto PageMember, auto SourceMember>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry Text(int id, int maxChars = 0) {
        return Joined(PageText<PageMember>(id, maxChars), Value<PageMember, SourceMember>());
    }

    // A check box over a flag that may hold any non-zero value: read back
    // with the truth it went in with, the source keeps its value.
    template <auto PageMember, auto SourceMember>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry Flag(int id) {
        Entry entry = Check<PageMember, SourceMember>(id);
        entry.copyBack = [](const Page& page, Source& source) {
            if ((Ref<SourceMember>(source) != 0) != (Ref<PageMember>(page) != 0))
                Assign(Ref<SourceMember>(source), Ref<PageMember>(page));
        };
        return entry;
    }

    // ---- Values that go back under a rule ----
    // `Rule` takes the page's value: a rule that answers bool lets the value
    // (plus the offset) go back only when it holds, otherwise the source
    // keeps its value; any other rule's answer is what goes back. The rule
    // alone decides: an empty text or index -1 goes back if it allows them.

    template <auto PageMember, auto SourceMember, auto Rule>
    requires RuleFits<PageMember, SourceMember, Rule>
    static constexpr Entry Text(int id, int maxChars = 0) {
        return StoredUnder<PageMember, SourceMember, Rule>(
            Joined(PageText<PageMember>(id, maxChars), CopiedIn<PageMember, SourceMember>()));
    }
    template <auto PageMember, auto SourceMember, auto Rule>
    static constexpr Entry ListText(int id, ListEntries (*entries)() = nullptr) {
        return StoredUnder<PageMember, SourceMember, Rule>(ListText<PageMember, SourceMember>(id, entries));
    }
    template <auto PageMember, auto SourceMember, int Offset, auto Rule>
    requires RuleFits<PageMember, SourceMember, Rule>
    static constexpr Entry Index(int id, ListEntries (*entries)() = nullptr) {
        return StoredUnder<PageMember, SourceMember, Rule, Offset>(
            Joined(PageIndex<PageMember>(id, entries), IndexedIn<PageMember, SourceMember, Offset>()));
    }

    // An edit box whose text the field holds to its own resolution: a text
    // the user changed goes back as `Held` makes it (the value the radio
    // will hold: a tone of "67.05" as "67.1"); one that comes back as it
    // went in (what a data file brought) stays as it is.
    template <auto PageMember, auto SourceMember, auto Held>
    requires RuleFits<PageMember, SourceMember, Held>
    static constexpr Entry HeldText(int id, int maxChars = 0) {
        Entry entry = Joined(PageText<PageMember>(id, maxChars), CopiedIn<PageMember, SourceMember>());
        entry.copyBack = [](const Page& page, Source& source) {
            const auto& shown = Ref<PageMember>(page);
            auto& stored = Ref<SourceMember>(source);
            if (shown != stored) Assign(stored, Held(shown));
        };
        return entry;
    }

    // ---- Values that must be storable as a whole ----
    // `Check` takes the text (or the page and the text, where the answer
    // depends on the page, such as the entries of its list) and answers why
    // the field cannot store it, or the empty text when it can. A text the
    // user changed is judged when it is read back (OK, leaving the page): a
    // refused one fails the exchange with that message, focus and selection
    // on the control, and the page keeps its value. A text that comes in and
    // goes back unchanged (what a data file brought) is not judged.

    template <auto PageMember, auto SourceMember, auto Check>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry CheckedText(int id, int maxChars = 0) {
        return WithCheck<PageMember, &ExchangeText<PageMember>, Check>(Text<PageMember, SourceMember>(id, maxChars));
    }
    // The same for a text the field holds to its own resolution (HeldText).
    template <auto PageMember, auto SourceMember, auto Check, auto Held>
    requires RuleFits<PageMember, SourceMember, Held>
    static constexpr Entry CheckedText(int id, int maxChars = 0) {
        return WithCheck<PageMember, &ExchangeText<PageMember>, Check>(
            HeldText<PageMember, SourceMember, Held>(id, maxChars));
    }
    // A drop-down list's text; an empty text keeps the source's, as ListText.
    template <auto PageMember, auto SourceMember, auto Check>
    static constexpr Entry CheckedListText(int id, ListEntries (*entries)() = nullptr) {
        return WithCheck<PageMember, &ExchangeListText<PageMember>, Check>(
            ListText<PageMember, SourceMember>(id, entries));
    }
    // A drop-down list by index, as Index; `Check` takes the index the user
    // chose (an unchanged one, or -1 for nothing chosen, keeps the source's
    // value unjudged).
    template <auto PageMember, auto SourceMember, int Offset, auto Check>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry CheckedIndex(int id, ListEntries (*entries)() = nullptr) {
        return WithCheck<PageMember, &ExchangeIndex<PageMember>, Check>(
            Index<PageMember, SourceMember, Offset>(id, entries));
    }

    // A track bar's position; the page sets its range.
    template <auto PageMember, auto SourceMember>
    requires Interchangeable<PageMember, SourceMember>
    static constexpr Entry Slider(int id) {
        return Joined(PageOnly(FieldKind::Slider, id, nullptr,
                               [](CDataExchange* pDX, const Entry& field, Page& page) {
                                   DDX_Slider(pDX, field.id, Ref<PageMember>(page));
                               }),
                      Value<PageMember, SourceMember>());
    }

    // ---- Entries the page alone holds (nothing is copied in or back) ----
    // The entries above with a source are these plus their copying.

    // An edit box.
    template <auto PageMember>
    static constexpr Entry PageText(int id, int maxChars = 0) {
        Entry entry = PageOnly(FieldKind::Text, id, nullptr, &ExchangeText<PageMember>);
        entry.maxChars = maxChars;
        return entry;
    }

    // A check box.
    template <auto PageMember>
    static constexpr Entry PageCheck(int id) {
        Entry entry =
            PageOnly(FieldKind::Check, id, nullptr, [](CDataExchange* pDX, const Entry& field, Page& page) {
                DDX_Check(pDX, field.id, Ref<PageMember>(page));
            });
        entry.flag = [](const Page& page) { return static_cast<int>(Ref<PageMember>(page)); };
        return entry;
    }

    // A drop-down list by index.
    template <auto PageMember>
    static constexpr Entry PageIndex(int id, ListEntries (*entries)() = nullptr) {
        return PageOnly(FieldKind::Index, id, entries, &ExchangeIndex<PageMember>);
    }

    // A drop-down list by whole text.
    template <auto PageMember>
    static constexpr Entry PageListText(int id, ListEntries (*entries)() = nullptr) {
        return PageOnly(FieldKind::ListText, id, entries, &ExchangeListText<PageMember>);
    }

    // A radio group.
    template <auto PageMember>
    static constexpr Entry PageRadio(std::span<const RadioChoice> choices) {
        Entry entry = PageOnly(FieldKind::Radio, choices.empty() ? kNoId : choices.front().id, nullptr, nullptr);
        entry.choices = choices;
        entry.choiceMember = [](Page& page) -> int& { return Ref<PageMember>(page); };
        return entry;
    }

    // A check box that mirrors a text member: when the page opens it shows
    // the text as `shows` says, and a click stores `on` or `off` in the
    // text; the text changes only by a click. The check box's own member
    // is the page's working value.
    template <auto CheckMember, auto TextMember>
    static constexpr Entry Mirror(int id, const char* on, const char* off, MirrorShows shows = MirrorShows::WhenOn) {
        Entry entry = PageCheck<CheckMember>(id);
        entry.mirrorText = [](Page& page) -> std::string& { return Ref<TextMember>(page); };
        entry.mirrorCheck = [](Page& page) -> int& { return Ref<CheckMember>(page); };
        entry.onText = on;
        entry.offText = off;
        entry.onUnlessOff = shows == MirrorShows::UnlessOff;
        return entry;
    }
    // ---- What the table drives ----

    static void CopyIn(std::span<const Entry> entries, Page& page, const Source& source) {
        for (const Entry& entry : entries) entry.copyIn(page, source);
    }
    static void CopyBack(std::span<const Entry> entries, const Page& page, Source& source) {
        for (const Entry& entry : entries) entry.copyBack(page, source);
    }

    // DoDataExchange: every field that has a control, in table order. Where
    // several are refused, the one first on the page is (CDataExchange).
    static void Exchange(std::span<const Entry> entries, CDataExchange* pDX, Page& page) {
        for (const Entry& entry : entries) {
            if (entry.exchange) entry.exchange(pDX, entry, page);
        }
    }

    // In the constructor: radio buttons store their values when clicked, and
    // a check box that enables other fields updates them when clicked. A
    // click reads its own box and nothing else (ReadField): no value is
    // judged on a click, only at OK, Apply and on leaving the page. A page
    // that binds its own handler to such a check box later replaces this
    // one and calls Enable itself.
    static void BindHandlers(std::span<const Entry> entries, Page& page) {
        for (const Entry& entry : entries) {
            if (entry.kind == FieldKind::Radio) BindRadioChoices(page, entry.choices, entry.choiceMember(page));
        }
        for (const Entry& entry : entries) {
            if (!entry.mirrorText) continue;
            page.BindFunction(ControlEvent::Clicked, entry.id, [&entry, &page] {
                ReadField(entry, page);
                entry.mirrorText(page) = entry.mirrorCheck(page) ? entry.onText : entry.offText;
            });
        }
        for (const Entry& entry : entries) {
            if (entry.kind != FieldKind::Check || !EnablesOthers(entries, entry.id)) continue;
            page.BindFunction(ControlEvent::Clicked, entry.id, [entries, &entry, &page] {
                ReadField(entry, page);
                Enable(entries, page);
            });
        }
        NoteEnablingBoxes(entries, page);
    }

    // Tells the page which check box enables each field (so that a refusal
    // of a greyed field names the box and focuses it: CDialog::RefuseValue).
    static void NoteEnablingBoxes(std::span<const Entry> entries, Page& page) {
        for (const Entry& entry : entries) {
            if (entry.enabledBy == kNoId) continue;
            if (entry.kind == FieldKind::Radio) {
                for (const RadioChoice& choice : entry.choices) page.SetEnablingBox(choice.id, entry.enabledBy);
            } else {
                page.SetEnablingBox(entry.id, entry.enabledBy);
            }
        }
    }

    // Reads the control of `entry` alone into its member, judging nothing
    // and telling nothing: what a click on a check box reads, so that a
    // click never refuses another field's value (that waits for OK, Apply
    // or leaving the page).
    static void ReadField(const Entry& entry, Page& page) {
        if (!entry.exchange || !page.IsOpen()) return;
        Entry unjudged = entry;
        unjudged.maxChars = 0;
        CDataExchange exchange(&page, true);
        entry.exchange(&exchange, unjudged, page);
    }
    // The same by control id; false when the table has no such field.
    static bool ReadField(std::span<const Entry> entries, int id, Page& page) {
        const Entry* entry = Find(entries, id);
        if (!entry) return false;
        ReadField(*entry, page);
        return true;
    }

    // Fills the lists the table knows.
    static void FillLists(std::span<const Entry> entries, DialogControls& controls) {
        for (const Entry& entry : entries) {
            if (entry.entries) FillList(controls, entry.id, entry.entries());
        }
    }

    // Shows each radio group's value.
    static void ShowRadios(std::span<const Entry> entries, Page& page) {
        for (const Entry& entry : entries) {
            if (entry.kind == FieldKind::Radio) ShowRadioChoice(page, entry.choices, entry.choiceMember(page));
        }
    }

    // Enables each field that a check box enables, by the page's value of
    // that check box.
    static void Enable(std::span<const Entry> entries, Page& page) {
        for (const Entry& entry : entries) {
            if (entry.enabledBy == kNoId) continue;
            const Entry* check = Find(entries, entry.enabledBy);
            if (!check || !check->flag) continue;
            const bool on = check->flag(page) != 0;
            if (entry.kind == FieldKind::Radio) {
                for (const RadioChoice& choice : entry.choices) page.GetDlgItem(choice.id)->EnableWindow(on);
            } else {
                page.GetDlgItem(entry.id)->EnableWindow(on);
            }
        }
    }

    // Sets each mirror check box's member from its text.
    static void ReadMirrors(std::span<const Entry> entries, Page& page) {
        for (const Entry& entry : entries) {
            if (!entry.mirrorText) continue;
            const std::string& text = entry.mirrorText(page);
            entry.mirrorCheck(page) = (entry.onUnlessOff ? text != entry.offText : text == entry.onText) ? 1 : 0;
        }
    }

    // OnInitDialog, after the base's: fills the lists, shows the members,
    // the mirrors, the radio groups and the enabling.
    static void Open(std::span<const Entry> entries, Page& page) {
        FillLists(entries, *page.Controls());
        ReadMirrors(entries, page);
        page.UpdateData(false);
        ShowRadios(entries, page);
        Enable(entries, page);
    }

    // The text of entry `index` of the list of control `id` as the table
    // fills it; "" outside the list or for a list the table does not fill.
    static std::string EntryText(std::span<const Entry> entries, int id, int index) {
        const Entry* entry = Find(entries, id);
        if (!entry || !entry->entries || index < 0) return {};
        const ListEntries list = entry->entries();
        return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : std::string();
    }

    // The entry of control `id`, or nullptr.
    static const Entry* Find(std::span<const Entry> entries, int id) {
        for (const Entry& entry : entries) {
            if (entry.id == id && id != kNoId) return &entry;
        }
        return nullptr;
    }

private:
    // The member `M` (or array element, see At) of `object`.
    template <auto M, class Object>
    static constexpr decltype(auto) Ref(Object& object) {
        using Named = std::remove_cvref_t<decltype(M)>;
        if constexpr (requires { Named::kConverted; }) {
            return Ref<Named::kMember>(object);
        } else if constexpr (requires { Named::kIndex; }) {
            return ((object.*Named::kArray)[Named::kIndex]);
        } else {
            return (object.*M);
        }
    }

    template <auto PageMember, auto SourceMember, auto Rule, int Offset = 0>
    static constexpr Entry StoredUnder(Entry entry) {
        entry.copyBack = [](const Page& page, Source& source) {
            const auto& value = Ref<PageMember>(page);
            if constexpr (std::is_same_v<decltype(Rule(value)), bool>) {
                if (!Rule(value)) return;
                if constexpr (Offset != 0) {
                    Assign(Ref<SourceMember>(source), static_cast<long long>(value) + Offset);
                } else {
                    Assign(Ref<SourceMember>(source), value);
                }
            } else {
                Assign(Ref<SourceMember>(source), Rule(value));
            }
        };
        return entry;
    }

    // The copying in of Value and IndexValue, alone where a rule decides what
    // goes back: the source's value, and a list index source - Offset.
    template <auto PageMember, auto SourceMember>
    static constexpr Entry CopiedIn() {
        Entry entry;
        entry.copyIn = [](Page& page, const Source& source) {
            Assign(Ref<PageMember>(page), Ref<SourceMember>(source));
        };
        return entry;
    }
    template <auto PageMember, auto SourceMember, int Offset>
    static constexpr Entry IndexedIn() {
        Entry entry;
        entry.copyIn = [](Page& page, const Source& source) {
            Assign(Ref<PageMember>(page), static_cast<long long>(Ref<SourceMember>(source)) - Offset);
        };
        return entry;
    }

    using ExchangeFunction = void (*)(CDataExchange* pDX, const Entry& entry, Page& page);

    template <auto PageMember>
    static void ExchangeText(CDataExchange* pDX, const Entry& entry, Page& page) {
        if (entry.maxChars > 0) {
            DDX_Text(pDX, entry.id, Ref<PageMember>(page), entry.maxChars);
        } else {
            DDX_Text(pDX, entry.id, Ref<PageMember>(page));
        }
    }

    template <auto PageMember>
    static void ExchangeIndex(CDataExchange* pDX, const Entry& entry, Page& page) {
        DDX_CBIndex(pDX, entry.id, Ref<PageMember>(page));
    }

    template <auto PageMember>
    static void ExchangeListText(CDataExchange* pDX, const Entry& entry, Page& page) {
        DDX_CBStringExact(pDX, entry.id, Ref<PageMember>(page));
    }

    // `Exchange`, then the judgement of a text the user changed (see
    // CheckedText).
    // The field's own check speaks first; a text it lets through is then
    // held to the edit's limit, in the words of DDX_Text.
    template <auto PageMember, ExchangeFunction Exchange, auto Check>
    static void ExchangeChecked(CDataExchange* pDX, const Entry& entry, Page& page) {
        if (!pDX->m_bSaveAndValidate) return Exchange(pDX, entry, page);
        auto& value = Ref<PageMember>(page);
        const auto before = value;
        Entry unlimited = entry;
        unlimited.maxChars = 0;
        Exchange(pDX, unlimited, page);
        if (pDX->ControlFailed() || value == before) return;
        const std::string refusal = Judged<Check>(std::as_const(page), std::as_const(value));
        if (!refusal.empty()) {
            value = before;
            return pDX->Fail(refusal);
        }
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
            if (entry.maxChars > 0 && static_cast<int>(value.size()) > entry.maxChars) {
                value = before;
                pDX->FailField(MaxCharsTakes(entry.maxChars));
            }
        }
    }

    // What `Check` answers for `value` on `page`.
    template <auto Check, class Value>
    static std::string Judged(const Page& page, const Value& value) {
        if constexpr (std::is_invocable_v<decltype(Check), const Page&, const Value&>) {
            return Check(page, value);
        } else {
            return Check(value);
        }
    }

    template <auto PageMember, ExchangeFunction Exchange, auto Check>
    static constexpr Entry WithCheck(Entry entry) {
        entry.exchange = &ExchangeChecked<PageMember, Exchange, Check>;
        return entry;
    }

    // A control only the page holds: nothing is copied in or back.
    static constexpr Entry PageOnly(FieldKind kind, int id, ListEntries (*entries)(), ExchangeFunction exchange) {
        Entry entry;
        entry.copyIn = [](Page&, const Source&) {};
        entry.copyBack = [](const Page&, Source&) {};
        entry.kind = kind;
        entry.id = id;
        entry.entries = entries;
        entry.exchange = exchange;
        return entry;
    }

    // The control entry `control` with the copying of `copy`.
    static constexpr Entry Joined(Entry control, const Entry& copy) {
        control.copyIn = copy.copyIn;
        control.copyBack = copy.copyBack;
        return control;
    }

    static bool EnablesOthers(std::span<const Entry> entries, int id) {
        for (const Entry& entry : entries) {
            if (entry.enabledBy == id) return true;
        }
        return false;
    }

    template <class To, class From>
    static void Assign(To& to, const From& from) {
        if constexpr (std::is_arithmetic_v<To> && std::is_arithmetic_v<From>) {
            to = static_cast<To>(from);
        } else {
            to = from;
        }
    }
};

}  // namespace zorvex
