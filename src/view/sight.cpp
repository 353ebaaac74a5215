#include "view/sight.h"

#include "zovar/level.h"
#include "zovar/player.h"

#include <cstdlib>

namespace zovar {
namespace {

/// One axis of a line: the step along it, and how many of them the line makes.
struct axis {
    position step;
    int length = 0;
};

/// Walks the longer axis square by square. `drift` is how far the line has strayed along the shorter one,
/// scaled so that `half` is half a square and all stays in whole numbers.
bool walk_is_clear(position from, axis along, axis across)
{
    const int half = along.length * across.length;
    const int drift_per_step = 2 * across.length * across.length;
    int drift = drift_per_step / 2;
    position at = from + along.step;
    const auto sidestep = [&] {
        at = at + across.step;
        drift -= 2 * half;
    };

    if (along.length == across.length)
        sidestep();
    for (int steps = 1; steps < along.length; ++steps) {
        if (!cell_at(at).is_floor())
            return false;
        drift += drift_per_step;
        if (across.length != 0 && drift >= half) {
            // A line through the very corner of a square slips past it.
            const bool through_corner = drift == half;
            sidestep();
            if (!through_corner && !cell_at(at).is_floor())
                return false;
        }
        at = at + along.step;
    }
    return true;
}

} // namespace

bool line_is_clear(position from, position to)
{
    const position span = to - from;
    const axis rows{{span.row < 0 ? -1 : 1, 0}, std::abs(span.row)};
    const axis cols{{0, span.col < 0 ? -1 : 1}, std::abs(span.col)};
    return cols.length >= rows.length ? walk_is_clear(from, cols, rows) : walk_is_clear(from, rows, cols);
}

bool player_stands_in_light()
{
    return cell_at(player_position()).is_lit();
}

bool player_sees_nothing()
{
    return is_blind() || !player_stands_in_light();
}

} // namespace zovar
