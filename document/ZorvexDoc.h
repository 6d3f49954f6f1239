// The configuration of one radio: channels, signalling, tuning and menu
// tables, option values, model and link settings, and the radio memory image.
//
// One CZorvexDoc lives for the whole run; New and Open reuse it. Views,
// frame, editors, grids and the programming dialog read and write its public
// members directly and call UpdateAllViews to have the views repainted.
// Everything here runs headless; the frame adds its half of the model update
// through SetModelUpdateHook.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "document/DocumentBase.h"
#include "document/ImageFrequency.h"
#include "document/OptionValues.h"
#include "document/Records.h"

class CZorvexDoc : public CDocumentBase, public zorvex::OptionValues {
public:
    static constexpr int kChannelCount = 255;
    static constexpr int kTwoToneCount = 16;
    static constexpr int kMenuItemCount = 32;
    static constexpr int kFiveToneCount = 26;
    static constexpr int kTuneChannelCount = 16;
    static constexpr int kSignalEncodeCount = 60;
    static constexpr int kSignalOptionCount = 5;
    static constexpr int kSignalDecodeCount = 16;
    static constexpr int kSignalStatusCount = 30;
    static constexpr int kRadioImageSize = 8192;

    // The frame's half of the model update (menu states, status panes); it
    // runs after the document's half.
    using ModelUpdateHook = std::function<void(CZorvexDoc&)>;
    // What shows the port (the frame's port pane); it runs after each
    // change of m_nComPort through SetComPort.
    using PortChangeHook = std::function<void(CZorvexDoc&)>;

    // Fills the tables with default rows, sets the model, link and option
    // defaults, the 32 menu items and the model's default tune data.
    CZorvexDoc();
    ~CZorvexDoc() override;

    // New keeps every value of the document (only the reset restores
    // defaults); it returns the base's result.
    bool OnNewDocument() override;
    void DeleteContents() override;

    // Takes every value of `other` that the image and the data file draw on:
    // option values, tables, model and link members, the image. Leaves the
    // views, hooks, path, title and modified flag alone.
    void CopyConfigurationFrom(const CZorvexDoc& other);

    // ---- Reset to model defaults --------------------------------------
    // Calls ResetToModelDefaults and nothing else (File New, Model menu).
    void ApplyModel();
    // Restores every option value and table to the defaults of m_nModel,
    // applies the radio-function preset of m_nRadioFunction and refreshes
    // the views. Leaves m_nModel, m_nComPort, m_nFreqStep, m_nRxIfOffset,
    // the capability flags, m_nRadioFunction, m_bRadio8K, m_bTunerUnlocked,
    // the image and the modified flag alone; runs no model update.
    void ResetToModelDefaults();
    // The 32 items of the radio's menu, numbered 1 to 32; 17 and 32 off.
    void InitMenuItems();

    // ---- Model update ---------------------------------------------------
    // Sets m_nRadioFunction to 0 and takes band limits, receive IF offset
    // and capability flags from the model table row of m_nModel; then runs
    // the frame's hook, if one is registered. Does not mark the document
    // modified.
    void UpdateModel();
    void SetModelUpdateHook(ModelUpdateHook hook) { m_modelUpdateHook = std::move(hook); }
    // "Model : " and the model name of m_nModel.
    std::string ModelStatusText() const;
    // "%dMHz - %dMHz" of the model row of m_nModel.
    std::string FrequencyStatusText() const;
    // "Out Port : COM%d" of m_nComPort.
    std::string PortStatusText() const;

    // ---- Port -------------------------------------------------------------
    // Every choice of the port (Port menu, Program dialog, profile) goes
    // through here: it sets m_nComPort and then runs the hook set with
    // SetPortChangeHook (the frame's port pane), even when the number is
    // unchanged. Does not mark the document modified.
    void SetComPort(int32_t port);
    void SetPortChangeHook(PortChangeHook hook) { m_portChangeHook = std::move(hook); }

    // ---- Tune data ------------------------------------------------------
    // Copies the default tune variant of m_nModel into the 16 tune rows and
    // the 21 tune scalars, then sets the tune bands.
    void SetDefaultTuneData();
    // Sets the band edges of the 16 tune rows from m_nModel.
    void SetTuneBands();

    // ---- Radio-function presets -----------------------------------------
    // Applies the preset of m_nRadioFunction (0 High, 1 Mid, 2 Low,
    // 3 Hunting, 4 Farmer; nothing for other values), then refreshes the
    // views. Does not mark the document modified.
    void ApplyRadioFunction();
    void PresetHighFunction();
    void PresetMidFunction();
    void PresetLowFunction();
    void PresetHuntingFunction();
    void PresetFarmerFunction();

