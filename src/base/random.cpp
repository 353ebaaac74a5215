/*
 * Builds the larger rolls out of single draws from the shared `rng_state`: directions, nearby
 * squares, dice and normal deviates. A normal roll takes one draw through a table to get its
 * distance from the mean, sometimes a second for the far tail, and a last one for the sign. Since
 * each draw moves the shared state on, adding, dropping or reordering one changes every later roll
 * of a game with the same seed.
 */
#include "base/random.h"

#include <algorithm>
#include <array>

namespace zovar {
namespace {

constexpr int STEPS_PER_DEVIATION = 64;
constexpr int GAUSS_DRAW_LIMIT = 32767;

/// Entry i is the chance, in 65536, that a standard normal deviate lies between 0 and (i + 1/2) / 64.
constexpr std::array<std::int16_t, 256> gauss_table{
    206,   613,   1022,  1430,  1837,  2244,  2651,  3057,  3462,  3867,  4270,  4673,  5074,  5474,  5873,
    6271,  6667,  7061,  7454,  7845,  8234,  8621,  9006,  9389,  9769,  10148, 10524, 10898, 11269, 11638,
    12004, 12367, 12727, 13085, 13440, 13792, 14141, 14486, 14829, 15168, 15504, 15837, 16166, 16492, 16815,
    17134, 17449, 17761, 18069, 18374, 18675, 18973, 19266, 19556, 19842, 20125, 20403, 20678, 20949, 21216,
    21479, 21739, 21994, 22245, 22493, 22738, 22978, 23214, 23446, 23675, 23899, 24120, 24337, 24550, 24760,
    24965, 25167, 25365, 25559, 25750, 25937, 26121, 26300, 26477, 26649, 26818, 26984, 27146, 27305, 27460,
    27612, 27761, 27906, 28048, 28187, 28323, 28456, 28585, 28712, 28835, 28956, 29073, 29188, 29300, 29409,
    29515, 29619, 29720, 29818, 29914, 30007, 30098, 30187, 30273, 30356, 30437, 30516, 30593, 30668, 30740,
    30811, 30879, 30946, 31010, 31073, 31133, 31192, 31249, 31304, 31358, 31410, 31460, 31509, 31556, 31602,
    31646, 31689, 31730, 31770, 31809, 31846, 31882, 31917, 31950, 31983, 32014, 32045, 32074, 32102, 32129,
    32155, 32181, 32205, 32228, 32251, 32273, 32294, 32314, 32333, 32352, 32370, 32387, 32404, 32420, 32435,
    32450, 32464, 32477, 32491, 32503, 32515, 32527, 32538, 32548, 32558, 32568, 32577, 32586, 32595, 32603,
    32611, 32618, 32625, 32632, 32639, 32645, 32651, 32657, 32662, 32667, 32672, 32677, 32682, 32686, 32690,
    32694, 32698, 32702, 32705, 32708, 32711, 32714, 32717, 32720, 32722, 32725, 32727, 32729, 32731, 32733,
    32735, 32737, 32739, 32740, 32742, 32743, 32744, 32746, 32747, 32748, 32749, 32750, 32751, 32752, 32753,
    32754, 32755, 32756, 32756, 32757, 32758, 32758, 32759, 32759, 32760, 32760, 32761, 32761, 32762, 32762,
    32762, 32763, 32763, 32763, 32764, 32764, 32764, 32764, 32765, 32765, 32765, 32766, 32766, 32766, 32766,
    32766,
};
// The search needs rising entries, and a last entry that no draw passed to it exceeds. A table
// short of an entry would end in 0 and fail here as well.
static_assert(std::ranges::is_sorted(gauss_table) && gauss_table.back() == GAUSS_DRAW_LIMIT - 1);

/// The entry that covers a draw. Among the equal entries at the table's end this search settles on another
/// than `std::lower_bound` would, and which one it is decides the roll.
int gauss_index(int draw)
{
    // The answer stays between `low` and `high`, and `high` itself is never read. A draw of 32766
    // probes 128, 192, 224, 240, 248 and then 252, where it stops on an equal entry, although 251
    // holds the same value.
    int low = 0;
    int high = gauss_table.size();
    int index = high / 2;
    while (gauss_table[index] != draw && high != low + 1) {
        if (gauss_table[index] > draw)
            high = index;
        else
            low = index;
        index = low + (high - low) / 2;
    }
    // Without an exact match the search ends just below the draw, so the next entry covers it; a
    // draw under the first entry stays at 0.
    return gauss_table[index] < draw ? index + 1 : index;
}

// The distance from the mean, never negative. `deviation` has to be at least 1, because the tail
// draws from 1 up to it.
int gauss_offset(int deviation)
{
    const int draw = rand_1_to(GAUSS_DRAW_LIMIT);
    // This draw is above every entry, so the search would answer with an index past the table.
    if (draw == GAUSS_DRAW_LIMIT) // the far tail, beyond the table's four deviations
        return 4 * deviation + rand_1_to(deviation);
    // Adding half a step rounds to the nearest whole number. With a deviation of 10, a draw of
    // 22493 finds entry 64, and (640 + 32) / 64 gives 10, one deviation.
    return (deviation * gauss_index(draw) + STEPS_PER_DEVIATION / 2) / STEPS_PER_DEVIATION;
}

} // namespace

direction random_compass_direction()
{
    direction chosen = random_direction();
    // Each rejected direction has used up a draw, so the number of draws varies.
    while (chosen == direction::here)
        chosen = random_direction();
    return chosen;
}

position random_square_near(position centre, int row_spread, int col_spread)
{
    // A spread of 2 draws 0 to 4 and so moves the row by -2 to +2. A spread of 0 still costs its
    // draw. The square is not held to any bounds here.
    const int row = centre.row - row_spread + rand_below(2 * row_spread + 1);
    const int col = centre.col - col_spread + rand_below(2 * col_spread + 1);
    return {row, col};
}

int dice_total(dice roll)
{
    // One draw for each die; no dice make 0 and leave the generator alone.
    int total = 0;
    for (int die = 0; die < roll.count; ++die)
        total += rand_1_to(roll.sides);
    return total;
}

int gauss_roll(int mean, int deviation)
{
    // A statement of its own, so that the distance is drawn before the sign.
    const int offset = gauss_offset(deviation);
    return one_in(2) ? mean - offset : mean + offset;
}

void set_rng_seed(std::uint32_t seed)
{
    // The remainder and the 1 keep the state from 1 to 2147483646. A state of 0 would stay 0 at
    // every step, since the generator only multiplies.
    rng_state = static_cast<std::int32_t>(seed % (RNG_MODULUS - 1)) + 1;
}

} // namespace zovar
