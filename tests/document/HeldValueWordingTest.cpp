// The list's lines and their order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeldValueTestSupport.h"
#include "document/HeldValueCheck.h"

namespace {

std::vector<std::string> Lines(const std::function<void(CZorvexDoc&)>& set) {
    CZorvexDoc doc;
    zorvex::test::MakeCheckedDocument(doc, set);
    std::vector<std::string> lines;
    for (const zorvex::HeldValueChange& change : zorvex::FindHeldValueChanges(doc))
        lines.push_back(zorvex::DescribeHeldValueChange(change));
    return lines;
}

TEST(HeldValueWording, EachLineSaysWhatTheRadioDoesWithTheValue) {
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> set;
        std::vector<std::string> lines;
    } cases[] = {
        // A chain of values is named at the empty entry that ends it: "it"
        // for one value lost, "them" for several; a blank entry is said as
        // blank.
        {"an empty user tone before set ones", [](CZorvexDoc& d) { d.m_strUserTone3.clear(); },
         {"User Tone Table: Tone 3 is empty: Tone 4 to Tone E would not reach the radio; proposed: empty them"}},
        {"a blank user tone before set ones", [](CZorvexDoc& d) { d.m_strUserTone3 = " "; },
         {"User Tone Table: Tone 3 is blank: Tone 4 to Tone E would not reach the radio; proposed: empty them"}},
        {"an empty user tone before the last", [](CZorvexDoc& d) { d.m_strUserToneD.clear(); },
         {"User Tone Table: Tone D is empty: Tone E would not reach the radio; proposed: empty it"}},
        // Also where a tone before it is listed for its own value.
        {"a user tone too low before an empty one",
         [](CZorvexDoc& d) {
             d.m_strUserTone1 = "10";
             d.m_strUserTone2.clear();
         },
         {"User Tone Table: Tone 1: \"10\"; proposed \"16\"; as it stands the radio would hold empty",
          "User Tone Table: Tone 2 is empty: Tone 3 to Tone E would not reach the radio; proposed: empty them"}},
        // A menu position outside 1 to 32: the item is left off the menu.
        {"menu position 0", [](CZorvexDoc& d) { d.m_aMenuItems[4].m_strSequence = "0"; },
         {"Menu Options, Item 5, Menu Sequence: \"0\"; proposed \"5\"; as it stands the radio leaves Item 5 off its "
          "menu, and a Read gives \"256\""}},
        {"menu position 33", [](CZorvexDoc& d) { d.m_aMenuItems[4].m_strSequence = "33"; },
         {"Menu Options, Item 5, Menu Sequence: \"33\"; proposed \"5\"; as it stands the radio leaves Item 5 off its "
          "menu, and a Read gives \"33\""}},
        // In the editors' order: the channels come before the Selcall Data
        // window, though the layout holds the names after the selcall
        // tables.
        {"a channel name and a selcall call type",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "12";
             d.m_aFiveTones[0].m_nCall1 = 1;
             d.m_aFiveTones[0].m_nCall1Type = 4;
             d.m_aChannels[0].m_strName = "ch.1";
         },
         {"Channel 1, Name: \"ch.1\"; proposed \"CH1\"; as it stands the radio would hold blank",
          "Selcall Data, Selcall Table 1, Call 1 Type: 4; proposed 2; as it stands the radio would hold 0"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.lines, Lines(c.set)) << c.what;
    }
}

}  // namespace
