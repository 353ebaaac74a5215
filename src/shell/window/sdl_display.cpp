#include "shell/window/sdl_display.h"

#include "base/signal_flags.h"
#include "shell/window/window_keys.h"
#include "shell/window/x_server.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace zovar {
namespace {

using namespace std::chrono_literals;

/// A long action shows no more frames than the eye can follow.
constexpr auto FRAME_INTERVAL = 16ms;

/// SDL 1.2 cannot sleep until an event comes; its own wait looks for one just as often.
constexpr auto EVENT_INTERVAL = 10ms;

constexpr char DOUBLE_SIZE_KEY = 'd';
constexpr char FULL_SCREEN_KEY = 'f';

/// Without a desktop SDL falls back, unasked, on drivers with no window, where the game would wait for ever.
bool has_desktop()
{
    std::array<char, 32> name{};
    SDL_VideoDriverName(name.data(), name.size());
    const std::string_view driver = name.data();
    const bool is_fallback = driver == "dummy" || driver == "offscreen" || driver == "caca";
    if (!is_fallback || std::getenv("SDL_VIDEODRIVER") != nullptr)
        return true;
    SDL_SetError("No desktop to show it on");
    return false;
}

/// Starts the video afresh, since only then does SDL tell the size of the desktop and centre the window.
std::optional<canvas> open_window(display_mode mode)
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0 || !has_desktop())
        return std::nullopt;
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    const SDL_VideoInfo* const desktop = SDL_GetVideoInfo();
    return canvas::open(mode, window_size(mode, {desktop->current_w, desktop->current_h}));
}

} // namespace

/// Does something with SDL, unless the desktop is gone. Losing it ends the input, and so saves the game.
void sdl_display::on_desktop(const auto& action)
{
    try {
        if (!desktop_lost)
            action();
    } catch (const x_server_lost&) {
        desktop_lost = true;
        window.reset();
    }
}

bool sdl_display::open()
{
    setenv("SDL_VIDEO_WINDOW_POS", "center", 1);
    watch_x_server();
    on_desktop([this] { window = open_window(mode); });
    if (window)
        return true;
    const std::string reason = desktop_lost ? "The X server failed" : SDL_GetError();
    close();
    std::fprintf(stderr, "Can't open a window: %s\n", reason.c_str());
    return false;
}

void sdl_display::close()
{
    window.reset();
    on_desktop(SDL_Quit);
}

void sdl_display::present(const screen_image& image)
{
    latest = image;
    if (std::chrono::steady_clock::now() >= next_frame)
        draw_frame();
}

void sdl_display::repaint()
{
    draw_frame();
    if (window)
        on_desktop([this] { window->expose(); });
}

input_event sdl_display::wait_for_key()
{
    for (;;) {
        if (const std::optional<input_event> event = poll_key())
            return *event;
        if (interrupt_requested != 0)
            return {.what = input_event::type::interrupt};
        draw_frame();
        std::this_thread::sleep_for(EVENT_INTERVAL);
    }
}

std::optional<input_event> sdl_display::poll_key()
{
    while (window && !closed_by_player && hangup_received == 0) {
        SDL_Event event{};
        on_desktop([&event] { SDL_PollEvent(&event); });
        if (event.type == SDL_NOEVENT && !desktop_lost)
            return std::nullopt;

        if (event.type == SDL_QUIT) {
            closed_by_player = true;
        } else if (event.type == SDL_VIDEOEXPOSE) {
            repaint();
        } else if (event.type == SDL_KEYDOWN) {
            if (const std::optional<key_code> key = take_key(event.key.keysym))
                return input_event{.key = *key};
        }
    }
    return input_event{.what = input_event::type::ended};
}

void sdl_display::bell()
{
    std::putchar('\a');
    std::fflush(stdout);
}

void sdl_display::draw_frame()
{
    if (window)
        on_desktop([this] { window->draw(latest); });
    next_frame = std::chrono::steady_clock::now() + FRAME_INTERVAL;
}

/// Carries out a key that is meant for the window, and returns one that is meant for the game.
std::optional<key_code> sdl_display::take_key(const SDL_keysym& pressed)
{
    const std::optional<char> letter = alt_letter(pressed);
    if (letter == DOUBLE_SIZE_KEY && !mode.full_screen)
        switch_display_mode({.doubled = !mode.doubled});
    else if (letter == FULL_SCREEN_KEY)
        switch_display_mode({.doubled = mode.doubled, .full_screen = !mode.full_screen});
    return game_key(pressed);
}

/// Should even the old mode fail to come back, there is no window; that ends the input and saves the game.
void sdl_display::switch_display_mode(display_mode wanted)
{
    window.reset();
    on_desktop([&] { window = open_window(wanted); });
    if (window)
        mode = wanted;
    else
        on_desktop([this] { window = open_window(mode); });
    draw_frame();
}

} // namespace zovar
