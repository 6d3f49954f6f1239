/*
 * Sets up, copies and resets the document that holds one radio's configuration. The constructor
 * relies on member defaults for model, link and options, then fills the menu items and the model's
 * tune data. ResetToModelDefaults also replaces every table row with a fresh one before refilling
 * the menu, the tune data and the radio-function preset, then repaints the views. UpdateModel and
 * SetComPort change the document first and call the frame's hook last, so the frame sees the new
 * values.
 */
#include "document/ZorvexDoc.h"

#include "document/ModelTable.h"
#include "platform/NumText.h"

namespace {

// The items of the radio's menu, in their default order. The blanks are
// part of the names the radio shows.
constexpr const char* kMenuItemNames[CZorvexDoc::kMenuItemCount] = {
    "MISSCALL", "CONTACT",  "STATUS",   "LONEWORK", "TX-POWER", "TX-TONE",  "RX-TONE",  "GROUP",
    "ALERT",    "KEY-LOCK", "SQUELCH",  "AUTO-SQ",  " SCAN",    " DTMF",    " VOX",     " VOX-LV",
    " NON   ",  "AUTO-VOX", "P-SCAN",   "P-SCANCH", "PWR SAVE", "TKAROUND", "PASSWORD", "PSW-CHAR",
    "LOCATION", "SCRAMBLE", "STATSEND", "LIST DEL", "EAR PTT",  "RESET",    "VARICALL", "NON",
};

// Assigns a value-initialized row to each element: the fixed-size table keeps its length, and only
// the contents go back to the row type's defaults.
template <typename Table>
void ResetRows(Table& table) {
    for (auto& row : table) row = typename Table::value_type();
}

}  // namespace

CZorvexDoc::CZorvexDoc() {
    // The tables, model, link and option members hold their defaults by
    // now; the image is cleared although nothing reads it before a build
    // or a radio Read.
    InitMenuItems();
    // This runs after InitMenuItems while m_nModel still holds its member default, so a new
    // document gets that model's tune variant and band edges.
    SetDefaultTuneData();
}

CZorvexDoc::~CZorvexDoc() = default;

bool CZorvexDoc::OnNewDocument() { return CDocumentBase::OnNewDocument(); }

void CZorvexDoc::DeleteContents() { CDocumentBase::DeleteContents(); }

void CZorvexDoc::CopyConfigurationFrom(const CZorvexDoc& other) {
    // Assigns only the OptionValues base subobject, so every option value comes from other while
    // the document-base state stays this document's own.
    static_cast<zorvex::OptionValues&>(*this) = other;
    m_aChannels = other.m_aChannels;
    m_aTwoTones = other.m_aTwoTones;
    m_aMenuItems = other.m_aMenuItems;
    m_aFiveTones = other.m_aFiveTones;
    m_aTuneChannels = other.m_aTuneChannels;
    m_aSignalEncodes = other.m_aSignalEncodes;
    m_aSignalOptions = other.m_aSignalOptions;
    m_aSignalDecodes = other.m_aSignalDecodes;
    m_aSignalStatuses = other.m_aSignalStatuses;
    m_nModel = other.m_nModel;
    m_dBandLow = other.m_dBandLow;
    m_dBandHigh = other.m_dBandHigh;
    m_nRxIfOffset = other.m_nRxIfOffset;
    m_bModelBit7 = other.m_bModelBit7;
    m_bModelBit6 = other.m_bModelBit6;
    m_bModelBit5 = other.m_bModelBit5;
    m_bModelBit4 = other.m_bModelBit4;
    m_nRadioFunction = other.m_nRadioFunction;
    m_nComPort = other.m_nComPort;
    m_bRadio8K = other.m_bRadio8K;
    m_bTunerUnlocked = other.m_bTunerUnlocked;
    m_byRadioImage = other.m_byRadioImage;
    m_nFreqStep = other.m_nFreqStep;
}

void CZorvexDoc::ApplyModel() { ResetToModelDefaults(); }

void CZorvexDoc::ResetToModelDefaults() {
    // Every option value and the tune bits to their defaults; the reset
    // differs from a new document only in feature switch 18. The tune
    // scalars are set again by the tune defaults below.
    static_cast<zorvex::OptionValues&>(*this) = zorvex::OptionValues();
    m_bFeature18 = 1;

    // Only model 0 gets its band limits set here; for any other model m_dBandLow and m_dBandHigh
    // keep what they held.
    if (m_nModel == 0) {
        m_dBandLow = 134.0;
        m_dBandHigh = 176.0;
    }

    ResetRows(m_aChannels);
    // After the reset these three models have every channel's band text set to Wide; all other
    // models keep the default row's band text.
    if (m_nModel == 2 || m_nModel == 11 || m_nModel == 15) {
        for (CChData& channel : m_aChannels) channel.m_strBand = "Wide";
    }

    ResetRows(m_aTwoTones);
    ResetRows(m_aFiveTones);
    // Resetting the tune rows before SetDefaultTuneData puts the auxiliary level, which the
    // variants never set, back to its row default.
    ResetRows(m_aTuneChannels);
    ResetRows(m_aSignalEncodes);
    ResetRows(m_aSignalOptions);
    ResetRows(m_aSignalDecodes);
    ResetRows(m_aSignalStatuses);

    InitMenuItems();
    SetDefaultTuneData();
    ApplyRadioFunction();
    UpdateAllViews(nullptr, 0, nullptr);
}

void CZorvexDoc::InitMenuItems() {
    for (int i = 0; i < kMenuItemCount; ++i) {
        CMenuOptionData& item = m_aMenuItems[i];
        item.m_strAlias = kMenuItemNames[i];
        // The sequence text is the 1-based position: item 0 gets 1 and item 31 gets 32.
        item.m_strSequence = zorvex::FormatText("%d", i + 1);
        item.m_bEnable = 1;
    }
    m_aMenuItems[16].m_bEnable = 0;  // " NON   "
    m_aMenuItems[31].m_bEnable = 0;  // "NON"
}

void CZorvexDoc::UpdateModel() {
    // The radio function goes back to 0 before the model members change, and the hook runs after
    // all of them are set.
    m_nRadioFunction = 0;
    const zorvex::ModelInfo& info = zorvex::LookupModel(m_nModel);
    m_nRxIfOffset = info.rxIfOffset;
    m_dBandLow = info.bandLow;
    m_dBandHigh = info.bandHigh;
    m_bModelBit7 = info.modelBit7;
    m_bModelBit6 = info.modelBit6;
    m_bModelBit5 = info.modelBit5;
    m_bModelBit4 = info.modelBit4;
    if (m_modelUpdateHook) m_modelUpdateHook(*this);
}

std::string CZorvexDoc::ModelStatusText() const {
    return zorvex::FormatText("Model : %s", zorvex::LookupModel(m_nModel).name);
}

std::string CZorvexDoc::FrequencyStatusText() const {
    return zorvex::ModelFrequencyText(zorvex::LookupModel(m_nModel));
}

std::string CZorvexDoc::PortStatusText() const { return zorvex::FormatText("Out Port : COM%d", m_nComPort); }

void CZorvexDoc::SetComPort(int32_t port) {
    m_nComPort = port;
    if (m_portChangeHook) m_portChangeHook(*this);
}

double CZorvexDoc::RoundTo(double x, int digits) { return zorvex::RoundTo(x, digits); }
