#pragma once

#include "catalogue/object_rows/row.h"

// Kinds that are another kind over again, and so are sure to stack with it.
namespace zovar {

// clang-format off
/// Listed again to be commoner, or to be found over more depths.
inline constexpr auto DUNGEON_REPEATS = std::to_array<object_repeat>({
    {.id = RATION_OF_FOOD_2,                .of = RATION_OF_FOOD,                .level = 5},
    {.id = RATION_OF_FOOD_3,                .of = RATION_OF_FOOD,                .level = 10},
    {.id = ELVISH_WAYBREAD_2,               .of = ELVISH_WAYBREAD,               .level = 12},
    {.id = ELVISH_WAYBREAD_3,               .of = ELVISH_WAYBREAD,               .level = 20},
    {.id = ARROW_2,                         .of = ARROW,                         .level = 15},
    {.id = BOLT_2,                          .of = BOLT,                          .level = 25},
    {.id = SCROLL_OF_IDENTIFY_2,            .of = SCROLL_OF_IDENTIFY,            .level = 5},
    {.id = SCROLL_OF_IDENTIFY_3,            .of = SCROLL_OF_IDENTIFY,            .level = 10},
    {.id = SCROLL_OF_IDENTIFY_4,            .of = SCROLL_OF_IDENTIFY,            .level = 30},
    {.id = SCROLL_OF_LIGHT_2,               .of = SCROLL_OF_LIGHT,               .level = 3},
    {.id = SCROLL_OF_LIGHT_3,               .of = SCROLL_OF_LIGHT,               .level = 7},
    {.id = SCROLL_OF_TRAP_DETECTION_2,      .of = SCROLL_OF_TRAP_DETECTION,      .level = 8},
    {.id = SCROLL_OF_TRAP_DETECTION_3,      .of = SCROLL_OF_TRAP_DETECTION,      .level = 12},
    {.id = SCROLL_OF_DOOR_STAIR_LOCATION_2, .of = SCROLL_OF_DOOR_STAIR_LOCATION, .level = 10},
    {.id = SCROLL_OF_DOOR_STAIR_LOCATION_3, .of = SCROLL_OF_DOOR_STAIR_LOCATION, .level = 15},
    {.id = POTION_OF_CURE_LIGHT_WOUNDS_2,   .of = POTION_OF_CURE_LIGHT_WOUNDS,   .level = 1},
    {.id = POTION_OF_CURE_LIGHT_WOUNDS_3,   .of = POTION_OF_CURE_LIGHT_WOUNDS,   .level = 2},
    {.id = STAFF_OF_SUMMONING_2,            .of = STAFF_OF_SUMMONING,            .level = 50},
    {.id = STAFF_OF_DARKNESS_2,             .of = STAFF_OF_DARKNESS,             .level = 5},
});

/// What the stores order by the bundle.
inline constexpr auto STORE_REPEATS = std::to_array<object_repeat>({
    {.id = STORE_RATION_OF_FOOD,               .of = RATION_OF_FOOD,               .number = 5},
    {.id = STORE_SCROLL_OF_IDENTIFY,           .of = SCROLL_OF_IDENTIFY,           .number = 2},
    {.id = STORE_SCROLL_OF_LIGHT,              .of = SCROLL_OF_LIGHT,              .number = 3},
    {.id = STORE_SCROLL_OF_PHASE_DOOR,         .of = SCROLL_OF_PHASE_DOOR,         .number = 2},
    {.id = STORE_SCROLL_OF_MAGIC_MAPPING,      .of = SCROLL_OF_MAGIC_MAPPING,      .number = 2},
    {.id = STORE_SCROLL_OF_TREASURE_DETECTION, .of = SCROLL_OF_TREASURE_DETECTION, .number = 2},
    {.id = STORE_SCROLL_OF_OBJECT_DETECTION,   .of = SCROLL_OF_OBJECT_DETECTION,   .number = 2},
    {.id = STORE_SCROLL_OF_DETECT_INVISIBLE,   .of = SCROLL_OF_DETECT_INVISIBLE,   .number = 2},
    {.id = STORE_SCROLL_OF_BLESSING,           .of = SCROLL_OF_BLESSING,           .number = 2},
    {.id = STORE_SCROLL_OF_WORD_OF_RECALL,     .of = SCROLL_OF_WORD_OF_RECALL,     .number = 3},
    {.id = STORE_POTION_OF_CURE_LIGHT_WOUNDS,  .of = POTION_OF_CURE_LIGHT_WOUNDS,  .number = 2},
    {.id = STORE_POTION_OF_HEROISM,            .of = POTION_OF_HEROISM,            .number = 2},
    {.id = STORE_POTION_OF_BOLDNESS,           .of = POTION_OF_BOLDNESS,           .number = 2},
    {.id = STORE_POTION_OF_SLOW_POISON,        .of = POTION_OF_SLOW_POISON,        .number = 2},
    {.id = STORE_FLASK_OF_OIL,                 .of = FLASK_OF_OIL,                 .level = 1, .number = 5},
});
// clang-format on

} // namespace zovar
