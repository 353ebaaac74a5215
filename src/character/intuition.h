#pragma once

namespace zovar {

/// Now and then, and more often with experience, the character senses that something carried is magical.
void sense_magical_items();

} // namespace zovar
