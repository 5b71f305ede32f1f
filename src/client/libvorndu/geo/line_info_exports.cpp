#include <vorndu/line_info.h>

#include "geo/line_manager.h"

int COMMONLINEINFO_AddLineBase(const _tagQXLineBaseInfo* info) {
    return g_lineManager.AddLineBase(info);
}

int COMMONLINEINFO_FindLine(const _tagQXLineBaseInfo* info) {
    return g_lineManager.FindLine(info);
}

CLineInfo* COMMONLINEINFO_GetLine(const char* firstName, const char* secondName) {
    return g_lineManager.GetLine(firstName, secondName);
}

void COMMONLINEINFO_AddLineStartPoint(const char* name) {
    g_lineManager.AddLineStartPoint(name);
}

void COMMONLINEINFO_AddLineEndPoint(const char* name) {
    g_lineManager.AddLineEndPoint(name);
}

void COMMONLINEINFO_AddVehicleType(const char* name) {
    g_lineManager.AddVehicleType(name);
}

void COMMONLINEINFO_GetAllLineStartPoint(CString** out, int& count) {
    g_lineManager.GetAllLineStartPoint(out, count);
}

void COMMONLINEINFO_GetAllLineEndPoint(CString** out, int& count) {
    g_lineManager.GetAllLineEndPoint(out, count);
}

void COMMONLINEINFO_GetAllLine(std::map<CString, CLineInfo*>& /*lines*/) {}

void COMMONLINEINFO_GetAllVehicleType(std::list<CString>& /*types*/) {}
