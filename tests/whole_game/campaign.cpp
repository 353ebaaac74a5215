/*
 * Plays the whole program with random keys until a budget is spent, checking the game's state
 * along the way. `play` begins a new life whenever there is none and then calls `run_program`,
 * which goes through the normal startup. When the display runs out of keys it calls back into
 * `type`, which checks and sometimes disturbs the game at a command prompt before handing over
 * more keys. The odds, the bot and the clock all derive from the seed. The save file carries a
 * character from one run to the next, as each run first resets the state in memory.
 */
#include "whole_game/campaign.h"

#include "base/format.h"
#include "base/signal_flags.h"
#include "items/generation.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "shell/files/paths.h"
#include "shell/files/save_file.h"
#include "shell/files/saved_game.h"
#include "shell/startup.h"
#include "support/fresh_state.h"
#include "support/invariants.h"
#include "support/scratch_directory.h"
#include "support/scripted_display.h"
#include "support/test_clock.h"
#include "terminal/screen.h"
#include "whole_game/random_player.h"
#include "whole_game/veteran.h"
#include "zovar/game.h"

#include <algorithm>
#include <stdexcept>

namespace zovar {
namespace {

constexpr const char* SAVE_NAME = "campaign.sav";
constexpr int DEEPEST_START = 60;

void insist(bool holds, std::string_view otherwise)
{
    // The screen goes into the message, to show where the random play had got to.
    if (!holds)
        throw std::logic_error(format_text("%s\n%s", otherwise, screen_text()));
}

// Writes, reads and writes again. Both writes pass the same second argument, so the two files can
// be compared byte for byte, and a field that is lost on reading shows up as a difference.
void check_save_is_readable()
{
    const std::string file = encode_save(capture_game(), 0);
    const std::optional<saved_game> read = decode_save(file);
    insist(read && is_playable(*read), "The game has reached a state that the save reader refuses.");
    insist(read && encode_save(*read, 0) == file, "The game does not come back from its save as it was.");
}

/// Leaves both of the level's lists full, so that the next drop or birth has to make room.
void fill_level()
{
    // A square that is already taken just costs another draw.
    while (level_objects_end < OBJECT_SLOTS) {
        if (const position at = random_inner_square(); cell_at(at).is_vacant() && !cell_at(at).holds_object())
            new_depth_object(at);
    }
    spawn_random_creatures(CREATURE_SLOTS - monsters_end, 0, wakefulness::asleep);
}

class campaign {
public:
    campaign(std::uint32_t first_seed, long keys) : seed(first_seed), budget(keys), luck(seed), bot(seed + 1)
    {
        // By the time this body runs the `scratch` member exists, so the file is written after the
        // scratch directory is set up.
        write_file("ZOVAR.CNF", "");
    }

    campaign_record play()
    {
        // The budget may be overrun by part of a batch, since keys are counted after they are
        // handed over.
        while (record.keys < budget) {
            if (!alive)
                begin_life();
            run_program();
        }
        record.last_save = file_content(SAVE_NAME);
        return record;
    }

private:
    /// Every run starts with a clean slate and at another hour, as a real one does.
    void reset()
    {
        reset_game_state();
        // Runs of one seed lie 40,000 seconds apart, about eleven hours: seed 2 starts at
        // 2,000,006 and its second run at 2,040,006.
        test_time = seed * 1'000'003 + record.runs * 40'000;
        // This drops the callback too, so `run_program` has to install it after the reset.
        terminal = {};
        attach_display(terminal);
    }

    /// A new character makes itself at the keyboard; a veteran is staged and saved, to be restored.
    void begin_life()
    {
        const std::uint32_t life = seed + record.deaths;
        // Two lives in three are veterans.
        veteran = !luck.one_in(3);
        rogue_keys = luck.one_in(2);
        if (!veteran)
            return;
        reset();
        given_veteran(static_cast<class_id>(life % CLASS_COUNT), 1 + luck.below(DEEPEST_START), luck);
        // Does nothing if there is no file yet, as in the first life.
        std::filesystem::remove(SAVE_NAME);
        save_path = SAVE_NAME;
        insist(create_save_file(), "The veteran could not be saved.");
    }

    void run_program()
    {
        // Wipes a staged veteran from memory as well, so that the character has to come back
        // through the save file.
        reset();
        hung_up = false;
        terminal.when_out_of_keys = [this] { type(); };
        const std::string_view arguments[] = {rogue_keys ? "-r" : "-o", SAVE_NAME};
        insist(run_game(terminal, arguments) == EXIT_SUCCESS, "The program has ended with a failure.");

        const std::optional<saved_game> save = decode_save(file_content(SAVE_NAME));
        // A save that is absent or cannot be decoded counts as no life, and the next round starts
        // a new one.
        alive = save && !save->is_dead();
        // A run that ends before the character is ready is not counted as a death.
        record.deaths += character_ready && !alive ? 1 : 0;
        record.deepest = std::max<int>(record.deepest, player.misc.deepest);
        ++record.runs;
    }

    void type()
    {
        terminal.top_lines.clear();
        // Once set, this stays set until the next run, so further calls supply no keys and the
        // program has to end by itself.
        hung_up = hung_up || record.keys >= budget || luck.one_in(5000);
        if (hung_up)
            return;
        // Checked at the prompt, when no command is half done.
        if (at_command_prompt())
            between_commands();
        if (luck.one_in(3000))
            interrupt_requested = 1;
        else if (luck.one_in(500) ||
                 screen_line(21).find("Charisma:") != std::string::npos) // stops the auto-roller
            terminal.typed_ahead.push_back(' ');

        const std::string keys = bot.next_keys();
        terminal.type(keys);
        record.keys += std::ssize(keys);
    }

    void between_commands()
    {
        // The checks come before any help or filling below, so they judge the state that play has
        // led to.
        const std::optional<std::string> broken = broken_invariant();
        // The second argument is evaluated even when nothing is broken, hence the fallback to an
        // empty text.
        insist(!broken, broken.value_or(""));
        if (luck.one_in(200))
            check_save_is_readable();

        // Nobody who plays like this lasts long enough to meet much without help.
        if (veteran || luck.one_in(10)) {
            player.misc.hp = player.misc.max_hp;
            // Raises mana to half its maximum but does not lower it: with a maximum of 30, 4
            // becomes 15 and 20 stays.
            player.misc.mana = std::max<std::int16_t>(player.misc.mana, player.misc.max_mana / 2);
        }
        if (veteran && luck.one_in(100))
            restock_pack(luck);
        if (luck.one_in(2000))
            fill_level();
    }

    // Has to stay ahead of `luck`, which is built from this member; members are initialised in the
    // order of their declaration.
    std::uint32_t seed;
    long budget;
    chance luck;
    random_player bot;
    scratch_directory scratch;
    scoped_variable user{"USER", "tester"};
    scripted_display terminal;
    campaign_record record;
    bool alive = false;
    bool veteran = false;
    bool rogue_keys = false;
    bool hung_up = false;
};

} // namespace

campaign_record play_campaign(std::uint32_t seed, long keys)
{
    // The record is returned by value and holds the content of the last save, so it outlives this
    // temporary and its scratch directory.
    return campaign(seed, keys).play();
}

} // namespace zovar
