#include "settings/user/id_list.h"

#include "foundation/split_string.h"
#include "settings/text_lists.h"

IdSet ParseIdList(const WCHAR* list) {
    std::vector<WideString> pieces;
    SplitStringW(list, _T(','), pieces);
    IdSet ids;
    for (const WideString& piece : pieces) {
        if (const int id = _wtoi(piece.c_str()); id > 0)
            ids.insert(id);
    }
    return ids;
}

CString FormatIdList(const IdSet& ids) {
    CString list;
    for (const int id : ids)
        AddStringStatus(list, Formatted(_T("%d"), id), _T(","));
    return list;
}

std::optional<IdSet> IdSetFromArray(const int* ids, int count) {
    if (ids == nullptr && count > 0)
        return std::nullopt;
    const std::span<const int> array = ArrayOrEmpty(ids, count);
    return IdSet(array.begin(), array.end());
}
