#pragma once

#include "terminal/code_page.h"

#include <array>
#include <cstdint>

// The built-in font: a sheet of all glyphs in the order of their codes, white on black.
namespace zovar {

inline constexpr int GLYPH_WIDTH = 9;
inline constexpr int GLYPH_HEIGHT = 18;
inline constexpr int SHEET_COLS = 32;
inline constexpr int SHEET_ROWS = GLYPH_COUNT / SHEET_COLS;

/// The sheet as a BMP file of one bit a pixel. It is made by make_font.cpp while the game is built.
extern const std::array<std::uint8_t, 5246> font_bitmap;

} // namespace zovar
