#include <cstddef>
#include <span>
#include <string_view>

#include <vorndu/device_records.h>
#include <vorndu/file_texts.h>

#include "fleet/model/stored_names.h"
#include "foundation/bad_input.h"
#include "foundation/encodings.h"

namespace {

/// Neighbouring text fields of one width, in the records of one device type.
struct TextFields {
    int DevType;
    std::size_t Offset;
    std::size_t Width;
    std::size_t Count = 1;
};

constexpr int kAnyType = -1;

/// By offset, since some of these ranges are not fields that the library reads.
constexpr TextFields kTextFields[] = {
    {kAnyType, offsetof(_tagGPSDevInfo, VehiName), 32},
    {kAnyType, offsetof(_tagGPSDevInfo, InfoText1), 16},
    {kAnyType, offsetof(_tagGPSDevInfo, NameMore), 94},

    // The names of 12 channels, 12 inputs and 4 sensors, and 7 information texts.
    {DEV_TYPE_1, offsetof(_tagGPSDevInfo, Layout1.ChnName), 16, 35},

    {DEV_TYPE_2, 233, 19},
    {DEV_TYPE_2, 252, 16},
    {DEV_TYPE_2, 268, 64},
    {DEV_TYPE_2, 332, 256},

    // The names of 16 channels, 12 inputs and 4 sensors, and 2 further texts.
    {DEV_TYPE_DVS, offsetof(_tagGPSDevInfo, Layout3.ChnName), 16, 34},
};

void StoreAsAnsi(std::span<char> field, std::string_view utf8) {
    CopyText(field, EncodeText(ViewOf(DecodeText(utf8, CP_UTF8)), CP_ACP), CP_ACP);
}

}  // namespace

void ChangeDevInfoFromUTF8ToAsic(_tagGPSDevInfo* destination, const _tagGPSDevInfo* source) {
    if (destination == nullptr || source == nullptr)
        return;
    _tagGPSDevInfo info = *source;

    // First, while the name's continuation is still in UTF-8.
    StoreAsAnsi(info.VehiNumber, ContinuedText(info.VehiNumber, info.NameMore));
    for (const TextFields& fields : kTextFields) {
        if (fields.DevType != kAnyType && fields.DevType != info.DevType)
            continue;
        char* field = reinterpret_cast<char*>(&info) + fields.Offset;
        for (std::size_t index = 0; index < fields.Count; ++index, field += fields.Width)
            StoreAsAnsi({field, fields.Width}, FieldText(field, fields.Width));
    }
    *destination = info;
}
