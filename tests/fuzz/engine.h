/// What stands between libFuzzer and a fuzzer, which defines the first two functions.
#pragma once

#include "fuzz/input.h"

namespace fuzz {

/// Called once, on the scratch drive, with code page 936 as the system's.
void Start();
/// Called for each input. The clocks stand at test::kReportTime.
void Run(Input& in);

/// Reports a broken promise of the libraries as libFuzzer's finding.
void Require(bool holds, const char* promise);

}  // namespace fuzz
