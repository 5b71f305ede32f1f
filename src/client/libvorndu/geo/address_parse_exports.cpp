#include <vorndu/address_parse.h>

#include "geo/address_parse_manager.h"

int COMMONADDRPARSE_Init() {
    return g_addressParseManager.Init();
}

int COMMONADDRPARSE_Free() {
    return g_addressParseManager.Free();
}

int COMMONADDRPARSE_IsInit() {
    return g_addressParseManager.IsInit();
}

void COMMONADDRPARSE_SetMapType(int mapType) {
    g_addressParseManager.SetMapType(mapType);
}

int COMMONADDRPARSE_GetGPSAddress(int longitude, int latitude, CString& out) {
    return g_addressParseManager.GetGPSAddress(longitude, latitude, out);
}

int COMMONADDRPARSE_GetGPSCity(int longitude, int latitude, CString& out) {
    return g_addressParseManager.GetGPSCity(longitude, latitude, out);
}

int COMMONADDRPARSE_AddGPSAddressParse(GPSAddressParseCB callback, void* param, long user,
                                       int longitude, int latitude) {
    return g_addressParseManager.AddGPSAddressParse(callback, param, user, longitude, latitude);
}
