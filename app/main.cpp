#include "app/ZorvexApp.h"

wxIMPLEMENT_APP(CZorvexApp);
