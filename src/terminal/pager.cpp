/*
 * Shows a text file page by page over the saved screen, until ESC is pressed or the file can give
 * no more.
 */
#include "terminal/pager.h"

#include "base/data_files.h"
#include "base/format.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"

namespace zovar {
namespace {

constexpr std::size_t LONGEST_HELP_LINE = 158;

void draw_page(std::istream& file)
{
    clear_screen();
    // The last row stays free for the prompt that ask_any_key writes there.
    for (int row = 0; row < LAST_ROW; ++row) {
        if (const auto line = read_line(file, LONGEST_HELP_LINE))
            write_at(*line, {row, 0});
    }
}

} // namespace

void page_text_file(std::string_view name)
{
    auto file = open_data_file(name);
    if (!file)
        return show_prompt(format_text("Can not find help file \"%s\".\n", name));

    // Saved only once the file is open, so that the complaint above stays on the screen.
    save_screen();
    do
        draw_page(*file);
    while (ask_any_key(LAST_ROW) != ESCAPE && file->good());
    put_back_screen();
}

} // namespace zovar
