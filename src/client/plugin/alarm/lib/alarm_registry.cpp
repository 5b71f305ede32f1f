// The alarm types that the plug-in knows, and their names.

#include <vector>

#include "arm_plugin.h"
#include "foundation/bad_input.h"
#include "foundation/language.h"

namespace {

constexpr int kUnnamed = 0;

/// Consecutive start types, whose names are texts with consecutive ids.
struct TextRow {
    int FirstType;
    int LastType;
    int FirstText;
};

// These names differ here and there from those of GetAlarmType and of a vehicle's alarm list.
constexpr TextRow kTextRows[] = {
    {1, 13, 31003},       {14, 15, 31023},      {17, 17, 31016},      {18, 18, 31025},
    {27, 28, 31035},      {29, 34, 31029},      {35, 38, 31037},      {39, 39, 30042},
    {40, 40, 30041},      {45, 45, 30052},      {46, 47, 30046},      {48, 48, kUnnamed},
    {49, 49, 31072},      {67, 67, 31017},      {101, 108, kUnnamed}, {109, 109, 31122},
    {110, 111, kUnnamed}, {114, 115, kUnnamed}, {116, 116, 84208},    {127, 127, kUnnamed},
    {129, 129, kUnnamed}, {130, 130, 31122},    {151, 151, 30048},    {153, 153, 30049},
    {155, 155, 31142},    {157, 157, 31143},    {159, 159, 31144},    {161, 162, 31156},
    {164, 164, kUnnamed}, {166, 166, 31159},    {168, 168, 31166},    {200, 212, 84100},
    {213, 213, 84154},    {214, 219, 84114},    {300, 307, 31148},    {308, 308, 31164},
    {309, 310, 31162},    {311, 311, 31165},
};

/// A start type whose name is the same in every language.
struct LiteralRow {
    int Type;
    const WCHAR* Name;
};

constexpr LiteralRow kLiteralRows[] = {
    {16, _T("ACC")},   {19, _T("IO_1")},  {20, _T("IO_2")},  {21, _T("IO_3")}, {22, _T("IO_4")},
    {23, _T("IO_5")},  {24, _T("IO_6")},  {25, _T("IO_7")},  {26, _T("IO_8")}, {41, _T("IO_9")},
    {42, _T("IO_10")}, {43, _T("IO_11")}, {44, _T("IO_12")},
};

CString NameOf(const TextRow& row, int type) {
    return row.FirstText == kUnnamed ? CString() : LoadText(row.FirstText + type - row.FirstType);
}

}  // namespace

void CArmPlugin::InitAlarmTypes() {
    ClearAlarmTypes();
    for (const TextRow& row : kTextRows) {
        for (int type = row.FirstType; type <= row.LastType; ++type)
            RegisterAlarmType(type, EndTypeOf(type), NameOf(row, type));
    }
    for (const LiteralRow& row : kLiteralRows)
        RegisterAlarmType(row.Type, EndTypeOf(row.Type), row.Name);
}

void CArmPlugin::RegisterAlarmType(int start, int end, const CString& name) {
    const auto info = std::make_shared<_tagAlarmTypeInfo>();
    info->StartType = start;
    info->EndType = end;
    CopyText(info->Name, ViewOf(name));

    m_mapTypeInfo.emplace(start, info);
    if (end != ALARM_TYPE_NONE)
        m_mapTypeInfo.emplace(end, info);
}

void CArmPlugin::ClearAlarmTypes() {
    ResetSupported();
    m_mapTypeInfo.clear();
}

bool CArmPlugin::CheckType(int type, bool supported) const {
    return m_mapTypeInfo.contains(type) && (!supported || m_supportedTypes[type]);
}

void CArmPlugin::EnumTypeInfo(void* user, AlarmShieldCallback callback) const {
    if (user == nullptr || callback == nullptr)
        return;

    // Gathered first, because a callback may initialise the plug-in again.
    std::vector<std::shared_ptr<const _tagAlarmTypeInfo>> rows;
    for (const auto& [type, info] : m_mapTypeInfo) {
        if (type == info->StartType)
            rows.push_back(info);
    }
    for (const auto& info : rows)
        callback(user, info.get());
}

bool CArmPlugin::FindTypeInfo(int type, _tagAlarmTypeInfo* out) const {
    const auto found = m_mapTypeInfo.find(type);
    if (found == m_mapTypeInfo.end())
        return false;
    if (out != nullptr)
        *out = *found->second;
    return true;
}
