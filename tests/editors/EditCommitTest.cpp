// Storing an editor's values: the document is marked (and its views
// updated) only when the configuration changed, or on every OK where the
// editor's rule says so.
#include <gtest/gtest.h>

#include <functional>

#include "document/ZorvexDoc.h"
#include "editors/EditCommit.h"

namespace {

using namespace zorvex;

// Counts each OnUpdate call, so that a case can check whether the views were refreshed once or not
// at all.
struct UpdateCounter : CDocumentObserver {
    void OnUpdate(CDocumentObserver*, intptr_t, void*) override { ++updates; }
    int updates = 0;
};

TEST(CommitEdit, MarksAndUpdatesOnlyWhatItsRuleAsks) {
    // Each case stores through `store`, then commits under rule `mark`. It expects CommitEdit to
    // answer `marked`, and one view update only when both `marked` and `views` hold; for example,
    // "an option value" marks but has `views` false, so it expects 0 updates.
    struct Case {
        const char* what;
        std::function<void(CZorvexDoc&)> store;
        CommitMark mark;
        bool views;
        bool marked;
    };
    // The self-assignment in "nothing changed" leaves the configuration equal, so WhenChanged
    // marks nothing even though views are asked for.
    const Case cases[] = {
        {"nothing changed", [](CZorvexDoc& d) { d.m_nScanSpeed = d.m_nScanSpeed; }, CommitMark::WhenChanged, true,
         false},
        {"an option value", [](CZorvexDoc& d) { ++d.m_nScanSpeed; }, CommitMark::WhenChanged, false, true},
        {"a channel", [](CZorvexDoc& d) { d.m_aChannels[254].m_strName = "X"; }, CommitMark::WhenChanged, true, true},
        {"a table record", [](CZorvexDoc& d) { d.m_aSignalStatuses[29].m_strAlias = "X"; }, CommitMark::WhenChanged,
         false, true},
        {"a menu record", [](CZorvexDoc& d) { d.m_aMenuItems[0].m_bEnable = !d.m_aMenuItems[0].m_bEnable; },
         CommitMark::WhenChanged, false, true},
        {"nothing, on every OK", [](CZorvexDoc&) {}, CommitMark::Always, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document and counter per case, so that the modified flag and the update count
        // start clean.
        CZorvexDoc doc;
        UpdateCounter views;
        doc.AddView(&views);
        EXPECT_EQ(CommitEdit(
                      doc, [&] { c.store(doc); }, c.mark, c.views),
                  c.marked);
        EXPECT_EQ(doc.IsModified(), c.marked);
        EXPECT_EQ(views.updates, c.marked && c.views ? 1 : 0);
        doc.RemoveView(&views);
    }
    // A store that answers false confirmed nothing (a row editor's Cancel).
    CZorvexDoc doc;
    // A store that answers false leaves the document unmarked even under Always; only the later
    // true marks it.
    EXPECT_FALSE(CommitEdit(doc, [] { return false; }, CommitMark::Always));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(CommitEdit(doc, [] { return true; }, CommitMark::Always));
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
