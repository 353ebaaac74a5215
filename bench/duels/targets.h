#pragma once

#include "duels/survey.h"

#include <string>
#include <vector>

namespace zovar::duels {

/// One thing that a fair game needs, and what was measured.
struct verdict {
    bool holds = false;
    std::string figures{};
};

std::vector<verdict> judge_fairness(const survey& warrior, const survey& mage);

} // namespace zovar::duels
