// The one registry of custom control classes (a dialog template's
// Custom(id, "ClassName", ...) rows), by class name. A class has a headless
// factory, used by the in-memory controls of tests, and a factory for real
// windows, which the wxWidgets side keeps here without this layer knowing its
// type. Registering a class again replaces its factories.
//
//     zorvex::RegisterCustomControl("GfxListCtrl", [](const ControlTemplate&) {
//         return std::make_unique<HeadlessGrid>();
//     });
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/DialogControls.h"

namespace zorvex {

using HeadlessFactory = std::function<std::unique_ptr<CustomWindow>(const ControlTemplate&)>;

// Headless factory of `className`; an empty factory removes it.
void RegisterCustomControl(const std::string& className, HeadlessFactory factory);
// The factory for real windows, as the GUI layer stores it; an empty value
// removes it.
void RegisterCustomControlWindow(const std::string& className, std::any factory);

// The registered factories of `className`; empty when none.
HeadlessFactory FindHeadlessFactory(const std::string& className);
std::any FindWindowFactory(const std::string& className);

}  // namespace zorvex