    // floor(x * 10^digits + 0.500001) / 10^digits.
    static double RoundTo(double x, int digits);

    // ---- Radio image (RadioImage.cpp) -----------------------------------
    // Fills the whole image from the document; false when no channel
    // receives (ChannelReceives), or when a frequency cannot be held by the
    // radio (the image is filled all the same, such a half as an empty one).
    bool BuildRadioImage();
    // Resets the document and rebuilds it from the image; needs m_bRadio8K
    // to describe the radio the image came from. What the radio has no room
    // for (from RadioMemoryEnd on: 0x1000-0x1FFF on a 4 KB radio) reads as a
    // new document of the image's model holds it: that document's bytes
    // replace those addresses first. Always true.
    bool ParseRadioImage();
    // The steps of the build and the parse. The channel encoders return
    // false when the frequency cannot be encoded (the half is left empty).
    bool EncodeChannelTx(int ch);
    bool EncodeChannelRx(int ch);
    void DecodeChannelTx(int ch);
    void DecodeChannelRx(int ch);
    void EncodeSignalling();
    void DecodeSignalling();
    void EncodeOptions();
    void DecodeOptions();
    void EncodeTuneData();
    void DecodeTuneData();
    // Text to 16 display codes; the first `len` codes (at most 16) to text.
    static void EncodeName(int codes[16], std::string text);
    static void DecodeName(const int codes[16], std::string& text, int len);

    // ---- What the radio holds of a channel (RadioImageChannels.cpp) ------
    // Each fact is written once, here; the image build, the Read, the check
    // before a Write, the editors' channel lists and the power-up rule all
    // ask these. `ch` is 0-based.
    //
    // The frequency in Hz the radio holds for the channel's receive or
    // transmit half: the text stored as the build stores it
    // (ImageFrequency.h) and read back as a Read reads it. 0 when the half
    // is stored empty: a text that reads as no frequency ("", "0", "abc",
    // "1e-7"), or one the radio cannot hold (negative, too high for the
    // synthesizer, or 0 Hz or less once stored).
    int64_t HeldReceiveHertz(int ch) const;
    int64_t HeldTransmitHertz(int ch) const;
    // The channel receives: the radio holds a receive frequency for it. This
    // is what "in use" means everywhere: only such a channel has its receive
    // half sent (bandwidth, receive tone and invert), is set in the in-use
    // bitmap, gets a scan bit, starts a group, can be the power-up channel,
    // is offered by the editors' receive channel lists, lets the build go
    // ahead (no channel receiving is a compile error), and reads back with
    // a receive frequency.
    bool ChannelReceives(int ch) const;
    // Some channel receives: without one the radio takes no image.
    bool AnyChannelReceives() const {
        for (int ch = 0; ch < kChannelCount; ++ch) {
            if (ChannelReceives(ch)) return true;
        }
        return false;
    }
    // The channel transmits: the radio holds a transmit frequency for it;
    // only then is its transmit half (power, transmit tone and invert) sent.
    bool ChannelTransmits(int ch) const;
    // The names the data file layout asks by: the same two facts.
    bool SendsReceiveHalf(int ch) const { return ChannelReceives(ch); }
    bool SendsTransmitHalf(int ch) const { return ChannelTransmits(ch); }
    bool ChannelInUse(int ch) const { return ChannelReceives(ch); }

    // ---- What a radio holds -----------------------------------------------
    // The end of the memory a radio holds: an 8 KB radio holds every address
    // of the image, a 4 KB radio those below 0x1000. Whatever lies at or
    // above the end (channel names, encoder rows 31 to 60, the tone scan
    // values, ...) the radio has no room for: a Read gives it as a new
    // document holds it (ParseRadioImage), and the check before a Write,
    // which reads the image back as a Read of that radio does, lists it
    // where the document holds otherwise.
    static constexpr int RadioMemoryEnd(bool radio8K) { return radio8K ? kRadioImageSize : kRadioImageSize / 2; }

