// A document that holds a file the user opened and has changed since: what a
// refused load must leave exactly as it is.
#pragma once

#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"

namespace zorvex::test {

inline void OpenAndChange(CZorvexDoc& doc) {
    doc.SetPathName("/home/user/mine.vdl");
    doc.SetModifiedFlag(true);
    doc.m_strPowerOnMessage = "MINE";
}

inline void ExpectStillOpenAndChanged(const CZorvexDoc& doc) {
    EXPECT_EQ(doc.m_strPowerOnMessage, "MINE");
    EXPECT_EQ(doc.GetPathName(), "/home/user/mine.vdl");
    EXPECT_EQ(doc.GetTitle(), "mine.vdl");
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace zorvex::test
