// Pins every binding of a page or dialog: a table written from the page's
// control list (control, how it shows its value, the document or record
// member) drives two checks.
//
// Shown: for each pin, the member alone gets a value of its own; the page
// opens and every control must show its own member's value (the marked one
// or the baseline). Stored: for each pin, the page opens on the baseline,
// the pin's control alone changes, OK; only that member may have changed.
//
// A binding that points at another member, or two bindings swapped, fail
// one of them; the round trip "open, OK, compare" cannot see a swap.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ControlGroups.h"
#include "platform/DialogControls.h"
#include "platform/DialogScript.h"

namespace zorvex::pins {

// A member of the source as a number or a text, whatever its type.
template <class Source>
struct Member {
    std::function<long long(const Source&)> number;
    std::function<void(Source&, long long)> setNumber;
    std::function<std::string(const Source&)> text;
    std::function<void(Source&, const std::string&)> setText;
};

template <auto M, class Source>
Member<Source> Of() {
    using T = std::remove_cvref_t<decltype(std::declval<Source&>().*M)>;
    Member<Source> member;
    if constexpr (std::is_same_v<T, std::string>) {
        member.text = [](const Source& s) { return s.*M; };
        member.setText = [](Source& s, const std::string& v) { s.*M = v; };
    } else {
        member.number = [](const Source& s) { return static_cast<long long>(s.*M); };
        member.setNumber = [](Source& s, long long v) { s.*M = static_cast<T>(v); };
    }
    return member;
}

enum class Shows {
    Index,   // a list's selected index: member - offset
    Text,    // a list's selected text, or an edit's text
    Check,   // a check box: 0 or 1
    Radio,   // a radio group: the button that stands for the member's value
    Slider,  // a track bar's position: the member's value
};

// One control and the member it shows. The three values are what the
// member holds before (baseline), what the shown check marks it with, and
// what the stored check changes the control to; numbers are list indexes
// (Index), member values (Check, Radio); texts are list or edit texts.
template <class Source>
struct Pin {
    int id = kNoId;
    Shows shows = Shows::Index;
    Member<Source> member;
    int offset = 0;  // Index: member = index + offset
    long long base = 0, mark = 1, change = 2;
    std::string baseText, markText, changeText;
    std::vector<RadioChoice> choices;  // Radio
    bool click = false;                // Check: changed by a click, as the user does
};

template <auto M, class Source>
Pin<Source> Index(int id, int offset = 0, long long base = 0, long long mark = 1, long long change = 2) {
    Pin<Source> pin;
    pin.id = id;
    pin.shows = Shows::Index;
    pin.member = Of<M, Source>();
    pin.offset = offset;
    pin.base = base, pin.mark = mark, pin.change = change;
    return pin;
}

template <auto M, class Source>
Pin<Source> Check(int id) {
    Pin<Source> pin;
    pin.id = id;
    pin.shows = Shows::Check;
    pin.member = Of<M, Source>();
    pin.base = 0, pin.mark = 1, pin.change = 1;
    return pin;
}

// A track bar at the member's value.
template <auto M, class Source>
Pin<Source> Slider(int id, long long base = 10, long long mark = 20, long long change = 30) {
    Pin<Source> pin = Index<M, Source>(id, 0, base, mark, change);
    pin.shows = Shows::Slider;
    return pin;
}

// A check box that mirrors a text member: `off` shows it clear, `on`
// checked, and a click on the clear box stores `on` (a radio button over a
// text, such as "Narrow" / "Wide", pins the same way on its "on" button).
template <auto M, class Source>
Pin<Source> Mirror(int id, std::string off, std::string on) {
    Pin<Source> pin = Check<M, Source>(id);
    pin.baseText = std::move(off);
    pin.markText = on;
    pin.changeText = std::move(on);
    pin.click = true;
    return pin;
}

// A list or edit shown by its text.
template <auto M, class Source>
Pin<Source> Text(int id, std::string base, std::string mark, std::string change) {
    Pin<Source> pin;
    pin.id = id;
    pin.shows = Shows::Text;
    pin.member = Of<M, Source>();
    pin.baseText = std::move(base), pin.markText = std::move(mark), pin.changeText = std::move(change);
    return pin;
}

// A radio group: base, mark and change are the values of its first, second
// and last buttons.
template <auto M, class Source>
Pin<Source> Radio(std::vector<RadioChoice> choices) {
    Pin<Source> pin;
    pin.id = choices.front().id;
    pin.shows = Shows::Radio;
    pin.member = Of<M, Source>();
    pin.choices = std::move(choices);
    pin.base = pin.choices.front().value;
    pin.mark = pin.choices[1].value;
    pin.change = pin.choices.back().value;
    return pin;
}

template <class Source>
void Put(const Pin<Source>& pin, Source& source, bool marked) {
    if (pin.member.setText) {
        pin.member.setText(source, marked ? pin.markText : pin.baseText);
    } else if (pin.shows == Shows::Index) {
        pin.member.setNumber(source, (marked ? pin.mark : pin.base) + pin.offset);
    } else {
        pin.member.setNumber(source, marked ? pin.mark : pin.base);
    }
}

// What the control of `pin` shows, in the pin's terms.
template <class Source>
std::string Shown(const Pin<Source>& pin, const DialogControls& c) {
    switch (pin.shows) {
    case Shows::Index: return std::to_string(c.GetCurSel(pin.id));
    case Shows::Text: return c.GetText(pin.id);
    case Shows::Check: return std::to_string(c.GetCheck(pin.id));
    case Shows::Slider: return std::to_string(c.GetPos(pin.id));
    case Shows::Radio:
        for (const RadioChoice& choice : pin.choices) {
            if (c.GetCheck(choice.id)) return std::to_string(choice.value);
        }
        return "none";
    }
    return {};
}

template <class Source>
std::string Expected(const Pin<Source>& pin, bool marked) {
    if (pin.shows == Shows::Text) return marked ? pin.markText : pin.baseText;
    return std::to_string(marked ? pin.mark : pin.base);
}

template <class Source>
std::string Value(const Pin<Source>& pin, const Source& source) {
    return pin.member.text ? pin.member.text(source) : std::to_string(pin.member.number(source));
}

// Changes the control of `pin`: as code does (enabled or not), a radio
// group by a click on its button.
template <class Source>
void Change(const Pin<Source>& pin, DialogControls& c) {
    switch (pin.shows) {
    case Shows::Index: c.SetCurSel(pin.id, static_cast<int>(pin.change)); return;
    case Shows::Text:
        if (c.KindOf(pin.id) == ControlKind::Edit) {
            c.SetText(pin.id, pin.changeText);
        } else {
            c.SetCurSel(pin.id, c.FindStringExact(pin.id, -1, pin.changeText));
        }
        return;
    case Shows::Slider: c.SetPos(pin.id, static_cast<int>(pin.change)); return;
    case Shows::Check:
        if (pin.click) {
            c.UserClick(pin.id);
        } else {
            c.SetCheck(pin.id, static_cast<int>(pin.change));
        }
        return;
    case Shows::Radio:
        for (const RadioChoice& choice : pin.choices) {
            if (choice.value == pin.change) c.UserClick(choice.id);
        }
        return;
    }
}

// What the stored value of a changed pin must read.
template <class Source>
std::string Changed(const Pin<Source>& pin) {
    if (pin.shows == Shows::Text || pin.member.text) return pin.changeText;
    return std::to_string(pin.change + (pin.shows == Shows::Index ? pin.offset : 0));
}

// Opens the page or dialog on `source` and runs `script` in it; the source
// holds what OK stored.
template <class Source>
using Runner = std::function<void(Source& source, ScriptedDialogs::Script script)>;

// Runs both checks for `pins` on sources that `setUp` prepares (nullptr:
// as constructed); the baseline must survive an unchanged OK as it is.
template <class Source>
void CheckPins(const std::vector<Pin<Source>>& pins, const std::function<void(Source&)>& setUp,
               const Runner<Source>& run) {
    auto fresh = [&](Source& source) {
        if (setUp) setUp(source);
        for (const Pin<Source>& pin : pins) Put(pin, source, false);
    };
    Source base;
    fresh(base);
    {
        SCOPED_TRACE("OK without changes");
        Source source;
        fresh(source);
        run(source, [](DialogDriver& d) { d.Ok(); });
        for (const Pin<Source>& pin : pins) EXPECT_EQ(Value(pin, source), Value(pin, base)) << "control " << pin.id;
    }
    for (const Pin<Source>& marked : pins) {
        SCOPED_TRACE(testing::Message() << "shown: member of control " << marked.id << " marked");
        Source source;
        fresh(source);
        Put(marked, source, true);
        run(source, [&](DialogDriver& d) {
            for (const Pin<Source>& pin : pins) {
                EXPECT_EQ(Shown(pin, d.Controls()), Expected(pin, &pin == &marked)) << "control " << pin.id;
            }
            d.Cancel();
        });
    }
    for (const Pin<Source>& changed : pins) {
        SCOPED_TRACE(testing::Message() << "stored: control " << changed.id << " changed");
        Source source;
        fresh(source);
        run(source, [&](DialogDriver& d) {
            Change(changed, d.Controls());
            d.Ok();
        });
        for (const Pin<Source>& pin : pins) {
            const std::string expected = &pin == &changed ? Changed(pin) : Value(pin, base);
            EXPECT_EQ(Value(pin, source), expected) << "member of control " << pin.id;
        }
    }
}

}  // namespace zorvex::pins
