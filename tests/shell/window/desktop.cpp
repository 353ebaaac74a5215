/*
 * Gives tests a private X server with a window manager, and reads text back from the pixels of a
 * program's window. A dump of the window becomes a screenshot, whose cells are cut into glyph
 * shapes and looked up among the shapes of the font itself. Waiting is done by taking new
 * screenshots until one fits. The server, the DISPLAY variable and the window manager have to come
 * up in that order, because each needs the one before.
 */
#include "shell/window/desktop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <bitset>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace zovar {
namespace {

/// The cursor covers the lowest lines of a cell.
constexpr int LINES_TO_READ = GLYPH_HEIGHT - 2;

using glyph_shape = std::bitset<std::size_t{GLYPH_WIDTH} * LINES_TO_READ>;

// Bits run along each line from the left, and the lines from the top. With glyphs nine pixels
// wide, bit 10 is the pixel at x 1 and y 1. Font and screenshot both go through here, so their
// shapes can be compared.
glyph_shape shape_of(const std::function<bool(pixel_pair)>& is_set)
{
    glyph_shape shape;
    for (int bit = 0; bit < static_cast<int>(shape.size()); ++bit)
        shape[bit] = is_set({bit % GLYPH_WIDTH, bit / GLYPH_WIDTH});
    return shape;
}

std::unordered_map<glyph_shape, char> shapes_in_font()
{
    constexpr int BYTES_PER_LINE = SHEET_COLS * GLYPH_WIDTH / 8;
    std::unordered_map<glyph_shape, char> shapes;
    for (char code = ' '; code <= '~'; ++code) {
        const auto is_set = [code](pixel_pair in_glyph) {
            const int x = code % SHEET_COLS * GLYPH_WIDTH + in_glyph.x;
            const int y = code / SHEET_COLS * GLYPH_HEIGHT + in_glyph.y;
            const std::uint8_t eight = font_bitmap.end()[-(y + 1) * BYTES_PER_LINE + x / 8];
            // The leftmost pixel of a byte is its highest bit. For x 10 that is byte 1 and bit 5.
            return std::bitset<8>(eight).test(7 - x % 8);
        };
        // If two characters look alike in the lines that are read, the first one keeps the shape.
        shapes.emplace(shape_of(is_set), code);
    }
    return shapes;
}

/// A dump begins with big-endian words, and ends with its pixels. It is empty if the window has just gone.
screenshot take_screenshot(const std::string& window)
{
    constexpr std::size_t WIDTH_WORD = 4;
    constexpr std::size_t HEIGHT_WORD = 5;
    // The shell expands the window argument, which may hold a command of its own. The exec
    // silences that command as well when there is no window to be found.
    const std::string dump = output_of("exec 2>/dev/null; xwd -silent -nobdrs " + window);
    if (dump.empty())
        return {};
    const auto word = [&dump](std::size_t index) {
        int value = 0;
        for (const unsigned char byte : dump.substr(4 * index, 4))
            value = value << 8 | byte;
        return value;
    };

    screenshot shot{.size = {word(WIDTH_WORD), word(HEIGHT_WORD)}, .pixels = {}};
    shot.pixels.resize(static_cast<std::size_t>(shot.size.x) * shot.size.y);
    // The pixels are counted back from the end of the dump, so the lengths of the header and the
    // colour table before them need not be known.
    const std::size_t length = shot.pixels.size() * sizeof(std::uint32_t);
    // A dump that was cut short counts as no window, and the caller simply looks again.
    if (dump.size() < length)
        return {};
    std::memcpy(shot.pixels.data(), dump.data() + dump.size() - length, length);
    return shot;
}

void write_to_file(int stream, const char* name)
{
    dup2(open(name, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR), stream);
}

} // namespace

// Undoes the stretching by reading the first pixel of each enlarged block. With a zoom of 2 and a
// margin of 240, the left edge of column 1 is at 240 + 9 * 2 = 258. The highest byte is masked
// off, as it is no part of the colour, and a place outside the window throws.
std::uint32_t screenshot::colour_at(position cell, pixel_pair in_glyph) const
{
    constexpr std::uint32_t COLOUR_BITS = 0xFFFFFF;
    const auto [zoom, margin] = layout_in(size).value_or(text_layout{});
    const int x = margin.x + (cell.col * GLYPH_WIDTH + in_glyph.x) * zoom.x;
    const int y = margin.y + (cell.row * GLYPH_HEIGHT + in_glyph.y) * zoom.y;
    return pixels.at(y * size.x + x) & COLOUR_BITS;
}

std::string screenshot::text() const
{
    static const auto shapes = shapes_in_font();
    std::string rows;
    // A size that has no layout, such as that of an empty screenshot, gives no rows at all, so
    // colour_at is not asked for pixels that are not there.
    for (int row = 0; row < SCREEN_ROWS && layout_in(size); ++row) {
        for (int col = 0; col < SCREEN_COLS; ++col) {
            // Whatever is not black belongs to the glyph, so coloured text is matched too.
            const auto found =
                shapes.find(shape_of([&](pixel_pair at) { return colour_at({row, col}, at) != 0; }));
            rows += found != shapes.end() ? found->second : '?';
        }
        rows += '\n';
    }
    return rows;
}

desktop::desktop(pixel_pair size) : whole_size(size)
{
    // The server picks a free display, and tells its number once it is ready.
    server.emplace(command_words{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
                                 fmt::format("{}x{}x24", size.x, size.y)},
                   [] { write_to_file(STDOUT_FILENO, "display"); });
    // The line end shows that the whole number has been written. A server that gives up ends the
    // wait early, and is told apart by the second check.
    if (!eventually([&] { return file_content("display").ends_with('\n') || server->has_ended(); }) ||
        server->has_ended())
        throw std::runtime_error("Xvfb did not start");
    // Programs started from now on find the server through this variable, the window manager first
    // of all.
    display_name.emplace("DISPLAY", fmt::format(":{}", std::stoi(file_content("display"))).c_str());

    // The window manager runs the startup command when it is up, so the file it touches is the
    // sign to go on.
    window_manager.emplace(command_words{"openbox", "--sm-disable", "--startup", "touch managed"},
                           [] { write_to_file(STDERR_FILENO, "openbox.log"); });
    if (!eventually([] { return std::filesystem::exists("managed"); }))
        throw std::runtime_error("openbox did not start");
}

// The window manager goes first, while its display is still there. Asking for the exit status then
// waits until the server has ended.
desktop::~desktop()
{
    window_manager.reset();
    server->send(SIGTERM); // which lets it remove its socket
    server->exit_status();
}

testing::AssertionResult desktop::shows(std::string_view text, pixel_pair size)
{
    // In full screen the classic SDL draws on another window than the one that has the keyboard.
    const std::string source = size == whole_size ? "-root" : "-id $(xdotool getwindowfocus)";
    // Size and text have to fit in the same screenshot, so a window halfway through a change of
    // mode does not count. After a failure the last look remains for the message.
    const bool shown = eventually([&] {
        last_seen = take_screenshot(source);
        return last_seen.size == size && last_seen.text().find(text) != std::string::npos;
    });
    return testing::AssertionResult(shown)
           << "the window, of " << last_seen.size.x << " by " << last_seen.size.y << ":\n"
           << last_seen.text();
}

void desktop::press(const std::string& keys)
{
    output_of("xdotool key " + keys);
}

} // namespace zovar
