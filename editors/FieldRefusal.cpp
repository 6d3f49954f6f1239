/*
 * Routes every refusal of OK through RefuseValue; on a property page, the owning sheet first
 * brings that page to the front.
 */
#include "editors/FieldRefusal.h"

#include "platform/PropertySheet.h"

namespace zorvex {

bool RefuseOk(CDialog& dialog, int id, const std::string& message) { return dialog.RefuseValue(id, message); }

bool RefuseOk(CPropertyPage& page, int id, const std::string& message) {
    if (CPropertySheet* sheet = page.GetSheet()) sheet->SetActivePage(&page);
    return page.RefuseValue(id, message);
}

}  // namespace zorvex
