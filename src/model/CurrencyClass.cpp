#include "model/CurrencyClass.h"

#include <algorithm>

void CurrencyClass::Give(int v, int wealthlevel) {
    // In 64 bits: a large amount with a large bonus must not wrap before it is capped.
    const std::int64_t bonuspercent = wealthlevel / 50;
    const std::int64_t gain = v + (static_cast<std::int64_t>(v) * bonuspercent) / 100;
    std::int64_t total = static_cast<std::int64_t>(amount) + gain;
    total = std::min<std::int64_t>(total, max);
    total = std::max<std::int64_t>(total, 0);
    amount = static_cast<std::int32_t>(total);
}
