#include "commands/look.h"

#include "base/format.h"
#include "base/text.h"
#include "catalogue/creatures.h"
#include "items/naming.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "view/map_view.h"
#include "view/recall.h"
#include "zovar/game.h"
#include "zovar/level.h"
#include "zovar/options.h"
#include "zovar/player.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zovar {
namespace {

// What is in sight is found by casting shadows, one octant at a time. In an octant, x counts squares along
// the axis and y squares aside from it; a slope is y / x, in units that make the diagonal 20000.
constexpr int DIAGONAL = 20000;
constexpr int HALF_DIAGONAL = DIAGONAL / 2;

// Two octants share each axis and each diagonal. The one whose cone stops just short of the shared line sees
// along it but leaves the describing to the other.
constexpr int AXIS = 1;
constexpr int SHORT_OF_AXIS = AXIS + 1;
constexpr int SHORT_OF_DIAGONAL = DIAGONAL - 1;

struct octant {
    position axis{};
    position aside{};

    [[nodiscard]] constexpr octant mirrored() const { return {axis, position{} - aside}; }

    [[nodiscard]] constexpr position offset(int x, int y) const
    {
        return {x * axis.row + y * aside.row, x * axis.col + y * aside.col};
    }
};

constexpr octant DOWN{.axis = {1, 0}, .aside = {0, 1}};
constexpr octant LEFT{.axis = {0, -1}, .aside = {1, 0}};
constexpr octant RIGHT{.axis = {0, 1}, .aside = {-1, 0}};
constexpr octant UP{.axis = {-1, 0}, .aside = {0, -1}};

/// The part of an octant between two slopes, from one row outwards.
struct cone {
    octant frame{};
    int first_row = 0;
    int high = 0;
    int low = 0;
};

enum class look_pass : std::uint8_t { things, veins };

/// In the order in which the player hears of them.
using sights = std::vector<position>;

/// Adds the squares of a cone that are in sight. An opaque square splits the cone: the part that passes on
/// its outer side is scanned first, and the rest goes on narrowed.
void scan_cone(cone part, sights& found)
{
    for (int y = part.first_row; part.high > part.low && y <= MAX_SIGHT; ++y) {
        const int inner_edge = DIAGONAL * y - HALF_DIAGONAL;
        const int outer_edge = DIAGONAL * y + HALF_DIAGONAL;
        const int nearest = std::max(inner_edge / part.high + 1, 1);
        const int farthest = std::min((outer_edge - 1) / part.low, MAX_SIGHT);
        if (farthest < nearest)
            return;

        bool in_shadow = false;
        for (int x = nearest; x <= farthest; ++x) {
            const position at = player_position() + part.frame.offset(x, y);
            const bool left_to_neighbour = (y == 0 && part.low > AXIS) || (y == x && part.high < DIAGONAL);
            if (in_view(at) && !left_to_neighbour)
                found.push_back(at);
            if (in_view(at) && cell_at(at).is_floor()) {
                in_shadow = false;
                continue;
            }

            if (!in_shadow)
                scan_cone({part.frame, y + 1, part.high, outer_edge / x}, found);
            in_shadow = true;
            part.high = inner_edge / x;
            if (x == farthest || part.high <= part.low)
                return;
        }
    }
}

sights sights_along(const octant& frame)
{
    sights found;
    scan_cone({frame, 0, HALF_DIAGONAL, AXIS}, found);
    scan_cone({frame.mirrored(), 0, HALF_DIAGONAL, SHORT_OF_AXIS}, found);
    return found;
}

sights sights_between(const octant& first, const octant& second)
{
    sights found;
    scan_cone({first.mirrored(), 1, DIAGONAL, HALF_DIAGONAL}, found);
    scan_cone({second, 1, SHORT_OF_DIAGONAL, HALF_DIAGONAL}, found);
    return found;
}

sights sights_all_around()
{
    sights found;
    for (const octant& frame : {DOWN, LEFT, RIGHT, UP}) {
        scan_cone({frame, 0, SHORT_OF_DIAGONAL, AXIS}, found);
        scan_cone({frame.mirrored(), 0, DIAGONAL, SHORT_OF_AXIS}, found);
    }
    return found;
}

sights sights_towards(direction way)
{
    switch (way) {
    case direction::down:       return sights_along(DOWN);
    case direction::left:       return sights_along(LEFT);
    case direction::right:      return sights_along(RIGHT);
    case direction::up:         return sights_along(UP);
    case direction::down_left:  return sights_between(DOWN, LEFT);
    case direction::down_right: return sights_between(RIGHT, DOWN);
    case direction::up_left:    return sights_between(LEFT, UP);
    case direction::up_right:   return sights_between(UP, RIGHT);
    default:                    return sights_all_around();
    }
}

key_code point_out(position at, std::string_view text)
{
    show_prompt(text);
    put_cursor_on(at);
    return read_key();
}

key_code describe_creature(position at, std::string_view lead_in)
{
    const monster_rec& creature = creature_at(at);
    const std::string_view name = race_of(creature).name;
    const key_code key = point_out(at, format_text("%s %s %s. [(r)ecall]", lead_in, article_for(name), name));
    return key == 'r' || key == 'R' ? recall_creature(creature.race) : key;
}

key_code describe_thing(position at, std::string_view lead_in, std::string_view thing)
{
    return point_out(at, format_text("%s %s ---pause---", lead_in, thing));
}

bool is_vein(const cave_cell& cell)
{
    return cell.terrain == TER_MAGMA || cell.terrain == TER_QUARTZ;
}

std::string_view wall_name(const cave_cell& cell)
{
    if (!is_vein(cell))
        return "a granite wall";
    return cell.terrain == TER_MAGMA ? "some dark rock" : "a quartz vein";
}

/// Describes a square's creature, then its object, then the rock that they are in; or, on the second pass, a
/// vein for its own sake. Returns the player's last answer, or none if there was nothing to say.
std::optional<key_code> look_see(position at, look_pass pass)
{
    const cave_cell& cell = cell_at(at);
    std::string_view lead_in = at == player_position() ? "You are on" : "You see";
    std::optional<key_code> answer;

    if (pass == look_pass::veins) {
        if (cell.is_seen() && is_vein(cell))
            answer = describe_thing(at, lead_in, wall_name(cell));
        return answer;
    }

    if (cell.holds_creature() && creature_at(at).visible) {
        answer = describe_creature(at, lead_in);
        lead_in = "It is on";
    }
    if (!cell.is_seen())
        return answer;

    const object_rec& object = object_at(at);
    const bool is_secret_door = object.tval == TV_SECRET_DOOR;
    if (cell.holds_object() && !is_secret_door && object.tval != TV_HIDDEN_TRAP) {
        answer = describe_thing(at, lead_in, objdes(object));
        lead_in = "It is in";
    }
    if (answer && (cell.is_wall() || is_secret_door))
        answer = describe_thing(at, lead_in, wall_name(cell));
    return answer;
}

/// Any of the nine, for `direction::here` looks all around.
std::optional<direction> ask_look_direction()
{
    for (;;) {
        const key_code key = ask_key("Look which direction?");
        if (key == ESCAPE) {
            command_free = true;
            return std::nullopt;
        }
        if (const auto way = direction_of_key(key))
            return way;
        ring_bell();
    }
}

std::string_view closing_words(direction way, bool saw_something)
{
    if (way == direction::here)
        return saw_something ? "That's all you see." : "You see nothing of interest.";
    return saw_something ? "That's all you see in that direction."
                         : "You see nothing of interest in that direction.";
}

void look_towards(direction way)
{
    const std::optional<key_code> underfoot = look_see(player_position(), look_pass::things);
    if (underfoot == ESCAPE)
        return;

    bool saw_something = underfoot.has_value();
    const sights squares = sights_towards(way);
    for (const look_pass pass : {look_pass::things, look_pass::veins}) {
        if (pass == look_pass::veins && !opt_mark_seams)
            break;
        for (const position at : squares) {
            const std::optional<key_code> answer = look_see(at, pass);
            if (answer == ESCAPE)
                return show_message("--Aborting look--");
            saw_something |= answer.has_value();
        }
    }
    show_message(closing_words(way, saw_something));
}

} // namespace

void look_scan()
{
    if (is_blind())
        show_message("You can't see a damn thing!");
    else if (is_hallucinating())
        show_message("You can't believe what you are seeing! It's like a dream!");
    else if (const std::optional<direction> way = ask_look_direction())
        look_towards(*way);
}

} // namespace zovar
