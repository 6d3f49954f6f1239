// The radio picture of the key pages, painted on a bitmap.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "editors/wx/KeyPictureWindow.h"

using namespace zorvex;

namespace {

TEST(KeyPictureWindow, PaintsTheHousingAndEveryKeyScaledIntoTheWindow) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "picture");
    KeyPictureWindow window(frame, wxRect(0, 0, 234, 62));
    wxBitmap bitmap(468, 124);
    auto pixel = [&](const PictureShape& shape) {
        // The middle of a shape's left edge band, at twice the picture's size.
        wxImage image = bitmap.ConvertToImage();
        const int x = (shape.x + 2) * 2, y = (shape.y + shape.cy / 2) * 2;
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    {
        wxMemoryDC dc(bitmap);
        window.Draw(dc, bitmap.GetSize());  // no picture yet: background only
    }
    const wxColour background = pixel(kMobileSevenKeys.keys[0]);
    window.SetPicture(&kMobileSevenKeys);
    {
        wxMemoryDC dc(bitmap);
        window.Draw(dc, bitmap.GetSize());
    }
    const wxColour body = pixel(kMobileSevenKeys.housing[0]);
    EXPECT_NE(body, background);
    for (const PictureShape& key : kMobileSevenKeys.keys) {
        EXPECT_NE(pixel(key), body) << key.key;
        EXPECT_EQ(pixel(key), pixel(kMobileSevenKeys.keys[0])) << key.key;
    }
    frame->Destroy();
}

}  // namespace
