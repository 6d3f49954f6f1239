// The about box runs headless on the in-memory controls: its clip, its
// timer and the keys and clicks that close it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/wx/AboutDlg.h"
#include "platform/DialogScript.h"
#include "platform/MemoryControls.h"
#include "resources/AboutTemplate.h"
#include "resources/Artwork.h"

using namespace zorvex;

namespace {

// Records what the dialog asks of its animation control.
class RecordingAnimation : public AnimationControl {
public:
    explicit RecordingAnimation(std::vector<std::string>& calls) : m_calls(calls) {}
    bool Open(int clipId) override {
        m_calls.push_back("open " + std::to_string(clipId));
        return true;
    }
    bool Play(int from, int to, int repeat) override {
        m_calls.push_back("play " + std::to_string(from) + " " + std::to_string(to) + " " + std::to_string(repeat));
        return true;
    }
    // Stop and Close record nothing, so calls lists only Open and Play.
    bool Stop() override { return true; }
    void Close() override {}

private:
    std::vector<std::string>& m_calls;
};

class AboutDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registering a factory under "CAnimateCtrl" makes the about box's animation control a
        // RecordingAnimation that writes into calls. TearDown removes the factory again, so other
        // tests don't share it.
        MemoryControls::RegisterCustom(
            "CAnimateCtrl", [this](const ControlTemplate&) { return std::make_unique<RecordingAnimation>(calls); });
    }
    void TearDown() override { MemoryControls::UnregisterCustom("CAnimateCtrl"); }

    // Runs the about box with `script`; its result.
    int Run(std::function<void(DialogDriver&)> script) {
        // The script is queued before DoModal and runs against the dialog while it is modal.
        dialogs.Expect(std::move(script));
        CAboutDlg about;
        return about.DoModal();
    }

    std::vector<std::string> calls;
    ScriptedDialogs dialogs;
};

TEST_F(AboutDlgTest, PlaysTheEditionClipOnceAndClosesOnItsTimer) {
    bool timerSet = false;
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  // The timer can only be checked from inside the script, while the dialog is
                  // running; firing it closes the box with IDOK.
                  timerSet = d.Dialog().HasTimer(CAboutDlg::kCloseTimer);
                  EXPECT_TRUE(d.Timer(CAboutDlg::kCloseTimer));
              }),
              IDOK);
    EXPECT_TRUE(timerSet);
    // Opening the edition clip is followed by a single Play(0, -1, 1), whose last argument 1
    // matches one playthrough.
    EXPECT_EQ(calls, (std::vector<std::string>{"open " + std::to_string(kIdrEditionClip), "play 0 -1 1"}));
    // LeftOpen counts the dialogs whose script ended with them still open; here there are none.
    EXPECT_EQ(dialogs.LeftOpen(), 0);
}

TEST_F(AboutDlgTest, KeysAndClicksCloseIt) {
    struct Case {
        const char* what;
        std::function<void(DialogDriver&)> act;
        int result;
    };
    // Every key, even one with code 0, and the left or right button close the box with IDOK; only
    // Escape gives IDCANCEL.
    const Case cases[] = {
        {"a letter", [](DialogDriver& d) { EXPECT_TRUE(d.Key('A')); }, IDOK},
        {"a key without a code", [](DialogDriver& d) { EXPECT_TRUE(d.Key(0)); }, IDOK},
        {"left button", [](DialogDriver& d) { d.MouseDown(MouseButton::Left); }, IDOK},
        {"right button", [](DialogDriver& d) { d.MouseDown(MouseButton::Right); }, IDOK},
        {"Enter", [](DialogDriver& d) { d.Enter(); }, IDOK},
        {"Escape", [](DialogDriver& d) { d.Escape(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(c.act), c.result);
    }
    EXPECT_EQ(dialogs.LeftOpen(), 0);
}

TEST_F(AboutDlgTest, MiddleButtonLeavesItOpen) {
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.MouseDown(MouseButton::Middle);
                  // Only CAboutDlg::kCloseTimer is set, so firing timer 2 is refused.
                  EXPECT_FALSE(d.Timer(2));  // no such timer
              }),
              IDCANCEL);
    // The middle button is ignored, so the script ends with the box still open. It counts in
    // LeftOpen, and DoModal reports IDCANCEL.
    EXPECT_EQ(dialogs.LeftOpen(), 1);
}

TEST(AboutTemplate, OneBorderedAnimationOverTheWholeDialog) {
    EXPECT_EQ(kAboutDialog.id, IDD_ABOUTBOX);
    EXPECT_EQ(kAboutDialog.style, kDialogNoCaption | kDialogSizingBorder);
    ASSERT_EQ(kAboutDialog.controls.size(), 1u);
    const ControlTemplate& animate = kAboutDialog.controls[0];
    EXPECT_EQ(animate.id, kIdAboutAnimate);
    EXPECT_EQ(animate.className, "CAnimateCtrl");
    // The only control starts at the origin and is exactly as large as the dialog.
    EXPECT_EQ(std::vector<int>({animate.x, animate.y, animate.cx, animate.cy}),
              std::vector<int>({0, 0, kAboutDialog.cx, kAboutDialog.cy}));
}

TEST(Artwork, SplashBitmapAndEditionClip) {
    const std::optional<RgbImage> bitmap = LoadBitmapResource(kIdbSplash);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 300);
    EXPECT_EQ(bitmap->height, 227);
    EXPECT_EQ(bitmap->pixels.size(), 300u * 227u * 3u);
    // An id with no bitmap gives an empty optional rather than an image.
    EXPECT_FALSE(LoadBitmapResource(170));

    const std::optional<ClipInfo> clip = FindClip(kIdrEditionClip);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frameCount, 16);
    EXPECT_EQ(clip->width, 337);
    EXPECT_EQ(clip->height, 240);
    EXPECT_EQ(clip->frameMs, 250);
    EXPECT_FALSE(FindClip(306));
    // Rendering an unknown clip gives an image of width 0 instead of failing.
    EXPECT_EQ(RenderClipFrame(306, 0).width, 0);

    // Every frame is a picture of its own; frame numbers wrap.
    const RgbImage first = RenderClipFrame(kIdrEditionClip, 0);
    // At three bytes per pixel, a frame takes 337 * 240 * 3 = 242640 bytes.
    EXPECT_EQ(first.pixels.size(), 337u * 240u * 3u);
    EXPECT_NE(RenderClipFrame(kIdrEditionClip, 1).pixels, first.pixels);
    EXPECT_NE(RenderClipFrame(kIdrEditionClip, 15).pixels, first.pixels);
    // With 16 frames, frame 16 wraps to 16 mod 16 = 0 and so equals the first frame.
    EXPECT_EQ(RenderClipFrame(kIdrEditionClip, 16).pixels, first.pixels);
}

}  // namespace
