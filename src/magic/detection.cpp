/*
 * Reveals objects, creatures and terrain around the player. Object searches pass each object in
 * view to a test that marks the square and reports whether this was news. Creature searches draw
 * their finds directly, wait for a key, and then let the normal visibility check take them off
 * again. Mapping sets bits on the cells and redraws the whole sector once at the end.
 */
#include "magic/detection.h"

#include "base/random.h"
#include "catalogue/creatures.h"
#include "items/flavours.h"
#include "level/creature_list.h"
#include "level/doors.h"
#include "level/floor_objects.h"
#include "level/squares.h"
#include "level/visibility.h"
#include "terminal/messages.h"
#include "view/map_view.h"

#include <string_view>

namespace zovar {

namespace {

/// Offers every object in view to `sense`, and says whether that ever reported a find.
bool sense_in_view(bool (*sense)(position))
{
    bool found = false;
    for (const position at : view_area())
        if (cell_at(at).holds_object())
            found |= sense(at);
    return found;
}

/// Puts a square on the map, unless one of these `CELL_` bits has put it there already.
bool mark_unless(position at, std::uint8_t bits)
{
    if (cell_at(at).has(bits))
        return false;
    cell_at(at).set(CELL_MARKED);
    redraw_cell(at);
    return true;
}

bool mark_if_unseen(position at)
{
    // A lit square counts as seen, so what lies there is not a find.
    return mark_unless(at, CELL_MARKED | CELL_LIT | CELL_TORCHLIT);
}

bool sense_trap(position at)
{
    object_rec& object = object_at(at);
    // A chest is not a hidden trap, so it falls through to the false below.
    if (object.tval == TV_CHEST)
        make_fully_known(object);
    if (object.tval != TV_HIDDEN_TRAP)
        return false;
    cell_at(at).set(CELL_MARKED);
    reveal_trap(at);
    return true;
}

bool sense_door_or_stairs(position at)
{
    const object_category category = object_at(at).tval;
    if (category == TV_SECRET_DOOR) {
        cell_at(at).set(CELL_MARKED);
        reveal_secret_door(at);
        return true;
    }
    // Only an earlier mark rules stairs out: those on a lit but unmarked square still get marked
    // and count as a find.
    return (category == TV_UP_STAIRS || category == TV_DOWN_STAIRS) && mark_unless(at, CELL_MARKED);
}

bool sense_kinds(std::string_view what, bool (*is_sensed)(const monster_race&))
{
    bool found = false;
    for (const int slot : creature_slots()) {
        monster_rec& creature = monster_list[slot];
        const monster_race& race = race_of(creature);
        if (!in_view(creature.where()) || !is_sensed(race))
            continue;
        // Set by hand, so that recheck_creatures finds a mismatch for any creature the player
        // cannot really see, and redraws its square.
        creature.visible = true;
        draw_on_map(creature.where(), {race.symbol, race.colour});
        found = true;
    }
    if (found) {
        show_message("You sense the presence of %s!", what);
        acknowledge_message();
        // Must follow the key press, or the creatures would vanish before the player had looked.
        recheck_creatures();
    }
    return found;
}

void map_around(position open_square)
{
    for (const position at : around(open_square)) {
        // Walls are shown by lighting them and landmarks by marking them; plain floor stays as it
        // was.
        if (cell_at(at).is_wall())
            cell_at(at).set(CELL_LIT);
        else if (object_at(at).is_landmark())
            cell_at(at).set(CELL_MARKED);
    }
}

} // namespace

bool sense_gold()
{
    // The category is tested first, so other objects are left unmarked.
    return sense_in_view([](position at) { return object_at(at).tval == TV_GOLD && mark_if_unseen(at); });
}

bool sense_objects()
{
    // This relies on the order of the categories: everything numbered below gold counts as an
    // object.
    return sense_in_view([](position at) { return object_at(at).tval < TV_GOLD && mark_if_unseen(at); });
}

bool sense_traps()
{
    return sense_in_view(sense_trap);
}

bool sense_doors_stairs()
{
    return sense_in_view(sense_door_or_stairs);
}

bool sense_creatures()
{
    return sense_kinds("monsters", [](const monster_race& race) { return !race.behaves(RM_INVISIBLE); });
}

bool sense_invisible()
{
    return sense_kinds("invisible creatures",
                       [](const monster_race& race) { return race.behaves(RM_INVISIBLE); });
}

bool sense_evil()
{
    return sense_kinds("evil", [](const monster_race& race) { return race.is(RD_EVIL); });
}

void reveal_map_nearby()
{
    constexpr int MOST_EXTRA_ROWS = 10;
    constexpr int MOST_EXTRA_COLS = 20;

    rectangle area = view_area();
    // Each side grows by its own roll, so the mapped area is seldom centred on the view.
    area.top -= rand_1_to(MOST_EXTRA_ROWS);
    area.bottom += rand_1_to(MOST_EXTRA_ROWS);
    area.left -= rand_1_to(MOST_EXTRA_COLS);
    area.right += rand_1_to(MOST_EXTRA_COLS);
    // Clipping to the inner area keeps the neighbours that map_around visits on the level, with
    // the outer wall as the furthest.
    for (const position at : area.within(inner_area()))
        if (!cell_at(at).is_wall())
            map_around(at);
    draw_map_sector();
}

} // namespace zovar
