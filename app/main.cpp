#include <cstdlib>

#include "app/ZorvexApp.h"

wxIMPLEMENT_APP_NO_MAIN(CZorvexApp);

int main(int argc, char** argv) {
    // Keep the grid's scroll bars on screen: GTK's overlay scroll bars only
    // appear while the pointer moves over them. A user's own setting wins.
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    return wxEntry(argc, argv);
}
