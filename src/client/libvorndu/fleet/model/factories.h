#pragma once

#include <memory>

#include "foundation/static_object.h"

class CDevBase;
class CVehicleBase;

class CFactoryDevice : public CStaticObject<CFactoryDevice> {
public:
    /// A device of the kind that suits the type. Its record is all zero, the type included.
    std::unique_ptr<CDevBase> CreateObject(int type) const;
};

class CFactoryVehicle : public CStaticObject<CFactoryVehicle> {
public:
    /// There is one kind of vehicle, whatever the type.
    std::unique_ptr<CVehicleBase> CreateObject(int type) const;
};

extern CFactoryDevice g_deviceFactory;
extern CFactoryVehicle g_vehicleFactory;
