// Documents as a data file may bring them: a random document (RandomDocuments.h)
// with, now and then, a value of every field of the data file layout that no
// editor accepts; and whether the editors accept a value, as far as the
// layout declares what each editor takes.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "document/DataFileLayout.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"
#include "RandomDocuments.h"

namespace zorvex::test {

inline bool Contains(const char* text, const char* part) { return std::string_view(text).find(part) != std::string_view::npos; }

// The fields every document keeps as a new document of its model has them:
// the model and its band.
inline bool KeptAsNew(const DataFileField& field) {
    return Contains(field.where, "Model menu") || Contains(field.where, "Model band");
}

inline std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class OddValues {
public:
    explicit OddValues(uint32_t seed) : m_dice(seed) {}

    DocumentDice& Dice() { return m_dice; }

    DataFileValue For(const DataFileField& field, const DataFileValue& current, const CZorvexDoc& doc) {
        switch (field.type) {
        case DataFileItemType::Int: return static_cast<int32_t>(Number(field));
        case DataFileItemType::UInt: return static_cast<uint32_t>(Number(field));
        case DataFileItemType::Double: return static_cast<double>(Number(field));
        case DataFileItemType::Text: {
            const std::string* text = std::get_if<std::string>(&current);
            return Text(field, text ? *text : std::string(), doc);
        }
        }
        return current;
    }

private:
    int Number(const DataFileField& field) {
        if (field.editor.ranged && m_dice.Chance(40)) {
            const int low = static_cast<int>(field.editor.low);
            const int high = static_cast<int>(field.editor.high);
            const std::array<int, 4> edges = {low - 1, high + 1, low, high};
            return m_dice.Pick(edges);
        }
        static constexpr std::array<int, 18> kNumbers = {255, 256, -1, 0,   1,   15,  16,   31,   32,
                                                         63,  64,  100, 101, 127, 128, 1000, -300, 7};
        return m_dice.Chance(30) ? m_dice.Int(-300, 1000) : m_dice.Pick(kNumbers);
    }

    std::string Text(const DataFileField& field, const std::string& current, const CZorvexDoc& doc) {
        switch (field.meaning) {
        case ValueMeaning::Frequency: return FrequencyText(doc);
        case ValueMeaning::UserTone:
        case ValueMeaning::CustomTone: {
            static constexpr std::array<const char*, 14> kTones = {
                "15", "99.5", "3000", "20000", "67.05", "0", "abc", "2885", "", " ", "1e-7", "100000", "-5", "300"};
            return m_dice.Pick(kTones);
        }
        default: break;
        }
        const int kind = m_dice.Int(0, 9);
        if (kind == 0 && !field.editor.offers.empty()) {
            const auto& offers = field.editor.offers;
            const std::string offer(offers[static_cast<size_t>(m_dice.Int(0, static_cast<int>(offers.size()) - 1))]);
            return m_dice.Chance(50) ? Lower(offer) : offer + " ";
        }
        if (kind == 1 && !field.editor.characters.empty()) {
            // Longer than the edit keeps, or with a character it refuses.
            std::string text = m_dice.TextOf(field.editor.characters, field.editor.length + 3);
            if (m_dice.Chance(50)) text.insert(text.begin() + m_dice.Int(0, static_cast<int>(text.size())), '.');
            return text;
        }
        if (kind == 2) return Lower(current);
        if (kind == 3) return current + (m_dice.Chance(50) ? "." : " ");
        static constexpr std::array<const char*, 34> kTexts = {
            "",    " ",      "    ", "n.e",  "A.B",  "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "030", "999",      "0",
            "abc", "1e-7",   "10",   "100000", "900", "Off", "Home", "-1", "255", "256", "Yes", "No", "Wide",
            "Narrow", "High", "Invert", "1.5", " 12", "12 ", "#*", "312.5625", "a", "0x1F", "z", "E"};
        return m_dice.Pick(kTexts);
    }

    // Frequencies on and off raster, in and out of the band, and texts that
    // are none.
    std::string FrequencyText(const CZorvexDoc& doc) {
        const int kind = m_dice.Int(0, 9);
        if (kind < 4) return m_dice.Frequency(doc.m_dBandLow, doc.m_dBandHigh);
        if (kind == 4) return FormatText("%.5f", doc.m_dBandLow - m_dice.Int(1, 50));
        if (kind == 5) return FormatText("%.5f", doc.m_dBandHigh + m_dice.Int(0, 50));
        if (kind == 6) return FormatText("%.6f", doc.m_dBandLow + m_dice.Int(0, 1000000) / 1e6 * 3);
        static constexpr std::array<const char*, 8> kOdd = {"900", "0", "abc", "", " ", "1e-7", "300.5.5", "-300"};
        return m_dice.Pick(kOdd);
    }

    DocumentDice m_dice;
};

// A random document of model 27 (FillRandomDocument: most channels
// programmed), then every value of the layout now and then one a file may
// hold that no editor accepts: a scalar one time in four, a table's value
// one time in twenty-five.
inline std::unique_ptr<CZorvexDoc> OddDocument(uint32_t seed, bool radio8K) {
    auto doc = std::make_unique<CZorvexDoc>();
    FillRandomDocument(*doc, seed, radio8K ? RadioMemory::Full8K : RadioMemory::Half4K);
    OddValues odd(seed * 7919u + 13u);
    for (const DataFileBlock& block : DataFileLayout()) {
        const int percent = block.rows > 1 ? 4 : 25;
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                if (KeptAsNew(field) || !odd.Dice().Chance(percent)) continue;
                SetFieldValue(field, *doc, row, odd.For(field, GetFieldValue(field, *doc, row), *doc));
            }
        }
    }
    // A Write needs one channel in use.
    if (doc->m_aChannels[0].m_strRxFreq.empty()) doc->m_aChannels[0].m_strRxFreq = "300.00000";
    return doc;
}

