// Every global object of the library. They are built in this order when it loads and destroyed in
// the reverse order when it unloads.

#include "arm_plugin.h"
#include "foundation/language.h"

namespace {

/// The client has no call that releases this library's text table, so the unload does.
struct TextTableReleaser {
    ~TextTableReleaser() { CLanguage::ReleaseInstance(); }
};

/// The class library wants an application object in each module. It holds no state.
class ClibvornalarmApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CWinApp::InitInstance();
        return TRUE;
    }
};

}  // namespace

HMODULE g_hPluginModule = nullptr;
CString g_strActionPath;
static TextTableReleaser g_textTableReleaser;
CArmPlugin g_armPlugin;
static ClibvornalarmApp g_application;
