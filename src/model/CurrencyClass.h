#pragma once
// An amount of money with a ceiling: the party's gold and each shop's gold.
#include <cstdint>

class CurrencyClass {
public:
    static constexpr const char* nrbfName = "CurrencyClass";

    // Owners set the ceiling and read the amount directly.
    std::int32_t amount = 0;
    std::int32_t max = 0;

    // Adds v plus a bonus of wealthlevel / 50 percent; the result stays within 0..max.
    // Paying is a negative v with wealth 0.
    void Give(int v, int wealthlevel);
    void SetMax(int v) { max = v; }
    int Count() const { return amount; }

    template <class V>
    void nrbfMembers(V& v) {
        v("amount", amount);
        v("max", max);
    }
};
