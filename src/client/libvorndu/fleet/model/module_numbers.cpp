#include "fleet/model/module_numbers.h"

#include <algorithm>

#include "foundation/bad_input.h"
#include "foundation/encodings.h"

void CModuleNumbers::Assign(const List& list) {
    const CString text = AnsiText(FieldText(list));
    m_count = 0;
    int item = 0;
    do {
        // The conversion stops at the comma, so the items need not be cut out.
        const auto number = static_cast<unsigned>(_wtoi(text.GetString() + item));
        if (!Contains(number))
            m_numbers[m_count++] = number;
        item = text.Find(_T(','), item) + 1;
    } while (item > 0);
}

bool CModuleNumbers::Contains(unsigned number) const {
    const auto end = m_numbers.begin() + m_count;
    return std::find(m_numbers.begin(), end, number) != end;
}
