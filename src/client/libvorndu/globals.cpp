// Every global object of the library. They are built in this order when it loads and destroyed in
// the reverse order when it unloads, so an object may use those above it, and only those, in its
// constructor and destructor.

#include "fleet/images/device_images.h"
#include "fleet/managers/device_manager.h"
#include "fleet/managers/vehicle_manager.h"
#include "fleet/model/address_holder.h"
#include "fleet/model/factories.h"
#include "geo/address_parse_manager.h"
#include "geo/gps_convert.h"
#include "geo/line_manager.h"
#include "geo/line_plugin.h"
#include "geo/my_map.h"
#include "geo/user_map_config.h"
#include "settings/branding/logo_manager.h"
#include "settings/branding/system_name.h"
#include "settings/client/client_folders.h"
#include "settings/client/feature_bits.h"
#include "settings/client/language_manager.h"
#include "settings/client/layout_manager.h"
#include "settings/store/config_store.h"
#include "settings/theme/global_font.h"
#include "settings/theme/path_manager.h"
#include "settings/theme/ui_manager.h"
#include "settings/user/alarm_shield.h"
#include "settings/user/app_info.h"
#include "settings/user/privilege_manager.h"
#include "settings/user/server_version.h"

CConfigOstviewINI g_config;
CAddressRegistry g_addressRegistry;
CVMgrDevice g_deviceManager;
CVehicleBaseMgr g_vehicleManager;
CLangMgr g_languages;
CMgrAppInfo g_appInfo;
CSvrVersion g_serverVersion;
CVersionsMgr g_versions;
CGPSAddreeParseManager g_addressParseManager;
CVMgrDeviceUserAlarmShield g_alarmShield;
CUserPrivilegeManger g_privileges;
CUIManager g_colorScheme;
CLayoutMgr g_layout;
CVMgrMyMapInfomation g_myMap;
CGpsConvert g_gpsConvert;
CMgrConfig g_clientFolders;
CUserMapConfig g_userMapConfig;
CMgrLogo g_logo;
CConfigSystemName g_systemName;
CMgrLineInfo g_lineManager(&g_linePlugin);
CFactoryDevice g_deviceFactory;
CFactoryVehicle g_vehicleFactory;
CMgrDevImage g_deviceImages;
CPluginHttpEntity g_linePlugin(g_lineManager);
CPathManager g_themePaths;
CGlobalFont g_titleFont;
