#include <vornplatform/win_app.h>

BOOL CWinApp::InitInstance() {
    return TRUE;
}
