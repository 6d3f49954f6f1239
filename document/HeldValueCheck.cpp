#include "document/HeldValueCheck.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "document/ImageFrequency.h"
#include "document/ImageTones.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

namespace zorvex {
namespace {

std::string_view WithoutTrailingBlanks(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

bool IsEmptyText(const DataFileValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && text->empty();
}

double NumberOf(const DataFileValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) return static_cast<double>(v);
            else return 0.0;
        },
        value);
}

// Two texts as the editors show them.
bool SameText(ValueMeaning meaning, const std::string& a, const std::string& b) {
    if (a == b) return true;
    switch (meaning) {
    case ValueMeaning::Number: {
        double x = 0.0;
        double y = 0.0;
        return ParseWholeDouble(a, x) && ParseWholeDouble(b, y) && x == y;
    }
    case ValueMeaning::Frequency: {
        const EncodedFrequency x = EncodeFrequency(a, 0);
        const EncodedFrequency y = EncodeFrequency(b, 0);
        if (x.status == FrequencyStatus::Empty || y.status == FrequencyStatus::Empty) return x.status == y.status;
        return x.hertz == y.hertz;
    }
    case ValueMeaning::Display:
    case ValueMeaning::Alias: return WithoutTrailingBlanks(a) == WithoutTrailingBlanks(b);
    case ValueMeaning::UserTone: {
        const UserTone x = EncodeUserTone(a);
        const UserTone y = EncodeUserTone(b);
        return x.present == y.present && x.words.divisor == y.words.divisor && x.words.second == y.words.second;
    }
    case ValueMeaning::CustomTone: {
        const ToneWords x = EncodeCustomTone(a);
        const ToneWords y = EncodeCustomTone(b);
        return x.divisor == y.divisor && x.second == y.second;
    }
    case ValueMeaning::Truth:
    case ValueMeaning::Held:
    case ValueMeaning::Exact: break;
    }
    return false;
}

bool SameMeaning(ValueMeaning meaning, const DataFileValue& a, const DataFileValue& b) {
    if (a == b) return true;
    if (std::holds_alternative<std::string>(a) && std::holds_alternative<std::string>(b)) {
        return SameText(meaning, std::get<std::string>(a), std::get<std::string>(b));
    }
    if (meaning == ValueMeaning::Truth) return (NumberOf(a) != 0.0) == (NumberOf(b) != 0.0);
    return NumberOf(a) == NumberOf(b);
}

std::string ValueText(const DataFileValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    if (const auto* number = std::get_if<double>(&value)) return FormatText("%g", *number);
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<uint32_t>(&value)) return std::to_string(*number);
    return {};
}

std::string PlaceOf(const DataFileBlock& block, const DataFileField& field, int row) {
    if (block.rowPlace[0] == '\0') return field.where;
    std::string place = FormatText(block.rowPlace, row + 1);
    if (field.where[0] != '\0') place += std::string(", ") + field.where;
    return place;
}

// Whether the image carries a value: a document of the same model that sends
// all it can (every channel programmed, every check box that the sending of
// a value depends on ticked) is built with other values in the field's
// place; the value is carried when one of them changes the image. A value is
// judged in that document, not in the one checked, so that one value leaving
// out another by accident (an empty user tone before set ones) does not hide
// the loss.
class ImageProbe {
public:
    explicit ImageProbe(const CZorvexDoc& doc) {
        m_work.m_nModel = doc.m_nModel;
        m_work.ApplyModel();
        m_work.UpdateModel();
        const std::string frequency = FormatText("%.5f", std::ceil(m_work.m_dBandLow));
        for (CChData& channel : m_work.m_aChannels) {
            channel.m_strRxFreq = frequency;
            channel.m_strTxFreq = frequency;
        }
        for (const DataFileBlock& block : DataFileLayout()) {
            for (const DataFileField& field : block.fields) {
                if (field.sentWhen) m_work.*field.sentWhen = 1;
            }
        }
    }

    // Whether any value of the field changes the image of the document that
    // sends all it can. A table's columns follow one rule in every row, so
    // the first row answers for all.
    bool Carries(const DataFileField& field, int firstRow) {
        const DataFileValue kept = GetFieldValue(field, m_work, firstRow);
        const std::array<uint8_t, CZorvexDoc::kRadioImageSize> base = ImageWith(field, firstRow, kept);
        bool carried = false;
        for (const DataFileValue& probe : GenericProbes(kept)) {
            if (probe != kept && ImageWith(field, firstRow, probe) != base) {
                carried = true;
                break;
            }
        }
        SetFieldValue(field, m_work, firstRow, kept);
        return carried;
    }

private:
    std::array<uint8_t, CZorvexDoc::kRadioImageSize> ImageWith(const DataFileField& field, int row,
                                                              const DataFileValue& value) {
        SetFieldValue(field, m_work, row, value);
        m_work.BuildRadioImage();
        return m_work.m_byRadioImage;
    }

