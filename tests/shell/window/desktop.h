#pragma once

#include "programs/child_process.h"
#include "shell/window/layout.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zovar {

/// The pixels of a window, each as 0xRRGGBB.
struct screenshot {
    pixel_pair size;
    std::vector<std::uint32_t> pixels;

    /// The colour of a pixel of a cell's glyph, however the text is stretched.
    [[nodiscard]] std::uint32_t colour_at(position cell, pixel_pair in_glyph) const;

    /// All rows, each with a line end, as far as their cells can be matched with the font's ASCII.
    [[nodiscard]] std::string text() const;
};

/// An X server with a window manager, on which programs open their windows while this lives.
class desktop {
public:
    explicit desktop(pixel_pair size);
    ~desktop();
    desktop(const desktop&) = delete;
    desktop& operator=(const desktop&) = delete;

    /// Waits until the window that has the keyboard is of this size and shows this text.
    testing::AssertionResult shows(std::string_view text, pixel_pair size = TEXT_AREA);

    /// The window as it was when it last showed what was wanted.
    [[nodiscard]] const screenshot& window() const { return last_seen; }

    /// Presses keys, named as xdotool names them.
    static void press(const std::string& keys);

private:
    pixel_pair whole_size;
    std::optional<child_process> server;
    std::optional<scoped_variable> display_name;
    std::optional<child_process> window_manager;
    screenshot last_seen;
};

} // namespace zovar
