#pragma once

#include "terminal/display.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zovar {

/// Thrown when the game waits for a key that the script does not have.
struct out_of_keys {};

/// A display whose player is a script. It types each key only when the game waits for one.
class scripted_display final : public display {
public:
    std::deque<key_code> keys;
    std::deque<key_code> typed_ahead; ///< keys that are there already, and so can interrupt or be dropped
    std::function<void()> when_out_of_keys = [] { throw out_of_keys{}; }; ///< if it adds none, the input ends
    bool acknowledges_more = true;      ///< answers " -more-" without using up a key
    std::vector<std::string> top_lines; ///< the message line at each wait for a key
    int bells = 0;
    int shells = 0;
    bool is_open = false;

    void type(std::string_view text) { keys.insert(keys.end(), text.begin(), text.end()); }

    bool open() override { return is_open = true; }
    void close() override { is_open = false; }
    void present(const screen_image& /*image*/) override {}
    void repaint() override {}
    input_event wait_for_key() override;
    std::optional<input_event> poll_key() override;
    [[nodiscard]] bool keys_interrupt() const override { return true; }
    void bell() override { ++bells; }
    void run_shell() override { ++shells; }
};

/// A row of the screen, without its trailing blanks.
std::string screen_line(int row);

/// All rows, each with a line end.
std::string screen_text();

} // namespace zovar
