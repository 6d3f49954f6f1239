// The application object.
#pragma once

#include <wx/app.h>

class CZorvexApp : public wxApp {
public:
    bool OnInit() override;
};

wxDECLARE_APP(CZorvexApp);
