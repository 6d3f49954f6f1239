/*
 * Lays out the three key pictures as shape tables, each PictureShape given as kind, x, y, width,
 * height and, for keys, the label number. A shared housing table and a per-page key table are
 * paired in each RadioPicture along with the picture's size in units. It also registers a factory
 * that gives the page a HeadlessKeyPicture for the key-picture control class.
 */
#include "editors/KeyPicture.h"

#include <memory>

#include "platform/CustomControls.h"
#include "resources/KeyPageTemplates.h"

namespace zorvex {

namespace {

using Kind = PictureShape::Kind;

// The hand-held housing both hand-held pictures share, 60 x 130 units.
constexpr PictureShape kHandheld[] = {
    {Kind::Antenna, 14, 0, 6, 22},  {Kind::Knob, 36, 12, 8, 10},     {Kind::Body, 8, 22, 44, 106},
    {Kind::Grille, 14, 28, 32, 20}, {Kind::Display, 14, 52, 32, 16},
};

// The key numbers in these tables are not in table order: the first shape, at the top, is key 4,
// and the side key is key 2.
constexpr PictureShape kHandheldEight[] = {
    {Kind::Key, 23, 16, 10, 6, 4}, {Kind::Key, 2, 44, 6, 18, 2},  {Kind::Key, 12, 76, 10, 9, 1},
    {Kind::Key, 25, 76, 10, 9, 5}, {Kind::Key, 38, 76, 10, 9, 6}, {Kind::Key, 12, 90, 10, 9, 3},
    {Kind::Key, 25, 90, 10, 9, 7}, {Kind::Key, 38, 90, 10, 9, 8},
};

constexpr PictureShape kHandheldSix[] = {
    {Kind::Key, 23, 16, 10, 6, 1}, {Kind::Key, 2, 44, 6, 18, 2}, {Kind::Key, 10, 78, 9, 9, 3},
    {Kind::Key, 20, 78, 9, 9, 4},  {Kind::Key, 30, 78, 9, 9, 5}, {Kind::Key, 40, 78, 9, 9, 6},
};

// The mobile radio's front panel, 234 x 62 units.
constexpr PictureShape kMobile[] = {
    {Kind::Body, 2, 4, 230, 54},
    {Kind::Knob, 8, 20, 16, 16},
    {Kind::Display, 60, 10, 110, 22},
    {Kind::Grille, 206, 10, 20, 40},
};

constexpr PictureShape kMobileSeven[] = {
    {Kind::Key, 30, 10, 22, 9, 1},   {Kind::Key, 30, 23, 22, 9, 2},   {Kind::Key, 60, 38, 24, 10, 3},
    {Kind::Key, 88, 38, 24, 10, 4},  {Kind::Key, 116, 38, 24, 10, 5}, {Kind::Key, 144, 38, 24, 10, 6},
    {Kind::Key, 178, 16, 22, 10, 7},
};

}  // namespace

// Both hand-held pictures reuse kHandheld, so their 60 x 130 size must match that housing.
const RadioPicture kHandheldEightKeys{60, 130, kHandheld, kHandheldEight};
const RadioPicture kHandheldSixKeys{60, 130, kHandheld, kHandheldSix};
// The mobile picture pairs the 234 x 62 panel with its own key table.
const RadioPicture kMobileSevenKeys{234, 62, kMobile, kMobileSeven};

void RegisterHeadlessKeyPicture() {
    // The factory ignores the control template, and each call makes a new HeadlessKeyPicture that
    // holds no picture until SetPicture is called.
    RegisterCustomControl(kKeyPictureClass,
                          [](const ControlTemplate&) { return std::make_unique<HeadlessKeyPicture>(); });
}

}  // namespace zorvex