    // ---- One meaning per value (the build, the Read and the check) -------
    // The emergency channel as the radio holds it (byte 486): the low byte
    // of its number; 0 is "Home" (then bit 7 of byte 525 is clear), as any
    // text whose number comes to 0 ("0", "00", "Home") gives, and a Read of
    // 0 gives "Home" (RadioImageOptions.cpp).
    int EmergencyChannelByte() const;
    // How many user tones the radio's table holds: the tones before the
    // first one the radio holds no tone for (UserTone::Held: a text that
    // reads as 0 Hz or whose divisor does not fit). The build writes these,
    // a Read gives the slots after them empty (RadioImageSignalling.cpp).
    int UserToneTableLength() const;
    // The radio function byte 516 stands for: the byte itself, 0xFF (an
    // erased radio's) being function 0. The build stores the function's
    // low byte as this reads it, so one whose low byte is 0xFF as 0.
    static int RadioFunctionOfByte(int byte);
    // The step of the last frequency the build encodes (all transmit halves,
    // then all receive halves): what it leaves in m_nFreqStep, and what a
    // Read gives; `none` when no half holds a frequency.
    int32_t LastEncodedStep(int32_t none) const;

    // ---- Groups and the power-up channel (RadioImageOptions.cpp) -------
    // The size byte the image holds for group `g` (0 first): the group's
    // size (its low byte) with groups on; without groups group 1 holds all
    // 255 channels (byte 255) and the others none.
    static int GroupSizeByte(bool groupsOn, int g, int32_t size);
    // Whether the radio powers up on `channel` (1 first) when it is chosen
    // as the power-up channel with this group 1 size: the channel receives
    // and its number is not above the size, the member's, also with groups
    // off. The editors ask with the values their pages hold.
    bool TakesPowerUpChannel(int channel, int32_t group1Size) const;
    // The same with the document's group 1 size.
    bool TakesPowerUpChannel(int channel) const;
    // The chosen power-up channel is the one the radio powers up on: its
    // check is on and the radio takes it (so its number is sent).
    bool SendsPowerUpChannel() const;
    // The channel the radio powers up on: the chosen one where it is sent,
    // else the first channel that receives; 0 when none receives.
    int PowerUpChannel() const;

    // ---- Data file (DataFile.cpp) ---------------------------------------
    // (Load and store declarations go here.)

    // ---- Tables (fixed length; rows are addressed 0 to count-1) ----------
    // Declared in the order the rows are created.
    std::array<CChData, kChannelCount> m_aChannels;
    std::array<CTowToneData, kTwoToneCount> m_aTwoTones;
    std::array<CMenuOptionData, kMenuItemCount> m_aMenuItems;
    std::array<CFiveToneData, kFiveToneCount> m_aFiveTones;
    std::array<CTuneChData, kTuneChannelCount> m_aTuneChannels;
    std::array<CSignalEncodeData, kSignalEncodeCount> m_aSignalEncodes;
    std::array<CSignalOptionData, kSignalOptionCount> m_aSignalOptions;
    std::array<CSignalDecodeData, kSignalDecodeCount> m_aSignalDecodes;
    std::array<CSignalStatusData, kSignalStatusCount> m_aSignalStatuses;

    // ---- Model ------------------------------------------------------------
    uint32_t m_nModel = 3;
    double m_dBandLow = 405.0;         // MHz
    double m_dBandHigh = 470.0;        // MHz
    int32_t m_nRxIfOffset = 45300000;  // Hz, signed
    BOOL m_bModelBit7 = 0;
    BOOL m_bModelBit6 = 0;
    BOOL m_bModelBit5 = 0;
    BOOL m_bModelBit4 = 0;
    int32_t m_nRadioFunction = 0;  // 0 High, 1 Mid, 2 Low, 3 Hunting, 4 Farmer

    // ---- Link -------------------------------------------------------------
    int32_t m_nComPort = 2;  // 1 COM1, 2 COM2; set through SetComPort
    BOOL m_bRadio8K = 0;
    BOOL m_bTunerUnlocked = 0;
    std::array<uint8_t, kRadioImageSize> m_byRadioImage{};
    int32_t m_nFreqStep = 6250;  // Hz

private:
    // What the radio holds of one channel half's frequency text, kept for
    // the text it was worked out from (RadioImageChannels.cpp).
    struct HeldHalf {
        std::string text;
        int32_t ifOffset = 0;
        zorvex::EncodedFrequency frequency;
        int64_t hertz = 0;
        uint64_t age = 0;  // when it was worked out; 0: never
    };
    const HeldHalf& HeldHalfOf(int ch, bool transmit) const;
    mutable std::array<HeldHalf, 4 * kChannelCount> m_heldHalves;  // two texts a half
    mutable uint64_t m_heldHalvesAge = 0;

    // The preset tables shared by Mid, Low, Hunting and Farmer.
    void ClearSelcallTables();
    void ApplyPresetCommonValues();
    void ApplyPresetColumn(int preset);

    ModelUpdateHook m_modelUpdateHook;
    PortChangeHook m_portChangeHook;
};
