// main() for the GUI test executables: starts wxWidgets without entering its
// event loop, runs the tests, then shuts wxWidgets down. Listing the cases
// starts nothing.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A failed wxWidgets assertion fails the running test instead of opening a
// dialog that nobody can close.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wxWidgets assertion " << cond.utf8_string() << " in " << func.utf8_string() << ": " << msg.utf8_string();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases (the build does, to register them with CTest) needs
    // no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "cannot start wxWidgets (no display?)\n");
        return 2;
    }
    wxSetAssertHandler(FailOnAssert);
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
