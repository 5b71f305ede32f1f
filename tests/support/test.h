/// What every test file includes.
#pragma once

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/scratch_drive.h"

/// Lets a failed expectation show the text.
inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << test::Utf8(text) << '"';
}

inline std::ostream& operator<<(std::ostream& out, const CString& text) {
    return out << test::Utf8(text);
}

namespace host {

inline void PrintTo(const ListItem& item, std::ostream* out) {
    *out << '"' << item.Text << "\" with data " << item.Data;
}

}  // namespace host