    // Values unlike `value` of the field's type: near and far numbers,
    // texts of digits and letters, and frequencies of the band.
    std::vector<DataFileValue> GenericProbes(const DataFileValue& value) const {
        if (std::holds_alternative<std::string>(value)) {
            std::vector<DataFileValue> probes;
            for (std::string probe : {std::string("1"), std::string("2"), std::string("12"), std::string("100"),
                                      std::string("1000"), std::string("AB"), std::string("B"), std::string("Yes"),
                                      std::string("No"), std::string("Wide"), std::string("Narrow"),
                                      std::string("High"), std::string("Low"), std::string("Off"), std::string("Invert"),
                                      FormatText("%.5f", std::ceil(m_work.m_dBandLow)),
                                      FormatText("%.5f", std::floor((m_work.m_dBandLow + m_work.m_dBandHigh) / 2))}) {
                probes.emplace_back(std::move(probe));
            }
            return probes;
        }
        return std::visit(
            [](const auto& v) -> std::vector<DataFileValue> {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, double>) {
                    return {DataFileValue(v + 1.0), DataFileValue(v * 2.0 + 1.0)};
                } else if constexpr (std::is_arithmetic_v<T>) {
                    return {DataFileValue(static_cast<T>(v + 1)), DataFileValue(static_cast<T>(v - 1)),
                            DataFileValue(static_cast<T>(v + 10)), DataFileValue(static_cast<T>(v + 100)),
                            DataFileValue(T{0}), DataFileValue(T{1})};
                } else {
                    return {};
                }
            },
            value);
    }

    CZorvexDoc m_work;   // the document that sends all it can
};

// Whether the image carries the field, for documents of `doc`'s model. The
// answer depends on the model and the field alone, so it is worked out once
// (the image never carries reserved values, or a channel's tune row, which
// the Read works out from its frequency); the document that sends all it can
// is made, in `probe`, only for a field not yet answered.
bool ImageCarries(const CZorvexDoc& doc, const DataFileField& field, int firstRow, std::optional<ImageProbe>& probe) {
    static std::mutex guard;
    static std::map<std::pair<uint32_t, const DataFileField*>, bool> known;
    const std::pair<uint32_t, const DataFileField*> key{doc.m_nModel, &field};
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (const auto found = known.find(key); found != known.end()) return found->second;
    }
    if (!probe) probe.emplace(doc);
    const bool carried = probe->Carries(field, firstRow);
    const std::lock_guard<std::mutex> lock(guard);
    known[key] = carried;
    return carried;
}

// The document's value and the radio's are one when the image is the same
// with either in its place: an alias left empty shows its row's code (the
// image holds the code there and the radio reads it back as empty), and a
// level is held in steps. One copy of the document serves every value.
class AlikeProbe {
public:
    explicit AlikeProbe(const CZorvexDoc& doc) : m_doc(doc) {}

    bool RadioHoldsAlike(const DataFileField& field, int row, const DataFileValue& held) {
        if (!m_copy) {
            m_copy = std::make_unique<CZorvexDoc>();
            m_copy->CopyConfigurationFrom(m_doc);
        }
        const DataFileValue kept = GetFieldValue(field, *m_copy, row);
        SetFieldValue(field, *m_copy, row, held);
        m_copy->BuildRadioImage();
        SetFieldValue(field, *m_copy, row, kept);
        return m_copy->m_byRadioImage == m_doc.m_byRadioImage;
    }

private:
    const CZorvexDoc& m_doc;
    std::unique_ptr<CZorvexDoc> m_copy;
};

}  // namespace

std::vector<HeldValueChange> FindHeldValueChanges(const CZorvexDoc& doc, bool radio8K) {
    CZorvexDoc radio;
    radio.m_byRadioImage = doc.m_byRadioImage;
    radio.m_bRadio8K = radio8K ? 1 : 0;
    radio.ParseRadioImage();

    std::vector<HeldValueChange> changes;
    std::optional<ImageProbe> probe;  // made for the first field not yet answered
    AlikeProbe alike(doc);
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                const DataFileValue shown = GetFieldValue(field, doc, row);
                DataFileValue held = GetFieldValue(field, radio, row);
                if (SameMeaning(field.meaning, shown, held)) continue;
                if (field.sentWhen && !(doc.*field.sentWhen)) continue;
                if (field.sentIf && !field.sentIf(doc, row)) continue;
                // An alias is one with the radio's only where one of them is
                // empty (the row's code shows in its place); a level always
                // when the radio holds it alike.
                const bool heldAlike = field.meaning == ValueMeaning::Held ||
                                       (field.meaning == ValueMeaning::Alias && (IsEmptyText(shown) || IsEmptyText(held)));
                if (heldAlike && alike.RadioHoldsAlike(field, row, held)) continue;
                if (!ImageCarries(doc, field, block.firstRow, probe)) continue;
                changes.push_back(
                    {PlaceOf(block, field, row), ValueText(shown), ValueText(held), &field, row, std::move(held)});
            }
        }
    }
    return changes;
}

std::string DescribeHeldValueChange(const HeldValueChange& change) {
    return change.place + ": " + change.documentValue + "; the radio would hold " + change.radioValue;
}

void TakeRadioValues(CZorvexDoc& doc, std::span<const HeldValueChange> changes) {
    if (changes.empty()) return;
    for (const HeldValueChange& change : changes) SetFieldValue(*change.field, doc, change.row, change.radio);
    doc.SetModifiedFlag();
    doc.UpdateAllViews(nullptr);
}

}  // namespace zorvex
