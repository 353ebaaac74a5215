// A step of the build: draws the glyph sheet with an X11 font, and writes it as the source of `font_bitmap`.

#include "shell/window/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

namespace zovar {
namespace {

using bytes = std::vector<std::uint8_t>;

constexpr int SHEET_WIDTH = SHEET_COLS * GLYPH_WIDTH;
constexpr int SHEET_HEIGHT = SHEET_ROWS * GLYPH_HEIGHT;
constexpr int BYTES_PER_LINE = SHEET_WIDTH / 8;
constexpr int PIXEL_BYTES = BYTES_PER_LINE * SHEET_HEIGHT;
constexpr int HEADER_BYTES = 62;

static_assert(BYTES_PER_LINE % 4 == 0, "the lines of a BMP file would need padding");
static_assert(HEADER_BYTES + PIXEL_BYTES == sizeof font_bitmap);

bytes bmp_header()
{
    struct field {
        int size = 0;
        std::uint32_t value = 0;
    };
    // clang-format off
    constexpr auto FIELDS = std::to_array<field>({
        {1, 'B'}, {1, 'M'}, {4, HEADER_BYTES + PIXEL_BYTES}, {4, 0},
        {4, HEADER_BYTES},                      // where the pixels begin
        {4, 40},                                // the size of the next eleven fields, with this one
        {4, SHEET_WIDTH}, {4, SHEET_HEIGHT},
        {2, 1}, {2, 1},                         // one plane of one bit
        {4, 0}, {4, PIXEL_BYTES},               // not compressed
        {4, 0}, {4, 0},                         // no size in metres
        {4, 2}, {4, 2},                         // two colours, both needed
        {4, 0x000000}, {4, 0xFFFFFF},           // black and white
    });
    // clang-format on

    bytes header;
    for (const auto [size, value] : FIELDS) {
        for (int index = 0; index < size; ++index)
            header.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
    return header;
}

/// Both FreeType and BMP keep the leftmost of eight pixels in the highest bit.
constexpr int pixel_bit(int x)
{
    return 1 << (7 - x % 8);
}

void copy_glyph(const FT_Bitmap& picture, int code, bytes& pixels)
{
    for (int y = 0; y < GLYPH_HEIGHT; ++y) {
        const int line = SHEET_HEIGHT - 1 - (code / SHEET_COLS * GLYPH_HEIGHT + y); // the bottom one is first
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            const int column = code % SHEET_COLS * GLYPH_WIDTH + x;
            if ((picture.buffer[y * picture.pitch + x / 8] & pixel_bit(x)) != 0)
                pixels[line * BYTES_PER_LINE + column / 8] |= pixel_bit(column);
        }
    }
}

/// Nothing, unless the font has every glyph and each fills its cell.
std::optional<bytes> draw_sheet(FT_Face font)
{
    bytes pixels(PIXEL_BYTES);
    for (int code = 0; code < GLYPH_COUNT; ++code) {
        const FT_UInt index = FT_Get_Char_Index(font, GLYPHS_IN_UNICODE[code]);
        if (index == 0 || FT_Load_Glyph(font, index, FT_LOAD_DEFAULT) != 0)
            return std::nullopt;
        const FT_Bitmap& picture = font->glyph->bitmap;
        if (picture.pixel_mode != FT_PIXEL_MODE_MONO || picture.width != GLYPH_WIDTH ||
            picture.rows != GLYPH_HEIGHT)
            return std::nullopt;
        copy_glyph(picture, code, pixels);
    }
    return pixels;
}

std::optional<bytes> sheet_from(const char* font_path)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return std::nullopt;
    FT_Face font = nullptr;
    std::optional<bytes> pixels;
    if (FT_New_Face(library, font_path, 0, &font) == 0 && FT_Select_Size(font, 0) == 0)
        pixels = draw_sheet(font);
    FT_Done_FreeType(library);
    return pixels;
}

bool write_source(const char* path, const bytes& pixels)
{
    std::ofstream source(path);
    source << "#include \"shell/window/font.h\"\n\ndecltype(zovar::font_bitmap) zovar::font_bitmap{\n";
    for (const bytes& part : {bmp_header(), pixels}) {
        for (const int byte : part)
            source << byte << ",\n";
    }
    source << "};\n";
    source.close();
    return source.good();
}

int fail(std::string_view complaint, std::string_view subject)
{
    std::cerr << "make_font: " << complaint << ' ' << subject << '\n';
    return EXIT_FAILURE;
}

} // namespace
} // namespace zovar

int main(int argc, char* argv[])
{
    using namespace zovar;
    if (argc != 3)
        return fail("expected", "FONT SOURCE");
    const std::optional<bytes> pixels = sheet_from(argv[1]);
    if (!pixels)
        return fail("cannot take code page 437 at 9 by 18 pixels from", argv[1]);
    return write_source(argv[2], *pixels) ? EXIT_SUCCESS : fail("cannot write", argv[2]);
}
