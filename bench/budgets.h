// The budgets a benchmark program checks at the end of its run: each a ratio measured beside its
// baseline, with the most it may be.
#pragma once

#include <cstdio>
#include <map>
#include <span>
#include <string>

struct Budget {
    const char* figure; // the key of its ratio
    double limit;
    const char* what;
};

// Prints the heading and a line for each budget; returns how many were missed. A ratio that this
// run did not measure (filtered out) is passed over.
inline int PrintBudgets(std::span<const Budget> budgets,
                        const std::map<std::string, double>& ratios) {
    int missed = 0;
    std::printf("\nBudgets:\n");
    for (const Budget& b : budgets) {
        const auto it = ratios.find(b.figure);
        if (it == ratios.end()) {
            continue;
        }
        const bool ok = it->second <= b.limit;
        missed += ok ? 0 : 1;
        std::printf("  %-50s %6.2f (budget %.1f) %s\n", b.what, it->second, b.limit,
                    ok ? "ok" : "MISSED");
    }
    return missed;
}
