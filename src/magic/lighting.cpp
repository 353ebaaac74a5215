/*
 * Lights or darkens squares around the player or along a line, and hurts creatures that cannot
 * bear light. Each effect changes the cells' CELL_LIT bits and redraws where needed; whole rooms
 * are handled apart from corridors. Blindness only holds back the messages, not the effects.
 */
#include "magic/lighting.h"

#include "base/random.h"
#include "catalogue/creatures.h"
#include "combat/creature_damage.h"
#include "level/squares.h"
#include "level/visibility.h"
#include "magic/reach.h"
#include "terminal/messages.h"
#include "view/light.h"
#include "view/map_view.h"

namespace zovar {

namespace {

/// The town has no rooms to light or darken.
bool player_is_in_room()
{
    return dungeon_level > 0 && cell_at(player_position()).has(CELL_ROOM);
}

/// The walls stay lit, so that the player still knows where they are.
bool darken_room()
{
    const auto [top, left, bottom, right] = room_block(player_position());
    const rectangle block{top + 1, left + 1, bottom + 1, right + 1}; // a room's first row is all wall

    bool darkened = false;
    // Clipping keeps the shifted block from reading cells off the level.
    for (const position at : block.within(level_area())) {
        cave_cell& cell = cell_at(at);
        if (!cell.has(CELL_ROOM) || cell.is_wall())
            continue;
        cell.clear(CELL_LIT);
        // The terrain must change with the bit, because shine_on_square() brightens the whole room
        // when it finds an unlit TER_ROOM_LIT square.
        if (cell.terrain == TER_ROOM_LIT)
            cell.terrain = TER_ROOM_DARK;
        redraw_cell(at);
        // Asked after the light is gone: a square that the player can still see does not count as
        // darkened.
        darkened |= !cell.is_seen();
    }
    return darkened;
}

bool darken_corridor()
{
    bool darkened = false;
    for (const position at : around(player_position())) {
        cave_cell& cell = cell_at(at);
        if (cell.terrain == TER_CORRIDOR && cell.has(CELL_LIT)) {
            cell.clear(CELL_LIT);
            darkened = true;
        }
    }
    return darkened;
}

void shine_on_square(position at)
{
    cave_cell& cell = cell_at(at);
    if (!cell.is_lit() && cell.terrain == TER_ROOM_LIT && in_view(at))
        brighten_room(at);
    // Read after the room was brightened, which may already have lit and drawn this square.
    const bool was_dark = !cell.is_lit();
    cell.set(CELL_LIT);
    if (was_dark)
        redraw_cell(at);
}

void shine_on_creature(int slot)
{
    // Must come first: the square has just been lit, and creature.visible decides below whether
    // the player learns of the weakness.
    update_creature_visibility(slot);
    const monster_rec& creature = monster_list[slot];
    if (!race_of(creature).is(RD_HURT_LIGHT))
        return;
    if (creature.visible)
        memory_of(creature).defence_seen |= RD_HURT_LIGHT;
    hurt_and_report(
        slot, dice_total({2, 8}),
        {.if_it_lives = "%s cringes from the light!", .if_it_dies = "%s shrivels away in the light!"});
}

} // namespace

void surround_with_light()
{
    if (!is_blind())
        show_message("You are surrounded by a white light.");
    if (player_is_in_room())
        brighten_room(player_position());
    for (const position at : around(player_position())) {
        cell_at(at).set(CELL_LIT);
        redraw_cell(at);
    }
}

bool surround_with_darkness()
{
    const bool darkened = player_is_in_room() ? darken_room() : darken_corridor();
    if (darkened && !is_blind())
        show_message("Darkness surrounds you.");
    return darkened;
}

void shine_along(direction way)
{
    // Distance 0 puts the player's own square in the line as well.
    for (const position at : open_squares_along(way, 0)) {
        shine_on_square(at);
        if (cell_at(at).holds_creature())
            shine_on_creature(cell_at(at).creature);
    }
}

} // namespace zovar
