/*
 * Declares the display that shows the game in an SDL window and reads its keys. Frames that come
 * too fast are only stored, and drawn later while waiting for a key.
 */
#pragma once

#include "shell/window/canvas.h"
#include "terminal/display.h"

#include <chrono>

struct SDL_keysym;

namespace zovar {

/// A window of the game's own.
class sdl_display final : public display {
public:
    bool open() override;
    void close() override;
    void present(const screen_image& image) override;
    void repaint() override;
    input_event wait_for_key() override;
    std::optional<input_event> poll_key() override;
    [[nodiscard]] bool keys_interrupt() const override { return false; }
    void bell() override;

private:
    void on_desktop(const auto& action);
    void draw_frame();
    std::optional<key_code> take_key(const SDL_keysym& pressed);
    void switch_display_mode(display_mode wanted);

    // Empty before opening, after closing and when the desktop is lost; poll_key then reports the
    // end of input.
    std::optional<canvas> window;
    display_mode mode;
    screen_image latest;
    std::chrono::steady_clock::time_point next_frame;
    bool closed_by_player = false;
    bool desktop_lost = false;
};

} // namespace zovar
