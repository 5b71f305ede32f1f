/// The lists of ids in which privileges and alarm types are stored and passed.
#pragma once

#include <optional>
#include <set>

#include <vornplatform/vornplatform.h>

using IdSet = std::set<int>;

/// The positive numbers of a text such as "3,11,205". Any other piece is skipped.
IdSet ParseIdList(const WCHAR* list);

/// The ids in ascending order, joined by commas.
CString FormatIdList(const IdSet& ids);

/// A caller's array of ids; nothing when it is null although the count says that it has some.
std::optional<IdSet> IdSetFromArray(const int* ids, int count);
