/*
 * Reads the system clock in whole seconds, rounded down, and sleeps until a later whole second.
 */
#include "base/clock.h"

#include <chrono>
#include <thread>

namespace zovar {
namespace {

auto this_second()
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

} // namespace

std::uint32_t current_time()
{
    return static_cast<std::uint32_t>(this_second().time_since_epoch().count());
}

void wait_seconds(int seconds)
{
    // Called at 10.7 with 1, this wakes at 11.0, after 0.3 seconds and not after a full one.
    std::this_thread::sleep_until(this_second() + std::chrono::seconds(seconds));
}

} // namespace zovar
