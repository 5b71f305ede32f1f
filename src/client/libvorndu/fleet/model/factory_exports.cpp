/*
 * Creates and deletes devices, vehicles and groups behind plain handles. Each create call releases
 * its ownership, so the caller must delete the handle exactly once.
 */
#include <vorndu/factories.h>

#include "fleet/model/device.h"
#include "fleet/model/factories.h"
#include "fleet/model/group.h"
#include "fleet/model/handles.h"
#include "fleet/model/vehicle.h"

long COMMONFACTORYDEV_CreateObject(int type) {
    return ToHandle(g_deviceFactory.CreateObject(type).release());
}

long COMMONFACTORYVEHI_CreateObject(int type) {
    return ToHandle(g_vehicleFactory.CreateObject(type).release());
}

long COMMONFACTORYGROUP_CreateObject() {
    return ToHandle(std::make_unique<CDevGroup>().release());
}

void COMMONFACTORYDEV_DeleteObject(long object) {
    // Deleting as CObject lets one body serve the three kinds. Handle 0 does nothing.
    delete FromHandle<CObject>(object);
}

void COMMONFACTORYVEHI_DeleteObject(long object) {
    COMMONFACTORYDEV_DeleteObject(object);
}

void COMMONFACTORYGROUP_DeleteObject(long object) {
    COMMONFACTORYDEV_DeleteObject(object);
}
