/*
 * Builds the text by which an object is shown to the player, revealing only what the player knows.
 * A template with marks for article and plural is chosen first, then the plural is settled by the
 * number of objects, and then the article or count replaces its mark. The full form appends
 * details in a fixed order, each of which decides for itself whether it needs the object
 * identified. The brief form stops after the plural and drops the article.
 */
#include "items/naming.h"

#include "base/format.h"
#include "base/text.h"
#include "catalogue/objects.h"
#include "items/flavours.h"

namespace zovar {
namespace {

// Counts only at the very start of a name, where `counted` puts an article or a number in its
// place.
constexpr std::string_view ARTICLE_MARK = "& ";
constexpr std::string_view SOME = "some ";

// Among the flavours of food, the mushrooms come first and then the molds.
constexpr int FIRST_MOLD = 16;
// Inclusive: flavours 16 to 20 are molds, and anything above is food with a plain name and no
// disguise.
constexpr int LAST_MOLD = 20;

std::string_view kind_name(const object_rec& item)
{
    return object_kinds[item.kind].name;
}

/// "& Ring of Speed" once the flavour is known, and until then a pattern filled with the flavour.
std::string flavoured(const object_rec& item, std::string_view noun, std::string_view disguise)
{
    // The noun brings its own plural mark, so "Potion~" becomes "& Potion~ of ..." and the plural
    // lands on the noun, not on the end of the name.
    if (flavour_is_known(item))
        return format_text("& %s of %s", noun, kind_name(item));
    return format_text(disguise, flavour_name(item));
}

std::string food_template(const object_rec& item)
{
    if (flavour_index(item) < FIRST_MOLD)
        return flavoured(item, "Mushroom~", "& %s Mushroom~");
    if (flavour_index(item) <= LAST_MOLD)
        return flavoured(item, "Hairy Mold~", "& Hairy %s Mold~");
    return std::string(kind_name(item));
}

/// The name as far as the player knows it, with the marks for article and plural still in it.
std::string name_template(const object_rec& item)
{
    switch (item.tval) {
    case TV_AMULET:      return flavoured(item, "Amulet", "& %s Amulet");
    case TV_RING:        return flavoured(item, "Ring", "& %s Ring");
    case TV_STAFF:       return flavoured(item, "Staff", "& %s Staff");
    case TV_WAND:        return flavoured(item, "Wand", "& %s Wand");
    case TV_SCROLL_1:
    case TV_SCROLL_2:    return flavoured(item, "Scroll~", "& Scroll~ titled \"%s\"");
    case TV_POTION_1:
    case TV_POTION_2:    return flavoured(item, "Potion~", "& %s Potion~");
    case TV_FOOD:        return food_template(item);
    case TV_MAGIC_BOOK:  return format_text("& Book~ of Magic Spells %s", kind_name(item));
    case TV_PRAYER_BOOK: return format_text("& Holy Book~ of Prayers %s", kind_name(item));
    default:             return std::string(kind_name(item));
    }
}

std::string inflected(std::string name, int count)
{
    // Must come before the general rule, which would turn "Torch~" into "Torchs". A count of 0
    // takes the plural too, as in "no more Torches".
    if (count != 1)
        replace_substring(name, "ch~", "ches");
    replace_substring(name, "~", count != 1 ? "s" : "");
    return name;
}

std::string without_article(std::string name)
{
    for (const std::string_view article : {ARTICLE_MARK, SOME})
        if (name.starts_with(article))
            return name.substr(article.size());
    return name;
}

std::string counted(const std::string& name, int count)
{
    const std::string bare = without_article(name);
    if (count == 0)
        return "no more " + bare;
    // A name without the mark, including one that starts with "some ", is returned whole and shows
    // no count. Zero is dealt with above, so that even these can read "no more ...".
    if (!name.starts_with(ARTICLE_MARK))
        return name;
    // Three of "& Clear Potions" give "3 Clear Potions"; a single one gets its article from the
    // word that follows.
    return count == 1 ? format_text("%s %s", article_for(bare), bare) : format_text("%d %s", count, bare);
}

// Each detail of the full form is empty or begins with a blank.

std::string special_name(const object_rec& item)
{
    if (item.suffix == SFX_NONE || !item.is_identified())
        return {};
    // The table starts with suffix 1, hence the subtraction.
    return format_text(" %s", item_suffixes[item.suffix - 1]);
}

int launcher_multiplier(const object_rec& launcher)
{
    constexpr std::array BY_P1{2, 2, 3, 4, 3, 4};
    // A `p1` of 5 gives x3. Outside 1 to 6 the result is -1, which keeps the lookup inside the
    // table.
    return launcher.p1 >= 1 && launcher.p1 <= std::ssize(BY_P1) ? BY_P1[launcher.p1 - 1] : -1;
}

std::string damage_detail(const object_rec& item)
{
    if (item.tval == TV_LAUNCHER)
        return format_text(" (x%d)", launcher_multiplier(item));
    // Dice and multipliers are shown whether or not the object is identified, unlike the bonuses.
    if (item.is_ammunition() || item.is_melee_weapon() || item.tval == TV_DIGGER)
        return format_text(" (%dd%d)", item.damage.count, item.damage.sides);
    return {};
}

std::string bonus(int value)
{
    return format_text(" (%+d)", value);
}

std::string combat_detail(const object_rec& item)
{
    if (!item.is_identified())
        return {};
    if ((item.known_bits & KN_ALWAYS_BONUS) != 0)
        return format_text(" (%+d,%+d)", item.to_hit, item.to_dam);
    // Without the flag only one number appears, and to-hit goes first: +3 to hit and +5 damage
    // read as "(+3)".
    if (item.to_hit != 0)
        return bonus(item.to_hit);
    return item.to_dam != 0 ? bonus(item.to_dam) : "";
}

std::string armour_detail(const object_rec& item)
{
    // A crown protects by magic alone, but it is armour all the same.
    if (item.ac != 0 || item.tval == TV_HELM)
        return item.is_identified() ? format_text(" [%d,%+d]", item.ac, item.to_ac)
                                    : format_text(" [%d]", item.ac);
    // For things without armour of their own: a Ring of Protection with +4 shows " [+4]" once
    // identified, and nothing before.
    return item.to_ac != 0 && item.is_identified() ? format_text(" [%+d]", item.to_ac) : "";
}

std::string weapon_power(const object_rec& weapon)
{
    if (weapon.has(IF_STR))
        return format_text(" (%+d to STR)", weapon.p1);
    return weapon.has(IF_STEALTH) ? format_text(" (%+d to stealth)", weapon.p1) : "";
}

std::string p1_detail(const object_rec& item)
{
    // The order of these tests matters. Hiding overrides everything, which keeps the code number
    // of a sustaining ring out of its name.
    if ((item.known_bits & KN_HIDE_P1) != 0)
        return {};
    if ((item.known_bits & KN_FORCE_P1) != 0 || item.tval == TV_DIGGER)
        return item.is_identified() ? bonus(item.p1) : "";
    // Stands ahead of the identification test, so the turns left in a light can be read from the
    // start.
    if (item.tval == TV_LIGHT)
        return format_text(" with %d turns of light", item.p1);

    if (!item.is_identified())
        return {};
    // Stands ahead of the test for zero, so an identified wand that has run out still reads "(0
    // charges)".
    if (item.tval == TV_STAFF || item.tval == TV_WAND)
        return format_text(" (%d charges)", item.p1);
    if (item.p1 == 0)
        return {};
    if (item.tval == TV_AMULET || item.tval == TV_RING)
        return bonus(item.p1);
    return item.is_melee_weapon() ? weapon_power(item) : "";
}

/// What the player has noticed of an object, and written on it.
std::string marks(const object_rec& item)
{
    std::string text;
    const auto add_if = [&text](bool applies, std::string_view mark) {
        // The blank goes in only between marks, so two of them come out as " {magik damned}".
        if (applies)
            text.append(text.empty() ? "" : " ").append(mark);
    };
    add_if(flavour_is_tried(item), "tried");
    add_if((item.known_bits & KN_MAGIC_FELT) != 0, "magik");
    add_if((item.known_bits & KN_NO_CHARGES) != 0, "empty");
    add_if((item.known_bits & KN_CURSE_FELT) != 0, "damned");
    add_if(!item.inscription.empty(), item.inscription.view());
    return text.empty() ? text : format_text(" {%s}", text);
}

std::string composed_name(const object_rec& item, name_form form)
{
    // The number settles the plural even for the brief form, which then shows no count.
    const std::string name = inflected(name_template(item), item.number);
    if (form == name_form::brief)
        return without_article(name);
    return counted(name, item.number) + special_name(item) + damage_detail(item) + combat_detail(item) +
           armour_detail(item) + p1_detail(item) + marks(item) + '.';
}

} // namespace

std::string objdes(const object_rec& item, name_form form)
{
    if (item.empty() || !category_exists(item.tval))
        return "Error in objdes()";

    // These categories skip the template, so they get no count, article or marks, only the full
    // stop.
    switch (item.tval) {
    case TV_GOLD:
    case TV_HIDDEN_TRAP:
    case TV_VISIBLE_TRAP:
    case TV_UP_STAIRS:
    case TV_DOWN_STAIRS:    return format_text("%s.", kind_name(item));
    case TV_STORE_ENTRANCE: return format_text("the entrance to the %s.", kind_name(item));
    default:                return composed_name(item, form);
    }
}

} // namespace zovar
