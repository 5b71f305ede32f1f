#include "geo/line_manager.h"

#include "foundation/bad_input.h"
#include "foundation/debug_print.h"
#include "foundation/encodings.h"
#include "foundation/exported_array.h"

CString CMgrLineInfo::MakeLineKey(std::string_view firstName, std::string_view secondName) {
    return Formatted(_T("%s-%s"), AnsiText(firstName), AnsiText(secondName));
}

CString CMgrLineInfo::MakeLineKey(const _tagQXLineBaseInfo& info) {
    return MakeLineKey(FieldText(info.FirstName), FieldText(info.SecondName));
}

int CMgrLineInfo::AddLineBase(const _tagQXLineBaseInfo* info) {
    if (info == nullptr)
        return 0;
    CAutoLock guard(&m_lock);
    const auto [entry, isNew] = m_lines.try_emplace(MakeLineKey(*info), *info, *m_plugin);
    if (!isNew)
        return 0;
    if (!entry->second.StartWorker())
        DebugPrint(_T("Route line %s has no worker and will get no records"), entry->first);
    return 1;
}

int CMgrLineInfo::FindLine(const _tagQXLineBaseInfo* info) const {
    CAutoLock guard(&m_lock);
    return info != nullptr && m_lines.contains(MakeLineKey(*info));
}

CLineInfo* CMgrLineInfo::GetLine(const char* firstName, const char* secondName) {
    CAutoLock guard(&m_lock);
    const auto found = m_lines.find(MakeLineKey(TextOrEmpty(firstName), TextOrEmpty(secondName)));
    return found != m_lines.end() ? &found->second : nullptr;
}

void CMgrLineInfo::AddName(std::vector<CString>& names, const char* name) {
    CAutoLock guard(&m_lock);
    names.push_back(AnsiText(TextOrEmpty(name)));
}

void CMgrLineInfo::AddVehicleType(const char* name) {
    if (!TextOrEmpty(name).empty())
        AddName(m_vehicleTypes, name);
}

void CMgrLineInfo::GetAllLineStartPoint(CString** out, int& count) const {
    CAutoLock guard(&m_lock);
    HandOutArray(m_startPoints, out, count);
}

void CMgrLineInfo::GetAllLineEndPoint(CString** out, int& count) const {
    CAutoLock guard(&m_lock);
    HandOutArray(m_endPoints, out, count);
}

void CMgrLineInfo::WaitForWorkers() const {
    std::vector<const CRouteLine*> lines;
    CAutoLock guard(&m_lock);
    lines.reserve(m_lines.size());
    for (const auto& [key, line] : m_lines)
        lines.push_back(&line);
    // A worker may be in the plug-in, and the plug-in may be calling this manager.
    guard.Unlock();

    for (const CRouteLine* line : lines)
        line->WaitForWorker();
}
