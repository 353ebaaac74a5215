/*
 * Sets up game state for tests by writing it directly. The picture and room builders follow the
 * same path: `start_level` empties the object and creature lists and walls up the level,
 * `draw_square` rewrites single cells, and `show_level` marks the player and draws. Creatures and
 * floor objects therefore have to be added after the level is built, and scores set after
 * `given_character`, which replaces the whole player record. Where a helper calls code that may
 * draw random numbers, it puts `rng_state` back, so staging does not shift the rolls a test sees.
 * `given_real_level` leaves the generator where the game's own builders left it.
 */
#include "support/staging.h"

#include "base/random.h"
#include "catalogue/creatures.h"
#include "catalogue/objects.h"
#include "character/abilities.h"
#include "character/equipment.h"
#include "dungeon/level_setup.h"
#include "items/flavours.h"
#include "items/pack.h"
#include "level/creature_list.h"
#include "level/floor_objects.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "level/visibility.h"
#include "shell/turn.h"
#include "stores/stock.h"
#include "view/light.h"
#include "view/map_view.h"
#include "view/sidebar.h"
#include "zovar/game.h"
#include "zovar/sector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zovar {
namespace {

// Top, left, bottom and right, all inclusive: 15 rows by 27 columns. Pictures are drawn after this
// room is laid out, so one that reached this far would overwrite it.
constexpr rectangle SEALED_ROOM{50, 170, 64, 196};

void draw_square(position at, char symbol)
{
    const auto make = [at](terrain_type terrain, std::uint8_t bits) {
        // Assigns the whole cell, so any creature or object reference it held is reset along with
        // the terrain.
        cell_at(at) = {.terrain = terrain, .cell_bits = bits};
    };
    const auto make_with = [&](terrain_type terrain, object_id kind) {
        // The terrain has to come first, because `make` would wipe the object's reference from the
        // cell.
        make(terrain, CELL_LIT);
        place_object(at, kind);
    };

    // Done ahead of the switch, whose cases all return. This records the position alone; the mark
    // in the cell waits for `show_level`.
    if (symbol == '@' || symbol == 'a')
        set_player_position(at);
    switch (symbol) {
    case '@':
    case '.':  return make(TER_ROOM_LIT, CELL_ROOM | CELL_LIT);
    case 'a':
    case ',':  return make(TER_CORRIDOR, 0);
    case '#':  return make(TER_GRANITE, CELL_LIT);
    case '%':  return make(TER_MAGMA, CELL_LIT);
    case '*':  return make(TER_QUARTZ, CELL_LIT);
    case 'X':  return make(TER_PERMANENT, CELL_LIT);
    case '+':  return make_with(TER_BLOCKED, CLOSED_DOOR);
    case '\'': return make_with(TER_CORRIDOR, OPEN_DOOR);
    case 'S':  return make_with(TER_BLOCKED, SECRET_DOOR);
    case ':':  return make_with(TER_BLOCKED, RUBBLE);
    case '<':  return make_with(TER_CORRIDOR, UP_STAIRCASE);
    case '>':  return make_with(TER_CORRIDOR, DOWN_STAIRCASE);
    // A blank is rejected too: a square to be left as wall needs an 'X', or has to lie beyond the
    // end of its row.
    default:   throw std::invalid_argument(std::string("no such square: ") + symbol);
    }
}

void start_level()
{
    dungeon_level = 1;
    level_height = DUNGEON_HEIGHT;
    level_width = DUNGEON_WIDTH;
    sector_row_last = sector_col_last = 4;
    // The lists and the cells that refer to them are cleared together; otherwise a cell could
    // point at a slot that no longer holds its object or creature.
    level_objects.fill({});
    level_objects_end = FIRST_OBJECT_SLOT;
    reset_creature_slots();
    for (const position at : level_area())
        cell_at(at) = {.terrain = SEALED_ROOM.contains(at) ? TER_ROOM_DARK : TER_PERMANENT};
}

void show_level()
{
    // Has to follow all the drawing, since `draw_square` would erase the mark with the rest of the
    // cell.
    cell_at(player_position()).creature = PLAYER_MARK;
    leave_level = false;
    forget_view();
    draw_sidebar();
    settle_view();
}

} // namespace

