/*
 * Registers the editors' custom windows, here the key picture alone.
 */
#include "editors/wx/EditorWindows.h"

#include "editors/wx/KeyPictureWindow.h"

namespace zorvex {

void RegisterEditorWindows() { RegisterWxKeyPicture(); }

}  // namespace zorvex
