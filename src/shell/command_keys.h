#pragma once

#include "terminal/prompts.h"
#include "zovar/position.h"

#include <optional>
#include <string_view>

namespace zovar {

// The game's own command keys are the rogue-like ones; the standard keys are translated into them.

/// Nine keys, one for each direction in keypad order.
class direction_keys {
public:
    constexpr explicit direction_keys(std::string_view in_keypad_order) : keys(in_keypad_order) {}

    [[nodiscard]] constexpr key_code key_for(direction way) const { return keys[static_cast<int>(way) - 1]; }

    /// The direction that a key stands for, if it is one of the eight that lead somewhere.
    [[nodiscard]] constexpr std::optional<direction> way_of(key_code key) const
    {
        for (const direction way : COMPASS) {
            if (key_for(way) == key)
                return way;
        }
        return std::nullopt;
    }

private:
    std::string_view keys;
};

inline constexpr direction_keys WALK_KEYS{ROGUELIKE_DIRECTIONS};
inline constexpr direction_keys RUN_KEYS{"BJNH LYKU"};
inline constexpr direction_keys DIG_KEYS{"\x02\x0A\x0E\x08 \x0C\x19\x0B\x15"}; ///< the same, with Control

/// The command that does nothing.
inline constexpr key_code NO_COMMAND = ' ';

/// Reads a command with its repeat count and its control prefix, if it has them, and sets `repeat_count`.
key_code read_command();

} // namespace zovar
