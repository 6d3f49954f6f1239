/*
 * Settles held-value proposals for a document into listed changes, and takes chosen entries by
 * setting every value each carries.
 */
#include "document/HeldValueCheck.h"

#include "document/HeldValueProposal.h"
#include "document/HeldValueWording.h"
#include "document/ZorvexDoc.h"

namespace zorvex {

std::vector<HeldValueChange> FindHeldValueChanges(const CZorvexDoc& doc, bool radio8K) {
    return held::ListChanges(held::SettleProposals(doc, radio8K), doc);
}

void TakeProposedValues(CZorvexDoc& doc, std::span<const HeldValueChange> changes) {
    // Empty input returns early, leaving the modified flag and the views untouched.
    if (changes.empty()) return;
    for (const HeldValueChange& change : changes) {
        for (const HeldValueSetting& setting : change.take) SetFieldValue(*setting.field, doc, setting.row, setting.value);
    }
    doc.SetModifiedFlag();
    doc.UpdateAllViews(nullptr);
}

}  // namespace zorvex
