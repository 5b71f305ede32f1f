#pragma once

/// Marks a class of which the library holds one instance, in globals.cpp.
template <class Derived>
class CStaticObject {
public:
    CStaticObject(const CStaticObject&) = delete;
    CStaticObject& operator=(const CStaticObject&) = delete;
    virtual ~CStaticObject() = default;

protected:
    CStaticObject() = default;
};
