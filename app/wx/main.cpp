/*
 * Prepares the toolkit environment, then hands control to the wxWidgets entry point.
 */
#include "app/ShellLogic.h"
#include "app/wx/ZorvexApp.h"

wxIMPLEMENT_APP_NO_MAIN(CZorvexApp);

int main(int argc, char** argv) {
    zorvex::PrepareToolkitEnvironment();
    return wxEntry(argc, argv);
}
