// Measures how fair the catalogues are, by the game's own rules and from a fixed seed. It prints a table by
// depth, and then each target with what was measured and, in brackets, what is wanted; it fails if one is
// missed. With the argument "kinds", the table has a line for every kind.

#include "base/random.h"
#include "catalogue/creatures.h"
#include "duels/targets.h"
#include "terminal/screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace zovar::duels {
namespace {

constexpr std::uint32_t SEED = 40;

std::string won_and_cost(const duel_record& record)
{
    return fmt::format("{:3.0f}/{:<3.0f}", 100 * record.won, 100 * record.cost);
}

void print_depths(const survey& warrior, const survey& mage)
{
    fmt::print("Fights are given as % won / % of the hit points lost.\n"
               "               Warrior      Mage         The Warrior's worst\n"
               "depth   gold  lvl typical  lvl typical  Warrior   Mage\n");
    for (int depth = 1; depth <= MAX_CREATURE_LEVEL; ++depth) {
        const int worst = warrior.by_danger(depth).back();
        fmt::print("{:5} {:6.0f}  {:3} {}  {:3} {}  {} {} {}\n", depth, warrior.on_reaching(depth).gold,
                   warrior.at_depth(depth).level, won_and_cost(warrior.typical(depth)),
                   mage.at_depth(depth).level, won_and_cost(mage.typical(depth)),
                   won_and_cost(warrior.against(worst)), won_and_cost(mage.against(worst)),
                   monster_races[worst].name);
    }
}

void print_kinds(const survey& warrior, const survey& mage)
{
    fmt::print("depth   exp Warrior    Mage\n");
    for (int depth = 1; depth <= MAX_CREATURE_LEVEL; ++depth) {
        for (const int kind : warrior.by_danger(depth))
            fmt::print("{:5} {:5} {} {} {}\n", depth, monster_races[kind].exp_value,
                       won_and_cost(warrior.against(kind)), won_and_cost(mage.against(kind)),
                       monster_races[kind].name);
    }
}

bool print_verdicts(const std::vector<verdict>& verdicts)
{
    fmt::print("\n");
    for (const auto& [holds, figures] : verdicts)
        fmt::print("{} {}\n", holds ? "holds " : "MISSED", figures);
    return std::ranges::all_of(verdicts, &verdict::holds);
}

} // namespace
} // namespace zovar::duels

int main(int argc, char** argv)
{
    using namespace zovar;
    using namespace zovar::duels;

    attach_display(keyboard);
    set_rng_seed(SEED);
    const survey warrior(WARRIOR);
    const survey mage(MAGE);

    const bool every_kind = argc > 1 && std::string_view(argv[1]) == "kinds";
    (every_kind ? print_kinds : print_depths)(warrior, mage);
    return print_verdicts(judge_fairness(warrior, mage)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
