#include "dungeon/town.h"

#include "base/random.h"
#include "dungeon/masonry.h"
#include "dungeon/stairs.h"
#include "dungeon/stocking.h"
#include "level/floor_objects.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "stores/stock.h"
#include "zovar/game.h"
#include "zovar/store.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr std::array<position, STORE_COUNT> BUILDING_SITES{
    {{5, 16}, {5, 32}, {5, 48}, {15, 16}, {15, 32}, {15, 48}}};

constexpr int TURNS_FROM_DAWN_TO_DUSK = 5000;
constexpr int TOWNSFOLK_BY_DAY = 4;
constexpr int TOWNSFOLK_BY_NIGHT = 8;
constexpr int ELBOW_ROOM = 3; ///< nobody is this close to a player who arrives

position random_entrance(const rectangle& building)
{
    const auto [top, left, bottom, right] = building;
    switch (rand_below(4)) {
    case 0:  return {top + rand_below(bottom - top), left};
    case 1:  return {top + rand_below(bottom - top), right};
    case 2:  return {bottom, left + rand_below(right - left)};
    default: return {top, left + rand_below(right - left)};
    }
}

void raise_store_building(store_id store, position site)
{
    const int top = site.row - rand_1_to(3);
    const int bottom = site.row + rand_1_to(4);
    const int left = site.col - rand_1_to(6);
    const int right = site.col + rand_1_to(6);
    const rectangle building{top, left, bottom, right};
    fill(building, TER_PERMANENT);

    const position entrance = random_entrance(building);
    cell_at(entrance).terrain = TER_CORRIDOR;
    place_object(entrance, static_cast<object_id>(GENERAL_STORE_ENTRANCE + int{store}));
}

void raise_stores()
{
    std::array homeless = STORES;
    int count = STORE_COUNT;
    for (const position site : BUILDING_SITES) {
        const int chosen = rand_below(count--);
        raise_store_building(homeless[chosen], site);
        std::shift_left(homeless.begin() + chosen, homeless.end(), 1);
    }
}

void lay_out_town()
{
    const fixed_seed_run same_as_ever(town_layout_seed);
    raise_stores();
    fill_unbuilt(TER_ROOM_DARK);
    seal_level_edges();
    sprinkle_stairs(DOWN_STAIRCASE, 1, 0);
}

bool is_night()
{
    return game_turn / TURNS_FROM_DAWN_TO_DUSK % 2 != 0;
}

/// At night only the walls and the entrances are lit.
void light_town()
{
    for (const position at : level_area()) {
        if (!is_night() || cell_at(at).terrain != TER_ROOM_DARK)
            cell_at(at).set(CELL_LIT);
    }
}

} // namespace

void build_town_level()
{
    lay_out_town();
    pick_player_cell();
    light_town();
    spawn_random_creatures(is_night() ? TOWNSFOLK_BY_NIGHT : TOWNSFOLK_BY_DAY, ELBOW_ROOM,
                           wakefulness::asleep);
    daily_store_turnover();
}

} // namespace zovar
