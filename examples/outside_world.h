/// What a real client gets from its servers and from the map library, made up.
#pragma once

#include <string>
#include <vector>

#include <vornalarm/vornalarm.h>
#include <vorndu/vorndu.h>

/// Gives the map library's stand-in one street to know.
void SupplyMapData();

namespace server {

struct Vehicle {
    std::string Idno;
    _tagGPSDevInfo Info;
    std::vector<_tagGPSVehiDevRelation> Devices;
};

_tagGPSAppInfo AppInfo();
std::vector<_tagGPSDEVGroup> Groups();
std::vector<Vehicle> Vehicles();
std::vector<_GPSVehicleState> Reports();
std::vector<_tagAlarmDevInfo> Alarms();

}  // namespace server
