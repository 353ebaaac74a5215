/*
 * Checks is_playable(), the judgement of whether a captured game can be put back into play. The
 * first two tests build states that the game itself can produce, from ordinary objects and levels
 * to the half-finished state a panic save may catch, and expect them to be accepted. The last one
 * captures a single sound game, spoils one thing at a time in a fresh copy, and expects a refusal.
 * A stricter check therefore tends to fail the first two tests and a looser one the last.
 */
#include "catalogue/creatures.h"
#include "catalogue/objects.h"
#include "items/magic_roll.h"
#include "level/creature_list.h"
#include "level/floor_objects.h"
#include "shell/files/saved_game.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using SaveCheck = Game;

TEST_F(SaveCheck, EveryKindOfObjectAndEveryLevelThatTheGameMakesIsAccepted)
{
    // The reference stays on the object lying at (1, 1), so each assignment in the loop changes
    // what the next capture sees.
    object_rec& item = given_object(NOTHING, {1, 1});
    for (int kind = 0; kind <= RUINED_CHEST; ++kind) {
        item = copy_object_kind(static_cast<object_id>(kind));
        roll_object_magic(item, MAX_OBJECT_LEVEL);
        // NOTHING is excused from the check: the left side is already true for it, so
        // is_playable() is not even called.
        EXPECT_TRUE(kind == NOTHING || is_playable(capture_game())) << kind;
    }
    // Only even depths are generated, starting with the town at 0.
    for (int depth = 0; depth <= FINAL_CREATURE_DEPTH; depth += 2) {
        given_real_level(depth);
        EXPECT_TRUE(is_playable(capture_game())) << depth;
    }
}

TEST_F(SaveCheck, WhatAPanicCatchesHalfDoneIsAcceptedAndCanBePlayed)
{
    given_creature(monster_races[0].name, {1, 1}).hp = -5; // killed, and not yet taken off its square
    given_creature(monster_races[0].name, {1, 2});
    remove_creature(cell_at({1, 2}).creature, CREATURE_SLOTS); // only marked dead
    given_object(OPEN_DOOR, {2, 2});
    given_object(CLOSED_DOOR, {2, 2});
    // The slot is claimed and its number dropped, so no square is made to refer to it.
    take_object_slot();
    wear(LONGSWORD, SLOT_WEAPON);
    // The sword stays in its slot while the count no longer includes it. One too few is accepted
    // here, whereas the next test has one too many refused.
    --equipment_count;
    // The player's own square may lack the player's mark, but it may not hold another creature, as
    // a later row of damages shows.
    cell_at(player_position()).creature = NO_CREATURE;
    player.misc.hp = -3;
    EXPECT_TRUE(is_playable(capture_game()));
}

TEST_F(SaveCheck, WhatWouldCrashOrHangTheGameIsRefused)
{
    // These things give the damages something to spoil: two pack items whose order matters, a
    // creature at (1, 1), stairs at (2, 2) and one robe in stock.
    carry(POTION_OF_WATER);
    carry(MACE);
    given_creature(monster_races[0].name, {1, 1});
    given_object(UP_STAIRCASE, {2, 2});
    shops[ARMORY] = {.stock_count = 1, .stock = {{{.item = copy_object_kind(ROBE)}}}};
    const saved_game sound = capture_game();
    // Without this, a game that was already unplayable would make all the refusals below pass for
    // the wrong reason.
    ASSERT_TRUE(is_playable(sound));

    // The lambdas capture nothing, so they convert to plain function pointers. A new rule in
    // is_playable() needs a row here that breaks that rule and, as far as possible, no other.
    void (*const damages[])(saved_game&) = {
        [](auto& save) { save.turn = -1; },
        [](auto& save) { save.message_last = HISTORY_LINES; },
        [](auto& save) { save.player.misc.race_index = race_id{RACE_COUNT}; },
        [](auto& save) { save.player.misc.class_index = class_id{CLASS_COUNT}; },
        [](auto& save) { save.player.misc.level = 0; },
        [](auto& save) { save.player.stats.effective[STR] = 0; },
        [](auto& save) { save.known_spells = 1; },
        [](auto& save) { save.learning_order[5] = 31; },
        [](auto& save) { save.carried[0].kind = object_id{OBJECT_KIND_COUNT}; },
        [](auto& save) { save.carried[0].suffix = suffix_id{SUFFIX_COUNT + 1}; },
        [](auto& save) { save.carried[0].subval = 127; },
        [](auto& save) { save.carried[0].number = 0; },
        [](auto& save) { save.carried[1].damage.sides = 0; },
        [](auto& save) { std::swap(save.carried[0], save.carried[1]); },
        [](auto& save) { ++save.pack_count; },
        [](auto& save) { ++save.equipment_count; },
        [](auto& save) { save.stores[ARMORY].owner = STORE_OWNER_COUNT; },
        [](auto& save) { ++save.stores[ARMORY].stock_count; },
        [](auto& save) { save.level.depth = -1; },
        [](auto& save) { save.level.depth = 0; }, // with stairs that lead up
        [](auto& save) { ++save.level.width; },
        [](auto& save) { ++save.level.sector_row_last; },
        [](auto& save) { save.level.player_row = 0; },
        [](auto& save) { save.level.grid[0][3].terrain = TER_GRANITE; },
        [](auto& save) { save.level.grid[3][3].terrain = TER_TEMP_INNER; },
        [](auto& save) { save.level.grid[3][3].creature = PLAYER_MARK; },
        [](auto& save) { save.level.grid[3][3].creature = FIRST_CREATURE_SLOT; },
        [](auto& save) { save.level.grid[1][1].creature = NO_CREATURE; },
        [](auto& save) { save.level.grid[3][3].object = FIRST_OBJECT_SLOT; },
        [](auto& save) { save.level.grid[3][3].object = save.level.objects_end; },
        [](auto& save) { save.level.creatures[FIRST_CREATURE_SLOT].race = CREATURE_KIND_COUNT; },
        [](auto& save) { save.level.objects[FIRST_OBJECT_SLOT].tval = TV_STORE_ENTRANCE; },
        [](auto& save) { save.level.objects_end = OBJECT_SLOTS; }, // full of what cannot be thinned out
        [](auto& save) {
            // The old square is cleared first, so that what remains wrong is the player standing
            // where the creature at (1, 1) already is.
            save.level.grid[5][11].creature = NO_CREATURE;
            save.level.player_row = save.level.player_col = 1;
        },
        [](auto& save) { // nowhere for a new creature to appear
            for (const position at : rectangle{1, 30, DUNGEON_HEIGHT - 1, DUNGEON_WIDTH - 1})
                save.level.grid[at.row][at.col].terrain = TER_PERMANENT;
        },
    };
    // The row number printed on failure is the index into damages, counted from 0, so row 0 is the
    // negative turn.
    for (int row = 0; const auto damage : damages) {
        saved_game save = sound;
        damage(save);
        EXPECT_FALSE(is_playable(save)) << "row " << row;
        ++row;
    }
}

} // namespace
} // namespace zovar