void given_character(class_id profession, int level)
{
    constexpr int HP_PER_LEVEL = 10;
    constexpr int AVERAGE_SCORE = 12;

    player = {};
    player_misc& misc = player.misc;
    misc.name = "Tester";
    misc.is_male = true;
    misc.class_index = profession;
    misc.level = level;
    misc.body_weight = 180;
    misc.hit_die = HP_PER_LEVEL;
    misc.exp_factor = 100;
    misc.hp = misc.max_hp = static_cast<std::int16_t>(HP_PER_LEVEL * level);
    misc.search_freq = 1000; // so that a step hardly ever searches by itself
    // The table holds running totals, not gains: entry 0 is 10 and entry 4 is 50, which agrees
    // with the 50 hit points given above to a character of level 5.
    for (int index = 0; index < MAX_PLAYER_LEVEL; ++index)
        hp_per_level[index] = static_cast<std::int16_t>(HP_PER_LEVEL * (index + 1));

    player.stats.maximum.fill(AVERAGE_SCORE);
    player.stats.current = player.stats.effective = player.stats.maximum;
    player.status.food = 7500;
    player.status.digestion = 2;
    learning_order.fill(NO_SPELL);
    character_ready = true;
    game_turn = 1;

    // Whatever the shuffle draws is undone here, so a test that sets the seed first still gets the
    // same sequence.
    const std::int32_t state = rng_state;
    shuffle_flavours();
    rng_state = state;
}

void given_score(ability which, int score)
{
    // Maximum and current move together, so the score does not count as drained. The effective
    // score is left to `update_stat`.
    player.stats.maximum[which] = player.stats.current[which] = score;
    update_stat(which);
}

// The first character of the first row is square {0, 0}. Rows may differ in length, and an empty
// one just moves down a line: "" followed by "Xa," puts the player at {1, 1}. The picture needs an
// '@' or an 'a', or the player is marked at the position held before.
void given_picture(std::initializer_list<std::string_view> rows)
{
    start_level();
    position at;
    for (const std::string_view row : rows) {
        for (at.col = 0; at.col < std::ssize(row); ++at.col)
            draw_square(at, row[at.col]);
        ++at.row;
    }
    show_level();
}

void given_room(int height, int width, position start)
{
    start_level();
    const rectangle floor{1, 1, height, width};
    // Growing by one adds the surrounding wall: a floor of 5 by 10 draws rows 0 to 6 and columns 0
    // to 11.
    for (const position at : floor.grown(1))
        draw_square(at, floor.contains(at) ? '.' : 'X');
    set_player_position(start);
    show_level();
}

void given_real_level(int depth)
{
    hire_store_owners();
    daily_store_turnover();
    // The depth is set before `prepare_level` runs, which takes no argument for it.
    dungeon_level = static_cast<std::int16_t>(depth);
    prepare_level();
    enter_level();
}

int creature_named(std::string_view name)
{
    // The match is exact, case included, and the index found is the kind number used elsewhere.
    const auto* const found = std::ranges::find(monster_races, name, &monster_race::name);
    if (found == monster_races.end())
        throw std::invalid_argument("no such creature: " + std::string(name));
    return static_cast<int>(found - monster_races.begin());
}

monster_rec& given_creature(std::string_view name, position at)
{
    const std::int32_t state = rng_state;
    spawn_creature(at, creature_named(name), wakefulness::awake);
    rng_state = state;

    monster_rec& creature = creature_at(at);
    // Replaces whatever hit points the creature was born with, so tests can rely on a fixed
    // figure.
    creature.hp = static_cast<std::int16_t>(race_of(creature).hit_dice.maximum());
    update_creature_visibility(cell_at(at).creature);
    return creature;
}

object_rec& given_object(object_id kind, position at)
{
    return place_object(at, kind);
}

object_rec& carry(object_id kind, int count)
{
    object_rec item = copy_object_kind(kind);
    item.number = count;
    // Returns the record in the pack at the slot `pack_insert` reports, not the local copy.
    return carried_items[pack_insert(item)];
}

// Count and weight are only added to, with nothing taken off for an earlier occupant, which is why
// the slot must be empty.
object_rec& wear(const object_rec& item, int slot)
{
    carried_items[slot] = item;
    ++equipment_count;
    pack_weight += item.total_weight();
    // A light source with nothing left in `p1` is worn but gives no light.
    if (slot == SLOT_LIGHT)
        player_light_on = item.p1 > 0;
    // A spare weapon adds its weight but none of its bonuses, as it is not in use.
    if (slot != SLOT_SPARE_WEAPON)
        apply_item_bonuses(item, wearing::put_on);
    sum_equipment_bonuses();
    return carried_items[slot];
}

object_rec& wear(object_id kind, int slot)
{
    object_rec item = copy_object_kind(kind);
    item.number = 1;
    return wear(item, slot);
}

} // namespace zovar
