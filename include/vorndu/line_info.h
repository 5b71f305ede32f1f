/// Route lines, with their start points, end points and vehicle types. Any thread may call.
///
/// Texts are in the calling thread's ANSI code page, and a null one is empty. A line is known by
/// its two names joined with "-", so "A-B" with "C" is the same line as "A" with "B-C".
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include <vorndu/api.h>

struct _tagQXLineBaseInfo {
    char FirstName[64];
    char SecondName[104];
};
static_assert(sizeof(_tagQXLineBaseInfo) == 168);
static_assert(offsetof(_tagQXLineBaseInfo, SecondName) == 64);

/// One GPS record of a line. Its layout is the line plug-in's business.
struct _tagLineGPSInfo {
    std::uint8_t Bytes[1312];
};
static_assert(sizeof(_tagLineGPSInfo) == 1312);

/// A line as the client sees it. The library owns it, and keeps it until it unloads.
class CLineInfo {
public:
    /// The record with which the line was added.
    virtual const _tagQXLineBaseInfo& GetBaseInfo() const = 0;

    /// A copy of the records that the line plug-in has delivered so far, in order of arrival.
    /// No export loads that plug-in, and without it there are none.
    virtual std::vector<_tagLineGPSInfo> GetRecords() const = 0;

protected:
    virtual ~CLineInfo() = default;
};

/// Adds a line and starts the thread that asks the line plug-in for its records. Answers 0, and
/// changes nothing, when the line is known.
VORNDU_API int COMMONLINEINFO_AddLineBase(const _tagQXLineBaseInfo* info);
/// Answers 1 when the line is known.
VORNDU_API int COMMONLINEINFO_FindLine(const _tagQXLineBaseInfo* info);
/// Null when the line is not known.
VORNDU_API CLineInfo* COMMONLINEINFO_GetLine(const char* firstName, const char* secondName);

/// These two keep empty and repeated texts too.
VORNDU_API void COMMONLINEINFO_AddLineStartPoint(const char* name);
VORNDU_API void COMMONLINEINFO_AddLineEndPoint(const char* name);
/// Ignores an empty text.
VORNDU_API void COMMONLINEINFO_AddVehicleType(const char* name);

/// In the order added. LIBCOMMON_Release frees the array together with its texts.
VORNDU_API void COMMONLINEINFO_GetAllLineStartPoint(CString** out, int& count);
VORNDU_API void COMMONLINEINFO_GetAllLineEndPoint(CString** out, int& count);

/// These two have no effect: the caller's container stays as it is.
VORNDU_API void COMMONLINEINFO_GetAllLine(std::map<CString, CLineInfo*>& lines);
VORNDU_API void COMMONLINEINFO_GetAllVehicleType(std::list<CString>& types);
