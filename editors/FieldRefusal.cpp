#include "editors/FieldRefusal.h"

#include "platform/DialogMessageBox.h"
#include "platform/PropertySheet.h"

namespace zorvex {

std::string FieldRefusal(std::string_view field, std::string_view takes) {
    std::string message;
    message.append(field).append(" takes ").append(takes).append(".");
    return message;
}

bool RefuseOk(CPropertyPage& page, int id, const std::string& message) {
    if (CPropertySheet* sheet = page.GetSheet()) sheet->SetActivePage(&page);
    AfxMessageBox(message, MB_OK);
    page.GotoDlgCtrl(id);
    return false;
}

}  // namespace zorvex
