/// Making and deleting the client's own devices, vehicles and groups.
///
/// The client deletes what it has made. The managers keep copies, which are theirs to delete.
#pragma once

#include <vorndu/api.h>

/// A video server for DEV_TYPE_DVS, else a mobile video recorder. The type only chooses the kind:
/// the new device's record is all zero.
VORNDU_API long COMMONFACTORYDEV_CreateObject(int type);

/// The type has no effect.
VORNDU_API long COMMONFACTORYVEHI_CreateObject(int type);

VORNDU_API long COMMONFACTORYGROUP_CreateObject();

/// One operation under three names: each deletes a device, a vehicle or a group, and ignores 0.
VORNDU_API void COMMONFACTORYDEV_DeleteObject(long object);
VORNDU_API void COMMONFACTORYVEHI_DeleteObject(long object);
VORNDU_API void COMMONFACTORYGROUP_DeleteObject(long object);
