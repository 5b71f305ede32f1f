/// How the pieces of a status text are put together.
#pragma once

#include "foundation/bits.h"
#include "foundation/language.h"
#include "settings/text_lists.h"
#include "settings/user/alarm_shield.h"

/// Most pieces follow the first separator; which of them follow the second is part of the wording.
inline constexpr WCHAR kSpacedComma[] = _T(", ");
inline constexpr WCHAR kBareComma[] = _T(",");

/// Appends an alarm's piece to the alarm text, or to the normal text when the user has shielded the
/// alarm's type or `force` is set.
inline void SplitAlarmText(int alarmType, CString& normal, CString& alarm, const CString& piece,
                           bool force = false) {
    const bool isNormal = force || g_alarmShield.FindAlarmType(alarmType);
    AddStringStatus(isNormal ? normal : alarm, piece, kSpacedComma);
}

/// Appends "label:value" as the list's next item, unless the value is empty.
inline void AddLabelled(CString& text, int labelTextId, const CString& value,
                        const WCHAR* separator) {
    if (!value.IsEmpty())
        AddStringStatus(text, LoadText(labelTextId) + _T(':') + value, separator);
}

/// The names of those of the first `count` things whose bits are set, joined by commas.
template <class NameOf>
CString NamesOfSetBits(std::uint32_t bits, int count, NameOf nameOf) {
    CString names;
    for (int index = 0; index < count; ++index) {
        if (IsBitSet(bits, index))
            AddStringStatus(names, nameOf(index), kBareComma);
    }
    return names;
}
