// What a step costs in the real zovarcon, beside a bare curses program: the time from a key to the last byte
// of its answer, the bytes, the memory, and the processor time while no key comes.

#include "programs/child_process.h"
#include "programs/game_home.h"
#include "programs/pseudo_terminal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace zovar {
namespace {

using namespace std::chrono_literals;
using stopwatch = std::chrono::steady_clock;
using microseconds = std::chrono::duration<double, std::micro>;

constexpr int STEPS = 2000;
constexpr auto FIRST_BYTE_PATIENCE = 10s;
constexpr auto SILENCE_AFTER_ANSWER = 2ms;
constexpr auto IDLE_TIME = 1s;

class contender {
public:
    explicit contender(const char* path)
        : program({path}, [this] {
              line.adopt();
              setenv("TERM", "xterm-256color", 1);
          })
    {
    }

    /// Waits for a text and for all that follows it, and then types.
    void answer(std::string_view prompt, std::string_view keys)
    {
        std::string seen;
        if (!eventually([&] { return (seen += line.receive()).find(prompt) != std::string::npos; }))
            throw std::runtime_error(fmt::format("never saw {}", prompt));
        while (!line.receive(100ms).empty()) {
        }
        line.type(keys);
    }

    void time_step(std::string_view key)
    {
        const auto start = stopwatch::now();
        line.type(key);
        auto last_byte = start;
        for (auto sent = line.receive(FIRST_BYTE_PATIENCE); !sent.empty();
             sent = line.receive(SILENCE_AFTER_ANSWER)) {
            last_byte = stopwatch::now();
            bytes += sent.size();
        }
        times.emplace_back(last_byte - start);
    }

    double median_time()
    {
        std::ranges::sort(times);
        return times[times.size() / 2].count();
    }

    void report(std::string_view name)
    {
        const microseconds before = processor_time();
        std::this_thread::sleep_for(IDLE_TIME);
        fmt::print("{:<12}{:>13.1f} us{:>14.1f}{:>13.2f} MB{:>13.0f} us\n", name, median_time(),
                   static_cast<double>(bytes) / STEPS, peak_megabytes(), (processor_time() - before).count());
    }

private:
    [[nodiscard]] microseconds processor_time() const
    {
        std::int64_t running = 0;
        std::ifstream(fmt::format("/proc/{}/schedstat", program.id())) >> running;
        return std::chrono::nanoseconds(running);
    }

    [[nodiscard]] double peak_megabytes() const
    {
        std::ifstream status(fmt::format("/proc/{}/status", program.id()));
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

    pseudo_terminal line;
    child_process program;
    std::vector<microseconds> times;
    std::size_t bytes = 0;
};

void compare()
{
    game_home home;
    home.stage();
    contender game(ZOVARCON);
    game.answer("continue", " ");
    game.answer("hange", "\033");
    game.answer("feet", "");
    contender bare(BARE_CURSES);
    bare.answer("@", "");

    // They take turns, so that whatever else the machine is doing weighs on both alike.
    for (int step = 0; step < STEPS; ++step) {
        for (contender* const next : {&game, &bare})
            next->time_step(step % 2 == 0 ? "6" : "4");
    }

    fmt::print("{:<12}{:>16}{:>14}{:>16}{:>16}\n", "", "key to screen", "bytes a step", "peak resident",
               "idle, a second");
    game.report("zovarcon");
    bare.report("bare curses");
    fmt::print("{:<12}{:>13.2f}\n", "ratio", game.median_time() / bare.median_time());
}

} // namespace
} // namespace zovar

int main()
{
    zovar::compare();
}
