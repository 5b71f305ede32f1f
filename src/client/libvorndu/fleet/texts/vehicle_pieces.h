/// The pieces of the status texts that need the vehicle's or the device's names and counts.
#pragma once

#include <vorndu/gps_records.h>

#include "fleet/model/vehicle.h"

/// The vehicle manager's vehicle that holds the device, or null.
CVehicleBase* FindVehicleOf(const CDevBase& device);

/// Whether the device is of a kind that fills all of a sample's status words.
inline bool HasFullStatus(const CDevBase& device) {
    return device.IsDevType1() || device.IsDevType1Like();
}

/// How many of the vehicle's temperature sensors have a reading in a sample.
int CountTemperatures(const CVehicleBase& vehicle, const _tagGPSVehicleGps& gps);

/// A sensor's reading in degrees.
double TemperatureOf(const _tagGPSVehicleGps& gps, int sensor);

void AddTemperatureTexts(const _tagGPSVehicleGps& gps, const CVehicleBase& vehicle,
                         CString& normal);

/// Lists the active IO inputs, and stores in the vehicle whether there are any.
void AddIOTexts(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, CString& extra);

/// The names of the channels that are in a state: GPS_STATUS_VIDEO_LOST or GPS_STATUS_CHANNEL_2.
CString ChannelsInState(const _tagGPSVehicleGps& gps, const CVehicleBase& vehicle, GpsStatus state);

/// Lists the channels in each of the two states.
void AddChannelTexts(const _tagGPSVehicleGps& gps, const CVehicleBase& vehicle, CString& extra);

/// Warns of an overdue or expiring service fee. Nothing for a null vehicle or with a V7 server.
void AddFeeText(const CVehicleBase* vehicle, CString& alarm);

/// A person followed by the contact in parentheses. Without either of them, just the person.
CString PersonWithContact(CString person, const CString& contact);

/// The device's person and the fuel.
CString OtherStatusText(const CDevBase& device, const _tagGPSVehicleGps& gps);
