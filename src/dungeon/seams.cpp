#include "dungeon/seams.h"

#include "base/geometry.h"
#include "base/random.h"
#include "items/generation.h"
#include "zovar/level.h"

namespace zovar {
namespace {

struct mineral {
    terrain_type terrain = TER_GRANITE;
    int seams = 0;
    int treasure_odds = 0;
};

constexpr std::array<mineral, 2> minerals{{
    {.terrain = TER_MAGMA, .seams = 3, .treasure_odds = 90},
    {.terrain = TER_QUARTZ, .seams = 2, .treasure_odds = 40},
}};

// At each step of its course, a seam takes so many squares within so many of its middle.
constexpr int SEAM_DENSITY = 5;
constexpr int SEAM_SPREAD = 2;

void mineralise(position at, const mineral& ore)
{
    if (!inside_edge(at) || cell_at(at).terrain != TER_GRANITE)
        return;
    cell_at(at).terrain = ore.terrain;
    if (one_in(ore.treasure_odds))
        new_gold(at);
}

/// It starts near the middle of the level and runs straight to the edge.
void lay_mineral_seam(const mineral& ore)
{
    const int row = level_height / 2 + 11 - rand_1_to(23);
    const int col = level_width / 2 + 16 - rand_1_to(33);
    const direction course = random_entry(COMPASS);

    for (position at{row, col}; on_level(at); at = neighbour(at, course)) {
        for (int square = 0; square < SEAM_DENSITY; ++square)
            mineralise(random_square_near(at, SEAM_SPREAD, SEAM_SPREAD), ore);
    }
}

} // namespace

void lay_mineral_seams()
{
    for (const mineral& ore : minerals) {
        for (int seam = 0; seam < ore.seams; ++seam)
            lay_mineral_seam(ore);
    }
}

} // namespace zovar
