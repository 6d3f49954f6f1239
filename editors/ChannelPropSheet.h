// The channel sheet: the editor of one channel, opened by the channel grid
// on a copy of the channel and of the document's three custom tones. Its
// "Channel" page holds the channel's own settings, its "Custom Tone" page the
// three user-defined CTCSS frequencies. OK (the button, or Enter on either
// page) is refused while a value the user changed cannot be stored: a
// frequency outside the document's band or off the radio's rasters, a name
// the display cannot show whole, a custom tone outside 60 to 253 Hz. The
// page that holds it comes to the front with a message naming the field and
// that edit's text selected, and nothing is stored until the value is
// corrected or the sheet is cancelled; every later OK refuses again. A value
// the channel came with (a data file's) and the user left alone is never
// refused. What an accepted OK stores is the channel grid's rule
// (editors/ChannelGrid.h).
//
//     CChannelPropSheet sheet("Channel 1 Data");
//     CChannelPage channel;
//     CChannelUserCtcssPage tones;
//     channel.m_pDoc = &doc;              // the switches the page follows
//     sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
//     sheet.AddPage(&channel);
//     sheet.AddPage(&tones);
//     zorvex::CopyIn(channel, record);     // and zorvex::CopyIn(tones, doc)
//     ... DoModal; on IDOK zorvex::CopyBack, then the grid's rules ...
#pragma once

#include <string>

#include "platform/PropertySheet.h"

class CZorvexDoc;

class CChannelPropSheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;
};

class CChannelPage : public CPropertyPage {
public:
    CChannelPage();

    // The document whose switches (Mid power, per-channel monitor and
    // scramble) decide what the page offers; set by the opener.
    CZorvexDoc* m_pDoc = nullptr;

    std::string m_strRxInvert;  // "Invert" or ""; changes only when its check box is clicked
    std::string m_strTxInvert;
    std::string m_strBand;  // "Narrow" or "Wide"; changes only when clicked
    std::string m_strScan;  // "Yes" or "No"; changes only when clicked
    std::string m_strRxFreq;
    std::string m_strTxFreq;
    std::string m_strRxTone;  // an entry of the sub-tone list
    std::string m_strTxTone;
    int m_bScan = 0;
    std::string m_strSelcallTable;  // "Off" or "1".."26"
    int m_bRxInvert = 0;
    int m_bTxInvert = 0;
    int m_bMonitor = 0;
    std::string m_strPower;  // "Low", "Mid" or "High"
    int m_bScramble = 0;
    std::string m_strName;

    // Enables every control but the receive frequency edit; "Scramble" and
    // "Monitor" only when the document allows them per channel.
    void EnableControls();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Refuses the sheet's OK while a frequency the user changed would be
    // refused: outside the band, not a number, or off the raster.
    bool OnApply() override;

private:
    void OnChangeRxFreq();
    void OnKillfocusRxTone();
    void OnKillfocusTxTone();
    void OnNarrow();
    void OnWide();

    std::string m_strShownRxFreq;   // what the receive frequency edit showed last
    std::string m_strOpenedRxFreq;  // the frequencies the page opened with
    std::string m_strOpenedTxFreq;
};

class CChannelUserCtcssPage : public CPropertyPage {
public:
    CChannelUserCtcssPage();

    // The frequencies in Hz of "054:Custom1" to "056:Custom3".
    std::string m_strCustomTone1;
    std::string m_strCustomTone2;
    std::string m_strCustomTone3;

protected:
    // A changed tone outside 60 to 253 Hz is refused (CustomToneRefusal)
    // when the page is left and at OK.
    void DoDataExchange(CDataExchange* pDX) override;
};

class CChData;

namespace zorvex {

struct OptionValues;

// The page's values from the channel record, and back as the page holds
// them (a list that selected nothing keeps the record's text); what an OK
// keeps of them is the channel grid's rule.
void CopyIn(CChannelPage& page, const CChData& channel);
void CopyBack(const CChannelPage& page, CChData& channel);
// The document's three custom tones, in and back: a tone the user changed
// as the radio will hold it (HeldCustomTone), the others as they came.
void CopyIn(CChannelUserCtcssPage& page, const OptionValues& options);
void CopyBack(const CChannelUserCtcssPage& page, OptionValues& options);

}  // namespace zorvex
