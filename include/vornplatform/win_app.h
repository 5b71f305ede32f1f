#pragma once

#include <vornplatform/object.h>

/// The application object of a module. It has no task here beyond being built and destroyed.
class VORNPLATFORM_API CWinApp : public CObject {
public:
    virtual BOOL InitInstance();
};
