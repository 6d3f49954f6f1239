// Copying many values between a source (the document, a record) and a page
// or dialog, as a table: one entry per value, giving the page member, the
// source member and how the value travels. CopyIn fills the page before it
// opens; CopyBack stores the page's values after OK.
//
//     using B = zorvex::Bindings<CScanOptionPage, CZorvexDoc>;
//     const B::Entry kScanBindings[] = {
//         B::Index<&CScanOptionPage::m_nScanSpeed, &CZorvexDoc::m_nScanSpeed, 2>(),
//         B::Value<&CScanOptionPage::m_bToneScan, &CZorvexDoc::m_bToneScan>(),
//         B::ListText<&CScanOptionPage::m_strTxChannel, &CZorvexDoc::m_strScanTxChannel>(),
//     };
//     B::CopyIn(kScanBindings, page, doc);
//     ... run the sheet ...
//     B::CopyBack(kScanBindings, page, doc);
//
// Lists: a list shows its value as an index (source value - offset) or as a
// text. A list that reads back with nothing selected (index -1, or an empty
// text) leaves the source's value as it was, so a page that was only looked
// at changes nothing, even for values its list cannot show.
#pragma once

#include <span>
#include <string>
#include <type_traits>

namespace zorvex {

template <class Page, class Source>
class Bindings {
public:
    struct Entry {
        void (*copyIn)(Page& page, const Source& source);
        void (*copyBack)(const Page& page, Source& source);
    };

    // A value that travels unchanged (a text, a check, a radio choice).
    template <auto PageMember, auto SourceMember>
    static constexpr Entry Value() {
        return {[](Page& page, const Source& source) { Assign(page.*PageMember, source.*SourceMember); },
                [](const Page& page, Source& source) { Assign(source.*SourceMember, page.*PageMember); }};
    }

    // A list index: the page shows source - Offset, the source receives
    // index + Offset; index -1 (nothing selected) keeps the source's value.
    template <auto PageMember, auto SourceMember, int Offset = 0>
    static constexpr Entry Index() {
        return {[](Page& page, const Source& source) {
                    Assign(page.*PageMember, static_cast<long long>(source.*SourceMember) - Offset);
                },
                [](const Page& page, Source& source) {
                    const long long index = page.*PageMember;
                    if (index != -1) Assign(source.*SourceMember, index + Offset);
                }};
    }

    // A list shown by its text; an empty text (no entry selected) keeps the
    // source's text.
    template <auto PageMember, auto SourceMember>
    static constexpr Entry ListText() {
        return {[](Page& page, const Source& source) { page.*PageMember = source.*SourceMember; },
                [](const Page& page, Source& source) {
                    if (!(page.*PageMember).empty()) source.*SourceMember = page.*PageMember;
                }};
    }

    // Carried through the page unchanged: the page holds it, no control
    // shows it, and it comes back as it went in.
    template <auto PageMember, auto SourceMember>
    static constexpr Entry Hidden() {
        return Value<PageMember, SourceMember>();
    }

    static void CopyIn(std::span<const Entry> entries, Page& page, const Source& source) {
        for (const Entry& entry : entries) entry.copyIn(page, source);
    }
    static void CopyBack(std::span<const Entry> entries, const Page& page, Source& source) {
        for (const Entry& entry : entries) entry.copyBack(page, source);
    }

private:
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
