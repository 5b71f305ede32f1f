/// The pictures that tell a vehicle's state at a glance, in the client's tree and on its map.
#pragma once

#include <vorndu/api.h>

/// A vehicle's display state. Where several fit, it is the first of: offline, input active, no
/// position, alarm, stopped or parked, online.
enum DevState : int {
    DEVSTATE_ALARM = 0,  ///< In its status bits, or set as its IO-status alarm.
    DEVSTATE_OFFLINE = 1,
    DEVSTATE_ONLINE = 2,       ///< Moving, or stopped briefly with ACC on.
    DEVSTATE_NO_POSITION = 3,  ///< Its position is not valid, or is the last known one.
    DEVSTATE_STOP_ACC_OFF = 4,
    DEVSTATE_PARK_ACC_ON = 5,  ///< Stopped with ACC on for more than 180 seconds.
    DEVSTATE_IO_ACTIVE = 6,    ///< Only while INI_KEY_IO_NAME_ENABLE is on.
};

/// Works out the vehicle's DevState, stores it in the vehicle and answers it; 0 for handle 0.
/// With main feature bit 18 and INI_KEY_NO_GPS, a vehicle without a position keeps the state that
/// is stored in it, even one that the client has set and that is no DevState.
VORNDU_API int COMMONDEVIMG_GetDevCurState(long vehicle);

/// The same, answered as an index into the list of COMMONDEVIMG_InitDevStateImgList: 15, plus 10
/// for each icon type before the vehicle's, plus the state. Icon types outside 1 to 10 count as 1.
VORNDU_API int COMMONDEVIMG_GetDevIcon(long vehicle);

/// The same, answered as an image of the map: 3, 1, 0, 2, 10, 9 or 11 for the states 0 to 6, and -1
/// for any other.
VORNDU_API int COMMONDEVIMG_GetDevMapImg(long vehicle);

/// A channel's index into the same list: 7 while it records, 9 when that has failed, else 8 while
/// its video is shown, else 5.
VORNDU_API int COMMONDEVIMG_GetChnIcon(int recording, int recordOk, int videoing);

/// Adds a BMP file to the list, with the pixels of the mask colour masked out. Answers 1, or 0 when
/// the file does not load or the list does not take it.
VORNDU_API int COMMONDEVIMG_AddBmp(CString& file, unsigned long mask, CImageList& list);

/// Appends 145 images to a list that the client has created, from "Theme\Common\" in the run
/// folder, with white masked out. Each file gives exactly one, so that the indexes hold: a file
/// that does not load gives a blank image.
///
/// | index              | file                                                              |
/// |--------------------|-------------------------------------------------------------------|
/// | 0                  | root.bmp                                                          |
/// | 1 to 4             | group.bmp                                                         |
/// | 5, 6, 7, 8         | chn_normal, chn_alarm, chn_recording, chn_videoing.bmp            |
/// | 9 to 14            | chn_record_faild.bmp                                              |
/// | 5 + 10 t and on,   | t_alarm, t_offline, t_online, t_parkaccon, t_stopaccoff,          |
/// | for t from 1 to 13 | t_stopaccon, t_IOName.bmp, and then three times t_parkaccon.bmp   |
VORNDU_API void COMMONDEVIMG_InitDevStateImgList(CImageList& list);
