#include "editors/FieldRefusal.h"

#include "platform/DialogMessageBox.h"
#include "platform/PropertySheet.h"

namespace zorvex {

std::string FieldRefusal(std::string_view field, std::string_view takes) {
    std::string message;
    message.append(field).append(" takes ").append(takes).append(".");
    return message;
}

bool RefuseOk(CDialog& dialog, int id, const std::string& message) {
    AfxMessageBox(message, MB_OK);
    dialog.GotoDlgCtrl(id);
    return false;
}

bool RefuseOk(CPropertyPage& page, int id, const std::string& message) {
    if (CPropertySheet* sheet = page.GetSheet()) sheet->SetActivePage(&page);
    return RefuseOk(static_cast<CDialog&>(page), id, message);
}

}  // namespace zorvex
