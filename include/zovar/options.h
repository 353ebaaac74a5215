#pragma once

namespace zovar {

// The player's options. The options screen sets them and the save file keeps them.
inline bool opt_run_cut_corners = true;
inline bool opt_run_examine_corners = true;
inline bool opt_run_show_self = true;
inline bool opt_run_stop_sector = false;
inline bool opt_run_through_doors = false;
inline bool opt_prompt_pickup = true;
inline bool opt_rogue_keys = false;
inline bool opt_show_weights = true;
inline bool opt_mark_seams = true;
inline bool opt_beep = false;
inline bool opt_show_counts = true;
inline bool opt_haggle = false;
inline bool opt_show_colors = true;

// The map symbols, which the configuration file may change.
inline constexpr char DEFAULT_WALL_SYMBOL = '#';
inline constexpr char DEFAULT_FLOOR_SYMBOL = '.';
inline char wall_symbol = DEFAULT_WALL_SYMBOL;
inline char floor_symbol = DEFAULT_FLOOR_SYMBOL;

} // namespace zovar
