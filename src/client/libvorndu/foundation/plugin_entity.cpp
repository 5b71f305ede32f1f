#include "foundation/plugin_entity.h"

#include <utility>

#include "foundation/bad_input.h"

CPluginEntity::~CPluginEntity() {
    CPluginEntity::Unload();
}

int CPluginEntity::Load(const WCHAR* path) {
    Unload();
    CopyText(m_path, TextOrEmpty(path));
    m_module = LoadLibraryExW(m_path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return m_module != nullptr ? GetProcs() : 0;
}

int CPluginEntity::Unload() {
    if (m_module != nullptr)
        FreeLibrary(std::exchange(m_module, nullptr));
    return ClearProcs();
}

int CPluginEntity::GetProcs() {
    return 0;
}

int CPluginEntity::ClearProcs() {
    return 0;
}
