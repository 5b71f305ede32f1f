#include <vorndu/my_map.h>

#include "geo/my_map.h"

void COMMONMYMAP_SetFormatUtf8(int isUtf8) {
    g_myMap.SetFormatUtf8(isUtf8);
}

int COMMONMYMAP_GetFormatUtf8() {
    return g_myMap.GetFormatUtf8();
}

int COMMONMYMAP_AddMapMarker(const _tagGPSMapMarker& marker) {
    return g_myMap.AddMapMarker(marker);
}

int COMMONMYMAP_AddMapPoint(const _tagGPSMapMarker& point) {
    return g_myMap.AddMapMarker(point);
}

int COMMONMYMAP_AddMapMarkerEx(const _tagGPSMapMarkerEx& marker) {
    return g_myMap.AddMapMarkerEx(marker);
}

int COMMONMYMAP_AddMapLine(const _tagGPSMapLine& line) {
    return g_myMap.AddMapLine(line);
}

void COMMONMYMAP_DelMapMarkerEx(int id) {
    g_myMap.DelMapMarkerEx(id);
}

int COMMONMYMAP_FindMapInfo(int id, _tagGPSMapMarkerEx** out) {
    return g_myMap.FindMapInfo(id, out);
}

int COMMONMYMAP_AddAdministiveRegion(const _tagAdministrativeRegions& region) {
    return g_myMap.AddAdministiveRegion(region);
}

int COMMONMYMAP_FindAdministiveRegion(int key, _tagAdministrativeRegions& out) {
    return g_myMap.FindAdministiveRegion(key, out);
}

CString COMMONMYMAP_GetMarkerName(const _tagGPSMapMarker& marker) {
    return g_myMap.GetMarkerName(marker);
}

CString COMMONMYMAP_GetMarkerName(int id) {
    return g_myMap.GetMarkerName(id);
}

CString COMMONMYMAP_GetMarkerRemark(const _tagGPSMapMarker& marker) {
    return g_myMap.GetMarkerRemark(marker);
}

CString COMMONMYMAP_GetMarkerRemark(int id) {
    return g_myMap.GetMarkerRemark(id);
}

CString COMMONMYMAP_GetMarkerType(const _tagGPSMapMarker& marker) {
    return g_myMap.GetMarkerType(marker);
}

CString COMMONMYMAP_GetMarkerType(int id) {
    return g_myMap.GetMarkerType(id);
}

void COMMONMYMAP_GetArrayMyMapMarker(_tagGPSMapMarker** out, int& count) {
    g_myMap.GetArrayMyMapMarker(out, count);
}

void COMMONMYMAP_GetArrayMyMapPoint(_tagGPSMapMarker** out, int& count) {
    g_myMap.GetArrayMyMapPoint(out, count);
}

void COMMONMYMAP_GetArrayMyMapLine(_tagGPSMapLine** out, int& count) {
    g_myMap.GetArrayMyMapLine(out, count);
}

void COMMONMYMAP_GetArrayMyMapInfo(int** out, int& count, int mask) {
    g_myMap.GetArrayMyMapInfo(out, count, mask);
}

void COMMONMYMAP_FillCombox(CComboBox* /*box*/, int /*kind*/, const char* /*text*/) {}
