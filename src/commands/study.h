#pragma once

namespace zovar {

/// Browses a book.
void list_book_spells();

void learn_new_spells();

} // namespace zovar
