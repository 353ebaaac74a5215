#include "commands/running.h"

#include "commands/movement.h"
#include "level/squares.h"
#include "view/light.h"
#include "view/map_view.h"
#include "zovar/game.h"
#include "zovar/options.h"
#include "zovar/player.h"

#include <array>

namespace zovar {
namespace {

/// The way that the runner faces, which is ahead of `run_dir` in a bend. None at a dead end.
direction run_heading = direction::none;

/// A run that did not start between two walls goes straight, and minds the walls it has had on either side.
bool run_open_area = false;
bool run_wall_left = false;
bool run_wall_right = false;

constexpr int LEFT = +1;
constexpr int RIGHT = -1;

/// A direction turned by so many eighths of a circle to the left.
direction ring(direction way, int eighths)
{
    // Written twice over, so that half a turn either way from the middle stays inside it.
    constexpr std::array anticlockwise_dirs{1, 2, 3, 6, 9, 8, 7, 4, 1, 2, 3, 6, 9, 8, 7, 4};
    constexpr std::array anticlockwise_slot{-1, 8, 9, 10, 7, -1, 11, 6, 5, 4};
    return static_cast<direction>(anticlockwise_dirs[anticlockwise_slot[static_cast<int>(way)] + eighths]);
}

// The runner goes by what the map shows, so that a run gives away no secret door.

bool shown_as_wall(position from, direction way)
{
    const auto at = step_in_direction(from, way);
    if (!at)
        return true;
    const char symbol = cell_display_char(*at).symbol;
    return symbol == wall_symbol || symbol == SEAM_SYMBOL;
}

bool shown_blank(position from, direction way)
{
    const auto at = step_in_direction(from, way);
    return at && cell_display_char(*at).symbol == ' ';
}

bool is_mapped(position at)
{
    return player_light_on || cell_at(at).is_seen();
}

bool counts_as_wall(position at)
{
    return is_mapped(at) && !cell_at(at).is_floor();
}

bool is_worth_stopping_for(position at)
{
    if (!is_mapped(at))
        return false;
    const object_category category = object_at(at).tval;
    const bool passed_by = category == TV_HIDDEN_TRAP || category == TV_SECRET_DOOR ||
                           (category == TV_OPEN_DOOR && opt_run_through_doors);
    return (cell_at(at).holds_object() && !passed_by) ||
           (cell_at(at).holds_creature() && creature_at(at).visible);
}

/// Where a wall on one side of the first step begins.
enum class wall_begins : std::uint8_t { nowhere, at_once, after_the_step };

wall_begins wall_on_side(direction way, int side)
{
    if (shown_as_wall(player_position(), ring(way, side)))
        return wall_begins::at_once;
    return shown_as_wall(target_square(way), ring(way, side)) ? wall_begins::after_the_step
                                                              : wall_begins::nowhere;
}

/// A run that enters a corridor at a slant, or just before a corner, faces along the corridor.
void face_along_corridor(direction way, wall_begins left, wall_begins right)
{
    const int nearer_wall = left == wall_begins::at_once ? LEFT : RIGHT;
    if (is_diagonal(way)) {
        if (left != right)
            run_heading = ring(way, nearer_wall);
    } else if (shown_as_wall(target_square(way), way) && left != right) {
        run_heading = ring(way, -2 * nearer_wall);
    }
}

void size_up_sides(direction way)
{
    const wall_begins left = wall_on_side(way, LEFT);
    const wall_begins right = wall_on_side(way, RIGHT);
    run_wall_left = left != wall_begins::nowhere;
    run_wall_right = right != wall_begins::nowhere;
    run_open_area = !run_wall_left || !run_wall_right;
    if (!run_open_area)
        face_along_corridor(way, left, right);
}

/// In the open a run ends where a wall that it followed has a gap, or where walls close in on both sides.
bool open_run_goes_on(position at, int turn)
{
    if (turn == 0)
        return true;
    bool& wall_this_side = turn > 0 ? run_wall_left : run_wall_right;
    const bool wall_other_side = turn > 0 ? run_wall_right : run_wall_left;
    if (!counts_as_wall(at))
        return !wall_this_side;
    wall_this_side = true;
    return !wall_other_side;
}

/// The ways on from a square of a corridor. Two are a bend, if they lie side by side.
struct openings {
    direction first = direction::none;    ///< the only one; of two, the straight one
    direction diagonal = direction::none; ///< of two, the one that cuts the corner
    direction outer = direction::none;    ///< of two, the way beside the straight one and away from the bend

    /// Takes note of one more, so many eighths from the heading. False if the corridor branches.
    bool add(int turn)
    {
        const direction way = ring(run_heading, turn);
        if (first == direction::none) {
            first = way;
            return true;
        }
        if (diagonal != direction::none || first != ring(run_heading, turn - 1))
            return false;
        if (is_diagonal(way))
            *this = {first, way, ring(run_heading, turn - 2)};
        else
            *this = {way, first, ring(run_heading, turn + 1)};
        return true;
    }
};

void steer(direction step, direction heading)
{
    run_dir = step;
    run_heading = heading;
}

void take_bend(position at, const openings& ways)
{
    if (opt_run_examine_corners && !opt_run_cut_corners)
        return steer(ways.first, ways.diagonal);

    const position corner = step_or_stay(at, ways.first);
    if (shown_as_wall(corner, ways.first) && shown_as_wall(corner, ways.outer))
        steer(opt_run_cut_corners ? ways.diagonal : ways.first, ways.diagonal);
    else if (opt_run_examine_corners && shown_blank(corner, ways.first) && shown_blank(corner, ways.diagonal))
        steer(ways.first, ways.diagonal); // unexplored: it may be a corner or a junction, so go and see
    else
        stop_running();
}

void follow_corridor(position at, const openings& ways)
{
    if (ways.diagonal != direction::none)
        take_bend(at, ways);
    else if (ways.first != direction::none)
        steer(ways.first, ways.first);
    else
        run_heading = direction::none; // the next step meets the end wall
}

} // namespace

void start_running(direction way)
{
    run_steps = step_in_direction(player_position(), way) ? 1 : 0;
    if (run_steps != 0) {
        steer(way, way);
        run_wall_left = run_wall_right = false;
        if (!is_blind())
            size_up_sides(way);
    }
    if (!light_shown && !opt_run_show_self)
        draw_on_map(player_position(), {cell_display_char(player_position()).symbol});

    step_player(way, pickup::on);
    if (run_steps == 0)
        repeat_count = 0;
}

void run_lookahead(position at)
{
    if (is_blind())
        return;
    if (run_heading == direction::none) // the dead end was opened at the last moment
        return stop_running();

    // Only the squares that this step has brought alongside, from the right to the left.
    const int spread = is_diagonal(run_heading) ? 2 : 1;
    openings ways;
    for (int turn = -spread; turn <= spread; ++turn) {
        const auto next = step_in_direction(at, ring(run_heading, turn));
        if (!next)
            continue;
        const bool way_is_plain =
            run_open_area ? open_run_goes_on(*next, turn) : counts_as_wall(*next) || ways.add(turn);
        if (!way_is_plain || is_worth_stopping_for(*next))
            return stop_running();
    }
    if (!run_open_area)
        follow_corridor(at, ways);
}

} // namespace zovar
