#include "editors/RadioOptions.h"

#include <functional>
#include <vector>

#include "document/ZorvexDoc.h"
#include "editors/BusyDtmfVoxPages.h"
#include "editors/EditCommit.h"
#include "editors/EmergencyOptionPages.h"
#include "editors/GroupOptionPages.h"
#include "editors/KeyOptionPages.h"
#include "editors/ScanOptionPages.h"
#include "editors/SpareOptionPages.h"
#include "platform/CommandTable.h"
#include "resources/Commands.h"

namespace zorvex {

namespace {

// The page objects of one run of the command. All three key pages exist;
// only the model's one is shown and filled.
struct RadioOptionPages {
    explicit RadioOptionPages(uint32_t model) : keyKind(KeyPageForModel(model)) {
        group.m_pPowerUpPage = &miscellaneous;
    }

    KeyAssignmentPage& KeyPage() {
        switch (keyKind) {
        case KeyPageKind::Six: return key6;
        case KeyPageKind::Seven: return key7;
        case KeyPageKind::Eight: break;
        }
        return key8;
    }

    const KeyPageKind keyKind;
    CScanOptionPage scan;
    CPscanOptionPage pscan;
    CBusyOptionPage busy;
    CDtmfOptionPage dtmf;
    CVoxOptionPage vox;
    CTotOptionPage tot;
    CPscOptionPage psc;
    CSquelchOptionPage squelch;
    CkeyOptionPage key8;
    CiskeyOptionPage key6;
    CMdKeyOptionPage key7;
    CEmergeOptionPage emergency;
    cGroupOptionPage group;
    CMIscallaneousOptionPage miscellaneous;
    CPasswordOptionPage password;
    CLoneWorkOptionPage loneWorker;
    CFixChannelOption fixChannel;
    CShuntingDialog shunting;
    CStartANIOption startAni;
    // Built and filled, never shown: the audio levels pass through it.
    CAudioOptionPage audio;
};

// A tab of the sheet: its page and how the document's values get into it.
struct OptionTab {
    CPropertyPage* page;
    std::function<void(const CZorvexDoc&)> copyIn;
};

template <class Page>
OptionTab Tab(Page& page) {
    return {&page, [&page](const CZorvexDoc& doc) { CopyIn(page, doc); }};
}

OptionTab KeyTab(KeyAssignmentPage& page) {
    return {&page, [&page](const CZorvexDoc& doc) { page.CopyIn(doc); }};
}

// The tabs in the sheet's order.
std::vector<OptionTab> SheetTabs(RadioOptionPages& p) {
    // clang-format off
    return {
        Tab(p.scan),
        Tab(p.pscan),
        Tab(p.busy),
        Tab(p.dtmf),
        Tab(p.vox),
        Tab(p.tot),
        Tab(p.psc),
        Tab(p.emergency),
        Tab(p.squelch),
        KeyTab(p.KeyPage()),
        Tab(p.group),
        Tab(p.miscellaneous),
        Tab(p.password),
        Tab(p.loneWorker),
        Tab(p.fixChannel),
        Tab(p.shunting),
        Tab(p.startAni),
    };
    // clang-format on
}

// After OK, in this order: the power-up channel is checked against the
// group sizes stored before it.
void StorePages(RadioOptionPages& p, CZorvexDoc& doc) {
    CopyBack(p.psc, doc);
    CopyBack(p.scan, doc);
    CopyBack(p.pscan, doc);
    CopyBack(p.tot, doc);
    CopyBack(p.vox, doc);
    CopyBack(p.squelch, doc);
    p.KeyPage().CopyBack(doc);
    CopyBack(p.group, doc);
    CopyBack(p.audio, doc);
    CopyBack(p.miscellaneous, doc);
    CopyBack(p.shunting, doc);
    CopyBackPowerUpChannel(p.miscellaneous, doc);
    CopyBack(p.busy, doc);
    CopyBack(p.dtmf, doc);
    CopyBack(p.password, doc);
    CopyBack(p.emergency, doc);
    CopyBack(p.loneWorker, doc);
    CopyBack(p.fixChannel, doc);
    CopyBack(p.startAni, doc);
}

}  // namespace

void OnRadioOptions(CZorvexDoc& doc) {
    COtherOption sheet("Radio Options");
    RadioOptionPages pages(doc.m_nModel);
    const std::vector<OptionTab> tabs = SheetTabs(pages);
    for (const OptionTab& tab : tabs) {
        sheet.AddPage(tab.page);
        tab.copyIn(doc);
    }
    CopyIn(pages.audio, doc);
    if (sheet.DoModal() != IDOK) return;
    // OK marks the document whether or not a value changed.
    CommitEdit(
        doc, [&] { StorePages(pages, doc); }, CommitMark::Always, true);
}

void RegisterRadioOptionsCommands(CommandTable& commands, CZorvexDoc& doc) {
    commands.Add(ID_RADIO_OPTIONS, [&doc] { OnRadioOptions(doc); });
}

}  // namespace zorvex
