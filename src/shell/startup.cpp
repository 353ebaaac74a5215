/*
 * Carries one run of the game from the configuration to the exit status: a character is restored
 * or made, and then level follows level until death or the end of input. Whatever was asked for,
 * do_as_asked finishes in game_over, and run_on_display catches the resulting game_exit, closes
 * the display and passes the status on. The order in begin_game matters, because a restored save
 * replaces values that were set just before.
 */
#include "shell/startup.h"

#include "base/clock.h"
#include "base/data_files.h"
#include "base/format.h"
#include "base/random.h"
#include "base/text.h"
#include "character/sheet.h"
#include "dungeon/level_setup.h"
#include "items/flavours.h"
#include "shell/command_line.h"
#include "shell/creation.h"
#include "shell/ending.h"
#include "shell/files/config.h"
#include "shell/files/paths.h"
#include "shell/files/save_file.h"
#include "shell/files/scores.h"
#include "shell/signals.h"
#include "shell/turn.h"
#include "stores/stock.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "view/sidebar.h"
#include "zovar/game.h"
#include "zovar/options.h"
#include "zovar/player.h"

#include <cstdio>
#include <filesystem>

namespace zovar {
namespace {

constexpr int STARTING_FOOD = 7500;
constexpr int NORMAL_DIGESTION = 2;

void show_news()
{
    auto news = open_data_file("news");
    if (!news)
        return;
    clear_screen();
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        if (const auto line = read_line(*news, SCREEN_COLS - 1))
            write_at(*line, {row, 0});
    }
    wait_for_key_line(LAST_ROW);
}

/// All three seeds come from the clock, set well apart. A restored game brings the first two with it.
void seed_from_clock()
{
    // The sums are unsigned, so near the top of the range they wrap instead of overflowing.
    const std::uint32_t now = current_time();
    flavour_seed = static_cast<std::int32_t>(now);
    town_layout_seed = static_cast<std::int32_t>(now + 8762);
    set_rng_seed(now + 122214);
    for (int skipped = rand_1_to(100); skipped > 0; --skipped)
        rng_step();
}

/// Restores the save file if there is one, and says whether that has brought a character back.
bool restore_character()
{
    // With an error code to fill, exists does not throw, and a path that cannot be examined counts
    // as no save.
    if (std::error_code missing; !std::filesystem::exists(save_path, missing))
        return false;
    const restore_result result = load_saved_game();
    // The run ends here instead of going on to a new character, who might later be saved over the
    // file that failed.
    if (result == restore_result::failed)
        game_over(EXIT_FAILURE);
    if (result != restore_result::living_character)
        return false;

    character_screen();
    // A character killed after the input had ended is saved too and comes back like this. With
    // death_flag set, play_levels plays nothing and the run goes on to its end.
    if (player.misc.hp < 0)
        death_flag = true;
    return true;
}

void make_character()
{
    roll_up_character();
    created_at = static_cast<std::int32_t>(current_time());
    give_starting_kit();
    player.status.food = STARTING_FOOD;
    player.status.digestion = NORMAL_DIGESTION;
    acknowledge_message(); // choosing a class has told a caster of the first spell to learn
    // This comes last because the signal handling rescues only a character who is ready.
    character_ready = true;
}

void begin_game(const command_line& request)
{
    show_news();
    // The clock comes before the restore, so that the seeds of a save replace these and not the
    // other way round.
    seed_from_clock();
    hire_store_owners();
    save_path = choose_save_path(request);

    const bool restored = !request.new_character && restore_character();
    if (!restored)
        make_character();
    // Coming after the restore, a choice on the command line overrides the saved option. Without
    // one the option stays as it is.
    opt_rogue_keys = request.rogue_keys.value_or(opt_rogue_keys);

    // The seed for the flavours is final only now that a save may have replaced it.
    shuffle_flavours();
    clear_screen();
    draw_sidebar();
    // A restored game brings its level with it, and a new one here would replace that.
    if (!restored)
        prepare_level();
}

void play_levels()
{
    while (!death_flag) {
        play_level();
        // This is checked before prepare_level, since the rescue itself builds the next level if
        // the last one was being left.
        if (eof_count != 0)
            return save_at_end_of_input();
        if (!death_flag)
            prepare_level();
    }
}

[[noreturn]] void do_as_asked(const command_line& request)
{
    switch (request.wish) {
    // game_over does not return, so this case does not run on into the next.
    case command_line::purpose::wrong_option: game_over(EXIT_FAILURE);
    case command_line::purpose::list_scores:  list_high_scores(); break;
    case command_line::purpose::play:
        begin_game(request);
        play_levels();
        break;
    }
    game_over();
}

/// Runs the game on an open display, and closes that however the game ends.
int run_on_display(display& screen, const command_line& request)
{
    // A fault handler draws on the current display and closes it, so the display is attached
    // before the handlers are installed.
    attach_display(screen);
    catch_signals();
    try {
        do_as_asked(request);
    } catch (const game_exit& end) {
        screen.close();
        return end.status;
    } catch (...) {
        screen.close();
        throw;
    }
}

} // namespace

int run_game(display& screen, std::span<const std::string_view> arguments)
{
    read_config();
    // This is checked before the display opens, so that the message goes to an ordinary terminal.
    if (!score_file_is_usable()) {
        std::fputs(format_text("Can't open score file \"%s\"\n", printable(score_file_path)).c_str(), stderr);
        return EXIT_FAILURE;
    }
    if (!screen.open())
        return EXIT_FAILURE;

    const command_line request = parse_command_line(arguments);
    const int status = run_on_display(screen, request);
    if (request.wish == command_line::purpose::wrong_option)
        std::fputs(USAGE, stdout); // only now, or the display would take it away again
    return status;
}

} // namespace zovar
