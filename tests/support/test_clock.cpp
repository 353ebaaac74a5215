/*
 * Stands in for the clock: waiting adds to `test_time` and returns at once.
 */
#include "support/test_clock.h"

#include "base/clock.h"

namespace zovar {

std::uint32_t current_time()
{
    return test_time;
}

void wait_seconds(int seconds)
{
    test_time += seconds;
}

} // namespace zovar
