#pragma once

#include <vornplatform/vornplatform.h>

/// Loads a plug-in library by its path; a derived class resolves the entry points.
/// It takes no lock.
class CPluginEntity {
public:
    CPluginEntity() = default;
    /// Unloads the library. A derived class is gone by then, so it clears its entry points itself.
    virtual ~CPluginEntity();
    CPluginEntity(const CPluginEntity&) = delete;
    CPluginEntity& operator=(const CPluginEntity&) = delete;

    /// Unloads, then loads the library that the path's first 259 characters name. Answers 0 when it
    /// does not load, else what GetProcs answers; the library stays loaded whatever that is.
    virtual int Load(const WCHAR* path);

    /// Releases the library, if one is loaded, and answers what ClearProcs answers.
    virtual int Unload();

protected:
    /// Resolves the entry points after a load. Here, none: the answer is 0.
    virtual int GetProcs();

    /// Forgets the entry points after an unload. Here, none: the answer is 0.
    virtual int ClearProcs();

    /// Null while no library is loaded.
    HMODULE GetModule() const { return m_module; }

private:
    HMODULE m_module = nullptr;
    WCHAR m_path[MAX_PATH] = {};
};
