/*
 * Creates devices and vehicles for their owners; any type but DEV_TYPE_DVS, even an unknown one,
 * yields a CDevMDVR.
 */
#include "fleet/model/factories.h"

#include "fleet/model/device_kinds.h"
#include "fleet/model/vehicle.h"

std::unique_ptr<CDevBase> CFactoryDevice::CreateObject(int type) const {
    if (type == DEV_TYPE_DVS)
        return std::make_unique<CDevDvs>();
    return std::make_unique<CDevMDVR>();
}

std::unique_ptr<CVehicleBase> CFactoryVehicle::CreateObject(int /*type*/) const {
    return std::make_unique<CVehicleBase>();
}
