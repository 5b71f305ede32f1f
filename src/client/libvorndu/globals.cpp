// Every global object of the library. They are built in this order when it loads and destroyed in
// the reverse order when it unloads, so an object may use those above it, and only those, in its
// constructor and destructor.

#include "fleet/managers/device_manager.h"
#include "fleet/model/address_holder.h"
#include "fleet/model/factories.h"
#include "geo/address_parse_manager.h"
#include "geo/gps_convert.h"
#include "geo/line_manager.h"
#include "geo/line_plugin.h"
#include "geo/my_map.h"
#include "geo/user_map_config.h"

CAddressRegistry g_addressRegistry;
CVMgrDevice g_deviceManager;
CGPSAddreeParseManager g_addressParseManager;
CVMgrMyMapInfomation g_myMap;
CGpsConvert g_gpsConvert;
CUserMapConfig g_userMapConfig;
CMgrLineInfo g_lineManager(&g_linePlugin);
CFactoryDevice g_deviceFactory;
CFactoryVehicle g_vehicleFactory;
CPluginHttpEntity g_linePlugin(g_lineManager);
