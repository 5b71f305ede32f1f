/*
 * Gives CObject the class record that ends each chain of bases; IsKindOf climbs that chain until
 * it meets the class asked for or runs out.
 */
#include <vornplatform/object.h>

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const {
    return RUNTIME_CLASS(CObject);
}

CObject::~CObject() = default;

void CObject::Serialize(CArchive& /*archive*/) {}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    for (const CRuntimeClass* own = GetRuntimeClass(); own != nullptr; own = own->m_pBaseClass) {
        if (own == runtimeClass)
            return TRUE;
    }
    return FALSE;
}
