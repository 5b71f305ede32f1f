#include <vorndu/library.h>

#include "foundation/exported_array.h"
#include "foundation/language.h"

void LIBCOMMON_Initialize() {}

void LIBCOMMON_UnInitialize() {
    CLanguage::ReleaseInstance();
}

void LIBCOMMON_Release(void* block) {
    ReleaseArray(block);
}
