#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zovar {

/// The `death_cause` of a character who has been restored, or could not be saved, and plays on.
inline constexpr std::string_view ALIVE_AND_WELL = "(alive and well)";

inline bool game_saved = false;                       ///< the save file holds this game, and play is over
inline std::optional<std::string> restored_from_file; ///< the only file that a save replaces unasked
inline std::uint32_t clock_at_start = 0;

/// Saves the game under `save_path`. If that fails, it says so, and neither game nor old file has changed.
bool create_save_file();

enum class restore_result : std::uint8_t {
    no_file,
    living_character, ///< with their level
    dead_character,   ///< only the creature memory and the options were taken
    failed,           ///< the player has been told, and nothing has changed
};

restore_result load_saved_game();

} // namespace zovar
