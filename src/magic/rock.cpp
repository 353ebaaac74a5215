/*
 * Turns rock into open ground and open ground into rock, along a line or in a block around the
 * player. Whatever lies or stands on a square has to be dealt with as its terrain changes: objects
 * are cleared, and creatures are hurt, healed or removed. Permanent walls are left as they are.
 * The line spells walk outwards and stop at the first thing they work on or bury, while the area
 * effects visit each square of a clipped block.
 */
#include "magic/rock.h"

#include "base/bands.h"
#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "combat/creature_damage.h"
#include "items/generation.h"
#include "items/naming.h"
#include "level/creature_list.h"
#include "level/doors.h"
#include "level/floor_objects.h"
#include "level/squares.h"
#include "magic/bewitching.h"
#include "magic/reach.h"
#include "terminal/messages.h"
#include "view/map_view.h"

namespace zovar {

namespace {

constexpr int QUAKE_REACH = 8;
constexpr int QUAKE_ODDS = 8; ///< one square in so many is shaken
/// What falls on a shaken square, by a roll of 1 to 10.
constexpr bands<terrain_type> FALLEN_ROCK{{1, TER_QUARTZ}, {6, TER_MAGMA}, {9, TER_GRANITE}};

constexpr int WRECK_REACH = 15;
/// What a wrecked square becomes. Near the centre only the first six are drawn, which leaves more of it open.
constexpr std::array WRECKAGE{TER_CORRIDOR, TER_CORRIDOR, TER_CORRIDOR, TER_GRANITE, TER_MAGMA,
                              TER_QUARTZ,   TER_GRANITE,  TER_MAGMA,    TER_QUARTZ};
// Chosen by distance from the centre: 1 to 12 draws from six entries, three of them open, so half
// the squares; 13 to 15 draws from all nine, so a third.
constexpr bands<int> WRECKAGE_CHOICES{{1, 6}, {13, WRECKAGE.size()}};

bool is_soft_wall(const cave_cell& cell)
{
    return cell.is_wall() && cell.terrain != TER_PERMANENT;
}

void sweep_square(position at)
{
    if (cell_at(at).holds_object())
        clear_cell_object(at);
}

bool melt_wall(position at)
{
    remove_wall(at);
    // Asked once the wall is gone, so it tells whether the opened square is seen.
    const bool seen = cell_at(at).is_seen();
    if (seen)
        show_message("The wall turns into mud.");
    return seen;
}

bool melt_door_or_rubble(position at)
{
    const bool seen = in_view(at) && cell_at(at).is_seen();
    if (seen)
        show_message("The %s turns into mud.", objdes(object_at(at), name_form::brief));
    // Kept before the object is cleared, since it cannot be read from the square afterwards.
    const bool was_rubble = object_at(at).tval == TV_RUBBLE;
    clear_cell_object(at);
    if (was_rubble)
        sift_cleared_rubble(at);
    return seen;
}

/// Says whether there was a creature of stone on the square.
bool melt_creature(position at)
{
    constexpr int DAMAGE = 100;

    if (!cell_at(at).holds_creature() || !race_of(creature_at(at)).is(RD_HURT_ROCK))
        return false;
    memory_of(creature_at(at)).defence_seen |= RD_HURT_ROCK;
    hurt_and_report(cell_at(at).creature, DAMAGE,
                    {.if_it_lives = "%s grunts in pain!", .if_it_dies = "%s dissolves!"});
    return true;
}

/// Rock closes over a creature. What cannot move is lost, and elementals and xorns thrive on it.
void bury_creature(int slot)
{
    constexpr dice ROCKFALL{4, 8};

    monster_rec& creature = monster_list[slot];
    const monster_race& race = race_of(creature);
    // Creatures that pass walls take no harm; those with a symbol other than E or X gain nothing
    // either.
    if (!race.behaves(RM_PASSES_WALLS)) {
        const int damage = race.behaves(RM_STAYS) ? DAMAGE_OF_BURIAL : dice_total(ROCKFALL);
        // Comes before the damage, so the wail is told whether or not the creature survives.
        tell_of(creature, "%s wails out in pain!");
        hurt_and_report(slot, damage, {.if_it_dies = "%s is embedded in the rock."});
    } else if (race.symbol == 'E' || race.symbol == 'X') {
        add_capped(creature.hp, dice_total(ROCKFALL));
    }
}

void bury_contents(position at)
{
    sweep_square(at);
    if (cell_at(at).holds_creature())
        bury_creature(cell_at(at).creature);
}

void shake_square(position at)
{
    // Done before the terrain changes, and on walls too, so a creature inside rock is also caught.
    bury_contents(at);
    cave_cell& cell = cell_at(at);
    // The square is turned over: soft wall opens and open ground fills. A permanent wall matches
    // neither branch.
    if (is_soft_wall(cell)) {
        cell.terrain = TER_CORRIDOR;
        cell.clear(CELL_MARKED | CELL_LIT);
    } else if (!cell.is_wall()) {
        // A roll of 1 to 5 gives quartz, 6 to 8 magma, and 9 or 10 granite.
        cell.terrain = FALLEN_ROCK(rand_1_to(10));
        cell.clear(CELL_MARKED);
    }
    redraw_cell(at);
}

void wreck_cell(position at, terrain_type terrain)
{
    cave_cell& cell = cell_at(at);
    cell.terrain = terrain;
    cell.clear(CELL_ROOM | CELL_MARKED | CELL_LIT);
    sweep_square(at);
    // No damage roll here: even creatures that pass walls are removed.
    if (cell.holds_creature())
        purge_creature(cell.creature);
}

void wreck_dungeon_around(position centre)
{
    for (const position at : around(centre, WRECK_REACH).within(inner_area())) {
        const int range = range_between(centre, at);
        // The block is square, so this trims its corners to a rounded area.
        if (range > WRECK_REACH || cell_at(at).terrain == TER_PERMANENT)
            continue;
        // The centre, where the player stands, always becomes open ground; the bands start at 1
        // and have no entry for it.
        wreck_cell(at, range == 0 ? TER_CORRIDOR : WRECKAGE[rand_below(WRECKAGE_CHOICES(range))]);
    }
}

} // namespace

bool stone_to_mud_along(direction way)
{
    for (const position at : squares_along(way)) {
        const cave_cell& cell = cell_at(at);
        // Must be worked out before melting, because cell is a reference and changes with the
        // square.
        const bool melts = is_soft_wall(cell) || (!cell.is_floor() && cell.holds_object());
        const bool noticed = melts && (is_soft_wall(cell) ? melt_wall(at) : melt_door_or_rubble(at));
        // melt_creature() stands first so that it runs even if the square itself melted, and hurts
        // a stone creature in the wall.
        if (melt_creature(at) || melts)
            return noticed;
    }
    return false;
}

bool raise_wall_along(direction way)
{
    bool any = false;
    for (const position at : open_squares_along(way)) {
        cave_cell& cell = cell_at(at);
        // Noted now, as the creature may be dead and gone after the burial.
        const bool met_creature = cell.holds_creature();
        bury_contents(at);
        cell.terrain = TER_MAGMA;
        cell.clear(CELL_MARKED);
        if (cell.is_lit())
            cell.set(CELL_LIT);
        redraw_cell(at);
        any = true;
        if (met_creature)
            break;
    }
    return any;
}

void shake_level()
{
    // An unclipped block is 17 by 17, so of the 288 squares besides the player's about 36 are
    // shaken.
    for (const position at : around(player_position(), QUAKE_REACH).within(inner_area()))
        if (at != player_position() && one_in(QUAKE_ODDS))
            shake_square(at);
}

void wreck_area()
{
    // In the town nothing is wrecked, but the flash and the blindness still come.
    if (dungeon_level > 0)
        wreck_dungeon_around(player_position());
    show_message("There is a searing blast of light!");
    // Adds 11 to 20 turns.
    add_capped(player.status.blind_turns, rand_1_to(10) + 10);
}

} // namespace zovar
