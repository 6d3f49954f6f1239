/*
 * Supplies the wxWidgets parts the Program dialog needs and puts them together. MakeProgramDialog
 * first makes sure the custom bar factory is registered, then builds CProgWrite with a post
 * function that goes through CallAfter and with the one static message sink that every dialog
 * shares.
 */
#include "link/wx/ProgWriteWx.h"

#include <wx/app.h>

#include <mutex>
#include <utility>

#include "link/wx/TextProgressCtrl.h"
#include "platform/wx/WxControls.h"
#include "platform/wx/WxMessageBoxes.h"
#include "resources/ProgWriteTemplate.h"

namespace zorvex {

UiPost WxUiPost() {
    return [](std::function<void()> action) {
        if (wxTheApp) wxTheApp->CallAfter(std::move(action));
    };
}

void RegisterTextProgressCtrl() {
    // call_once registers the factory only once, even when several threads call this at the same
    // time.
    static std::once_flag once;
    std::call_once(once, [] {
        WxControls::RegisterCustom(std::string(kTextProgressClassName), [](wxWindow* parent, const wxRect& rect,
                                                                           const ControlTemplate& control) {
            // The template's kBorder flag selects a sunken border; without it the bar has no
            // border.
            const long border = control.Has(kBorder) ? wxBORDER_SUNKEN : wxBORDER_NONE;
            auto* bar = new CTextProgressCtrl(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), border);
            // The same new bar fills both members of CustomParts.
            return WxControls::CustomParts{bar, bar};
        });
    });
}

MessageSink& PortMessageBoxes() {
    // A function-local static: it is built on the first call and then shared by every dialog the
    // program makes.
    static WxMessageSink sink;
    return sink;
}

std::unique_ptr<CProgWrite> MakeProgramDialog(CZorvexDoc& doc, const Profile* profile) {
    RegisterTextProgressCtrl();
    return std::make_unique<CProgWrite>(doc, profile, WxUiPost(), PortMessageBoxes());
}

}  // namespace zorvex
