// The headless grid of a dialog under test, by control id.
#pragma once

#include "grid/HeadlessGrid.h"
#include "platform/DialogScript.h"

namespace zorvex {

inline HeadlessGrid& HeadlessGridOf(DialogDriver& d, int id) {
    return *dynamic_cast<HeadlessGrid*>(d.Controls().Custom(id));
}

}  // namespace zorvex
