// Tools that fill or copy channel fields over many channels at once: the Rx
// and Tx auto edits (a frequency run from a start frequency and a step),
// Select copy (receive settings to transmit or back over a channel range)
// and the document commands "Rx -> Tx" and "Tx -> Rx" (all 255 channels).
// Each writes the channels itself and marks the document modified when it
// changed one; the view refreshes after an OK.
//
//     CAutoEditDialog rxAutoEdit(&doc);
//     if (rxAutoEdit.DoModal() == IDOK) doc.UpdateAllViews(nullptr);
#pragma once

#include <string>

#include "platform/Dialog.h"

class CChData;
class CZorvexDoc;

namespace zorvex {

class CommandTable;

// Copies frequency, sub-tone and polarity of channels first to last
// (0-based, both included, cut to the table) from receive to transmit, or
// back; marks the document modified when a channel changed.
void CopyChannelHalves(CZorvexDoc& doc, int first, int last, bool receiveToTransmit);

// The document commands "Rx -> Tx" and "Tx -> Rx": all channels, then the
// views are refreshed.
void RxToTxCommand(CZorvexDoc& doc);
void TxToRxCommand(CZorvexDoc& doc);

// Adds "Rx -> Tx" and "Tx -> Rx" to the command table.
void RegisterChannelCommands(CommandTable& commands, CZorvexDoc& doc);

// What the two auto edits share: the channel range (1-based), start
// frequency in MHz, step in kHz and the bandwidth. Every opening starts from
// the document's lower band limit, a 12.5 kHz step and channels 1 to 255.
class AutoEditDialog : public CDialog {
public:
    int m_bWide = 0;
    CZorvexDoc* m_pDoc = nullptr;
    std::string m_strStartChannel;
    std::string m_strEndChannel;
    std::string m_strStartFreq;
    std::string m_strStep;

protected:
    AutoEditDialog(const DialogTemplate& dialogTemplate, std::string CChData::*frequency, CZorvexDoc* doc);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Refuses, in this order, a start channel that is none (empty, 0, 255
    // or above), an end channel not above the start or above 255, a start
    // frequency the channels cannot hold (off the 5 kHz and 6.25 kHz
    // rasters, outside the band, at its upper limit), a step that is 0 or
    // gives frequencies off the raster, and a run that would reach the
    // upper band limit before its end channel (naming the last channel it
    // reaches): the message names the field and what it takes, and the
    // dialog stays open on that edit. Otherwise writes the run, channel by
    // channel from the start to the end channel, and closes with IDOK.
    void OnOK() override;
    // What the dialog writes into each channel of the run besides frequency
    // and bandwidth.
    virtual void WriteExtra(CChData& /*channel*/) const {}

private:
    // False, after the refusal, when the start frequency or the step is one
    // the channels cannot hold.
    bool AcceptParameters();
    void WriteRun();

    std::string CChData::*m_frequency;
};

}  // namespace zorvex

// "Rx Auto Edit": receive frequency, bandwidth and scan of a channel range.
class CAutoEditDialog : public zorvex::AutoEditDialog {
public:
    explicit CAutoEditDialog(CZorvexDoc* doc = nullptr);
    int m_bScan = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void WriteExtra(CChData& channel) const override;
};

// "Tx Auto Edit": transmit frequency and bandwidth of a channel range.
class CTxAutoEditDialog : public zorvex::AutoEditDialog {
public:
    explicit CTxAutoEditDialog(CZorvexDoc* doc = nullptr);
};

// "Channel copy" (Select copy): receive settings to transmit, or back, over
// a channel range chosen from two lists of channel numbers.
class CChannelcopyOption : public CDialog {
public:
    explicit CChannelcopyOption(CZorvexDoc* doc = nullptr);

    int m_bRxToTx = 1;  // 1: receive to transmit, 0: back
    CZorvexDoc* m_pDoc = nullptr;
    int m_nStartChannel = -1;  // 0-based
    int m_nEndChannel = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Copies when the start lies below the end, else says " Selected
    // channels Error "; closes with IDOK in both cases.
    void OnOK() override;
};
