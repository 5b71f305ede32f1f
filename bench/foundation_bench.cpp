/*
 * Times two basic calls in units of the usual yardstick: formatting a number and a unit into a new
 * CString, and getting a text by its number from a language file.
 */
#include "budgets.h"
#include "foundation/language.h"
#include "support/scratch_drive.h"

namespace {

void Format(benchmark::State& state) {
    const CString unit = _T("km/h");
    double speed = 65.5;
    for (auto _ : state) {
        // Without this the compiler could treat the speed as a constant.
        benchmark::DoNotOptimize(speed);
        CString text;
        text.Format(_T("%0.2f %s"), speed, unit);
        benchmark::DoNotOptimize(text);
    }
}

void CachedText(benchmark::State& state) {
    constexpr WCHAR kFile[] = _T("C:\\texts.ini");
    test::WriteFile(kFile, "[STRING]\n63024=Over-speed alarm\n");
    CLanguage::GetInstance()->SetLanguageFile(kFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(CLanguage::GetInstance()->GetString(63024));
}

const bench::TimeBudget kFormat("CString::Format", Format, 0.7);
const bench::TimeBudget kCachedText("CLanguage::GetString, cached", CachedText, 0.4);

}  // namespace
