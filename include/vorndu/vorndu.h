/// All of libvorndu. The headers below are its manual; these rules hold in all of them.
///
/// - A handle is a `long` that holds an object's address; 0 is none.
/// - Failures are told by the result: 0, null or an empty text. No export throws of its own accord.
/// - A null pointer, where it has no meaning of its own, finds nothing and changes nothing.
/// - A text field of a record is read within its width, terminated or not.
/// - An export that hands out an array sets the count first, and writes the pointer only when the
///   count is above 0. The caller frees the array with LIBCOMMON_Release.
/// - "Text n" is the text with id n in the current language file, looked up at each call.
#pragma once

#include <vorndu/address_parse.h>
#include <vorndu/alarm_names.h>
#include <vorndu/alarm_shield.h>
#include <vorndu/alarm_types.h>
#include <vorndu/api.h>
#include <vorndu/app_info.h>
#include <vorndu/client_folders.h>
#include <vorndu/control_helpers.h>
#include <vorndu/device.h>
#include <vorndu/device_images.h>
#include <vorndu/device_manager.h>
#include <vorndu/device_records.h>
#include <vorndu/device_selectors.h>
#include <vorndu/factories.h>
#include <vorndu/feature_bits.h>
#include <vorndu/file_texts.h>
#include <vorndu/fleet_filters.h>
#include <vorndu/gps.h>
#include <vorndu/gps_convert.h>
#include <vorndu/gps_records.h>
#include <vorndu/group.h>
#include <vorndu/ini.h>
#include <vorndu/ini_keys.h>
#include <vorndu/languages.h>
#include <vorndu/layout.h>
#include <vorndu/library.h>
#include <vorndu/line_info.h>
#include <vorndu/logo.h>
#include <vorndu/map_config.h>
#include <vorndu/map_records.h>
#include <vorndu/measurement_texts.h>
#include <vorndu/my_map.h>
#include <vorndu/panes.h>
#include <vorndu/privileges.h>
#include <vorndu/status_texts.h>
#include <vorndu/system_name.h>
#include <vorndu/text_lists.h>
#include <vorndu/tooltip.h>
#include <vorndu/ui_colors.h>
#include <vorndu/vehicle.h>
#include <vorndu/vehicle_manager.h>
#include <vorndu/vehicle_records.h>
#include <vorndu/vehicle_selectors.h>
