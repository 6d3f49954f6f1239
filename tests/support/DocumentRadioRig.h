// A simulated radio behind the link, with a document's image handed to the
// worker as the Program dialog hands it: for tests that write, read and
// verify documents through the real link code.
#pragma once

#include <cstdint>
#include <memory>

#include "document/ZorvexDoc.h"
#include "link/LinkRunner.h"
#include "support/LinkTestSupport.h"
#include "support/RadioSimPort.h"
#include "tools/radiosim/RadioSim.h"

namespace zorvex {

struct DocumentRadioRig {
    // `identity`: the radio's identity byte ('=' an 8 KB radio, '<' a 4 KB
    // one); `keepLog` false spares the simulator's byte log.
    explicit DocumentRadioRig(char identity, bool keepLog = true)
        : radio(Options(identity, keepLog)), port(radio, clock) {
        ui.SetRunner(&runner);
    }
    static RadioSimOptions Options(char identity, bool keepLog) {
        RadioSimOptions options;
        options.identity = static_cast<std::uint8_t>(identity);
        options.keepLog = keepLog;
        return options;
    }
    // With `tunerUnlocked`, a Write sends the tuning area too.
    LinkResult Run(LinkOperation operation, CZorvexDoc& doc, bool tunerUnlocked = false) {
        port.Reopen();
        LinkJob job;
        job.port = &port;
        job.ui = &ui;
        job.image = &doc.m_byRadioImage;
        job.setRadio8K = [&doc](bool value) { doc.m_bRadio8K = value ? 1 : 0; };
        job.tunerUnlocked = tunerUnlocked;
        return runner.RunHere(operation, job);
    }
    // Writes the document's image and reads the radio into a new document;
    // null when either fails.
    std::unique_ptr<CZorvexDoc> WriteAndRead(CZorvexDoc& doc, bool tunerUnlocked = false) {
        if (!Run(LinkOperation::Write, doc, tunerUnlocked).complete) return nullptr;
        auto read = std::make_unique<CZorvexDoc>();
        if (!Run(LinkOperation::Read, *read).complete) return nullptr;
        read->ParseRadioImage();
        return read;
    }

    FakeLinkClock clock;
    LinkRunner runner{&clock};
    RecordingLinkUi ui;
    RadioSim radio;
    RadioSimPort port;
};

}  // namespace zorvex
