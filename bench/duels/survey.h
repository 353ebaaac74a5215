#pragma once

#include "duels/duel.h"
#include "duels/economy.h"
#include "zovar/creature.h"

#include <ranges>
#include <vector>

namespace zovar::duels {

/// The rows of the catalogue that are native to the levels from one to another.
std::ranges::iota_view<int, int> kinds_of_levels(int first, int last);

/// How one class fares on the way down.
class survey {
public:
    /// Follows its career, and then fights every kind at its own depth.
    explicit survey(class_id profession);

    [[nodiscard]] const milestone& on_reaching(int depth) const { return progress[depth]; }
    [[nodiscard]] reference at_depth(int depth) const;
    [[nodiscard]] const duel_record& against(int kind) const { return records[kind]; }

    /// The kinds of a level, from the one that costs the fewest hit points to the one that costs most.
    [[nodiscard]] std::vector<int> by_danger(int level) const;

    /// Against the kind in the middle of that order.
    [[nodiscard]] const duel_record& typical(int level) const;

private:
    class_id class_index;
    career progress;
    std::array<duel_record, CREATURE_KIND_COUNT> records{};
};

} // namespace zovar::duels
