/*
 * Finds squares by direction or at random, and carries a creature's mark from one square to
 * another.
 */
#include "level/squares.h"

#include "base/random.h"
#include "zovar/player.h"

namespace zovar {

std::optional<position> step_in_direction(position from, direction way)
{
    const position to = neighbour(from, way);
    if (way == direction::none || !on_level(to))
        return std::nullopt;
    return to;
}

position step_or_stay(position from, direction way)
{
    return step_in_direction(from, way).value_or(from);
}

position target_square(direction way)
{
    return step_or_stay(player_position(), way);
}

void move_mark(position from, position to)
{
    // Read before either square is written, so the mark survives when both are the same square.
    const std::uint8_t mark = cell_at(from).creature;
    cell_at(from).creature = NO_CREATURE;
    cell_at(to).creature = mark;
}

position random_square()
{
    const int row = rand_below(level_height);
    const int col = rand_below(level_width);
    return {row, col};
}

position random_inner_square()
{
    // Leaves out the edge: with a height of 22, rows 0 and 21 are never drawn.
    const int row = rand_1_to(level_height - 2);
    const int col = rand_1_to(level_width - 2);
    return {row, col};
}

} // namespace zovar
