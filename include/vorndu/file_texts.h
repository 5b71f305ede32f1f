/// Texts for recordings, networks, errors and map markers, and the small conversions that the
/// client's file and settings windows need.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vorndu/api.h>
#include <vorndu/vehicle_records.h>

/// The start of an entry in a list of remote files. The client's own record may go on after it.
struct _tagGPSFile {
    std::uint8_t Unread0[256];
    std::int32_t Year;
    std::int32_t Month;
    std::int32_t Day;
    std::uint8_t Unread268[8];
    char DevIDNO[32];  ///< The device that recorded the file.
};
static_assert(offsetof(_tagGPSFile, Year) == 256);
static_assert(offsetof(_tagGPSFile, DevIDNO) == 276);

/// Why a file was recorded.
enum { FILE_TYPE_NORMAL = 0, FILE_TYPE_ALARM = 1 };

/// "3-12-7". SplitStringToInt takes it apart again.
VORNDU_API CString GetVRKey(int first, int second, int third);

/// Splits the first 1023 characters of the text at any of the separators, skips empty tokens, and
/// stores the numbers of at most `count` tokens. The other values are left as they are.
VORNDU_API void SplitStringToInt(const WCHAR* text, const WCHAR* separators, unsigned long* values,
                                 int count);

/// Text 27001 for FILE_TYPE_NORMAL, text 27002 for FILE_TYPE_ALARM, else empty.
VORNDU_API CString GetFileType(int fileType);

/// Text 27002 for FILE_TYPE_ALARM, else text 27001.
VORNDU_API CString GetRecTypeStr(int recordingType);

/// As GetFileType, but an alarm file is named by its causes. For the kinds 1 and 4 `value` is a
/// mask of them, whose bits 9 to 16 are the vehicle's IO inputs; otherwise it is an alarm type.
VORNDU_API CString GetFileTypeEx(long vehicle, int fileType, int value, int kind);

/// "1.500MB".
VORNDU_API CString GetFileSize(int bytes);

/// What follows the last backslash or, without one, the last slash. Colons and any slashes that
/// remain become hyphens.
VORNDU_API CString GetFileName(const CString& path);

/// Creates and answers the folder "<base><vehicle name>(<IDNO>)\2024-12-31\", so `baseFolder` ends
/// with a backslash. The IDNO stands in for the name when no vehicle holds the device. Characters
/// that cannot be part of a folder's name become underscores.
VORNDU_API CString GetDownFilePath(const WCHAR* baseFolder, const _tagGPSFile* file);

/// The name of the network kind of a sample, 0 to 3.
VORNDU_API CString GetNetWorkStatus(int networkKind);

/// Text 10525 followed by GETErrorString of the code.
VORNDU_API CString IDIRErrorString(int errorCode);

/// The name of a map marker type, 1 to 12, else empty.
VORNDU_API CString GetMarkerTypeName(int markerType);

/// The running direction on a route: text 31093 for a flag that is not 0, else text 31092.
VORNDU_API CString GetRunDir(int flag);

/// Text 31095 for a flag that is not 0, else text 31094.
VORNDU_API CString GetAutoStation(int flag);

/// For the vehicle that holds the device, gives the IDNO of its main device and the name of its
/// channel, and answers 1. Answers 0 and leaves both alone when there is no such vehicle.
/// The IDNO is looked for in UTF-8.
VORNDU_API int GetDevAndChnName(const WCHAR* deviceIdno, int channel, CString& deviceName,
                                CString& channelName);

/// Copies the record with its texts converted from UTF-8 to the system's ANSI code page. A text
/// that does not fit its field is cut at a whole character. The two may be the same record.
VORNDU_API void ChangeDevInfoFromUTF8ToAsic(_tagGPSDevInfo* destination,
                                            const _tagGPSDevInfo* source);

/// "RRGGBB" in hexadecimal as a COLORREF. A pair that is no number counts as 0, and a text of
/// another length gives 0.
VORNDU_API int FormatColorString2Int(const CString& text);

/// Whether the distance can have been covered in the interval: less than 60 in each unit of time.
/// An interval of 0 passes.
VORNDU_API int IsValidDistance(double distance, long interval);
