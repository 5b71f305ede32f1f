#include <vorndu/feature_bits.h>

#include "settings/client/feature_bits.h"

int COMMONVERSION_IsVersions(int mainBit) {
    return g_versions.IsVersions(mainBit);
}

int COMMONVERSION_IsSubVersions(int subBit) {
    return g_versions.IsSubVersions(subBit);
}

int COMMONVERSION_IsVersions(int mainBit, int subBit) {
    return g_versions.IsVersions(mainBit, subBit);
}

void COMMONVERSION_SetVersionValue(int mask) {
    g_versions.SetVersionValue(mask);
}

void COMMONVERSION_SetSubVersionValue(int mask) {
    g_versions.SetSubVersionValue(mask);
}

void COMMONVERSION_SaveVersionToFile() {
    g_versions.SaveVersionToFile();
}
