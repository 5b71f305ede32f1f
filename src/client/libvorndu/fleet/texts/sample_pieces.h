/// The pieces of the status texts that need nothing but the sample. Each appends to its text.
#pragma once

#include <cstdint>

#include <vorndu/gps_records.h>
#include <vornplatform/vornplatform.h>

void AddAccText(const _tagGPSVehicleGps& gps, CString& normal);

/// Says so when the position is not valid or only the last known one.
void AddValidityText(const _tagGPSVehicleGps& gps, CString& normal);

/// For a valid position: the stop with its duration, or else a speed alarm.
void AddSpeedTexts(const _tagGPSVehicleGps& gps, CString& normal, CString& alarm);

/// The five flags that follow the ACC bit.
void AddFlagTexts(const _tagGPSVehicleGps& gps, CString& normal);

/// The five on/off states, each whether on or off.
void AddSwitchTexts(const _tagGPSVehicleGps& gps, CString& normal);

void AddFenceTexts(std::uint32_t word, CString& alarm);

/// Answers the device's flow status: whether the data flow is in a state that forbids video.
bool AddFlowTexts(const _tagGPSVehicleGps& gps, CString& alarm);

/// The names of GPS_STATUS_MODE and GPS_STATUS_MODE_2.
CString ModeText(const _tagGPSVehicleGps& gps);
CString SecondModeText(const _tagGPSVehicleGps& gps);

/// "01:02:05". The hours do not wrap.
CString DurationText(int seconds);
