/// The class library's root class, with run-time class information.
#pragma once

#include <vornplatform/types.h>

class CArchive;

struct VORNPLATFORM_API CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    const CRuntimeClass* m_pBaseClass;
};

class VORNPLATFORM_API CObject {
public:
    static const CRuntimeClass classCObject;

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    /// Does nothing.
    virtual void Serialize(CArchive& archive);

    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
};

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a class's name.
#define RUNTIME_CLASS(name) const_cast<CRuntimeClass*>(&name::class##name)

/// In the body of a class that derives from CObject.
#define DECLARE_DYNAMIC(name)               \
public:                                     \
    static const CRuntimeClass class##name; \
    CRuntimeClass* GetRuntimeClass() const override;

/// In that class's source file.
#define IMPLEMENT_DYNAMIC(name, base)                                                          \
    const CRuntimeClass name::class##name = {#name, sizeof(name), 0xFFFF, &base::class##base}; \
    CRuntimeClass* name::GetRuntimeClass() const {                                             \
        return RUNTIME_CLASS(name);                                                            \
    }
