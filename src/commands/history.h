#pragma once

namespace zovar {

/// Shows the last message; with a count, so many; and asked for twice in a row, all that are kept.
void show_message_history();

} // namespace zovar
