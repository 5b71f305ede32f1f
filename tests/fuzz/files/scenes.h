/// Each scene writes arbitrary files of one kind on an empty drive, and has the libraries use them.
#pragma once

#include "fuzz/call.h"

namespace fuzz {

/// One INI file, read and written through the platform layer.
void UseOneIniFile(Input& in);
/// The INI and language files of an installation, from the start-up calls on.
void UseClientIniFiles(Input& in);
/// The action files of both forms.
void UseActionFiles(Input& in);
void UseBmpFiles(Input& in);

/// Writes the bytes, but at times with some overwritten, added or lost, and at times puts nothing
/// or a folder there.
void WriteDamaged(Input& in, const CString& path, std::string bytes);

/// Makes some of the calls, in any order.
void MakeCalls(Input& in, const Calls& calls);

}  // namespace fuzz