inline std::string WithoutTrailingBlanks(const std::string& text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

inline bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

inline std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : WithoutTrailingBlanks(text.substr(first));
}

// A number written as text, blanks around it aside; the field's word for 0
// ("Off", "Home") is 0.
inline std::optional<double> NumberText(const DataFileField& field, const std::string& text) {
    const std::string number = Trimmed(text);
    if (!field.editor.zeroWord.empty() && number == field.editor.zeroWord) return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

inline double NumberOf(const DataFileValue& value) {
    if (const auto* n = std::get_if<int32_t>(&value)) return *n;
    if (const auto* n = std::get_if<uint32_t>(&value)) return *n;
    if (const auto* n = std::get_if<double>(&value)) return *n;
    return 0.0;
}

// Whether the editors accept the value, as far as the layout declares it.
inline bool EditorsAccept(const DataFileField& field, const DataFileValue& value) {
    const EditorValues& editor = field.editor;
    const std::string* text = std::get_if<std::string>(&value);
    if (text && *text != Trimmed(*text) && editor.ranged) return false;
    if (editor.ranged && !(text && text->empty())) {
        std::optional<double> number;
        if (text) {
            number = NumberText(field, *text);
        } else {
            number = NumberOf(value);
        }
        if (!number || *number < editor.low || *number > editor.high) return false;
    }
    if (text && !editor.characters.empty()) {
        if (static_cast<int>(text->size()) > editor.length) return false;
        for (char c : *text) {
            if (editor.characters.find(c) == std::string_view::npos) return false;
        }
    }
    if (text && !editor.offers.empty()) {
        if (std::find(editor.offers.begin(), editor.offers.end(), *text) == editor.offers.end()) return false;
    }
    return true;
}

// A list's value that no list offers: the editors cannot show it.
inline bool NoListOffers(const DataFileField& field, const DataFileValue& value) {
    const bool listed = !field.editor.offers.empty() || field.editor.list;
    return listed && !EditorsAccept(field, value);
}

}  // namespace zorvex::test
