#pragma once

#include "zovar/fixed_text.h"
#include "zovar/position.h"

#include <cstdint>

namespace zovar {

// The course of the game.

/// What `game_turn` holds before a game's first turn and after it has been saved.
inline constexpr std::int32_t NO_GAME_IN_PLAY = -1;

inline std::int32_t game_turn = NO_GAME_IN_PLAY;
inline bool character_ready = false;  ///< a character has been made or restored
inline bool leave_level = false;      ///< the level ends with this turn
inline bool teleport_pending = false; ///< a trap teleports the player once the command is done
inline bool death_flag = false;       ///< the character has died or quit
inline fixed_text<79> death_cause;
inline bool has_won = false;
inline int eof_count = 0; ///< key reads that failed because the input has ended

// The seeds that keep a game's flavours and its town the same from run to run.
inline std::int32_t flavour_seed = 0;
inline std::int32_t town_layout_seed = 0;

// The command in hand.
inline bool command_free = false;    ///< it took no game time
inline int repeat_count = 0;         ///< how many more times it is to run
inline bool reuse_direction = false; ///< it is a repetition, and goes in `last_direction` unasked
inline direction last_direction = direction::none;
inline unsigned char prev_command_key = ' ';
inline unsigned char pending_item_cmd = 0; ///< the key with which the inventory command goes on, or 0
inline int run_steps = 0;                  ///< steps of the run under way, 0 when not running
inline direction run_dir = direction::none;

// What decides a game's place on the score board.

inline constexpr std::int16_t UNSCORED_RESURRECTED = 1 << 0;
inline constexpr std::int16_t UNSCORED_WIZARD = 1 << 1;
inline constexpr std::int16_t UNSCORED_DUPLICATE = 1 << 2;

inline std::int16_t unscored_flags = 0; ///< only ever set by a save file
inline bool from_panic_save = false;
inline std::int32_t best_score = 0; ///< the score at the last save, below which a character never falls
inline std::int32_t created_at = 0; ///< with sex, race and class, the character's identity

} // namespace zovar
