/*
 * Snapshots every option value and table an editor changes, so MarkEdit can compare the document
 * before and after an edit and mark it modified.
 */
#include "editors/EditCommit.h"

namespace zorvex {

// Copied with the records' copy constructors, which are exact.
EditedValues::EditedValues(const CZorvexDoc& doc)
    : options(doc),
      channels(doc.m_aChannels),
      twoTones(doc.m_aTwoTones),
      menuItems(doc.m_aMenuItems),
      fiveTones(doc.m_aFiveTones),
      tuneChannels(doc.m_aTuneChannels),
      signalEncodes(doc.m_aSignalEncodes),
      signalOptions(doc.m_aSignalOptions),
      signalDecodes(doc.m_aSignalDecodes),
      signalStatuses(doc.m_aSignalStatuses) {}

bool MarkEdit(CZorvexDoc& doc, const EditedValues& before, CommitMark mark, bool updateViews) {
    // Always skips the comparison, so the second snapshot is only built for WhenChanged.
    if (mark == CommitMark::WhenChanged && EditedValues(doc) == before) return false;
    doc.SetModifiedFlag(true);
    if (updateViews) doc.UpdateAllViews(nullptr);
    return true;
}

}  // namespace zorvex
