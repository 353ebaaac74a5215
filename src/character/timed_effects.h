#pragma once

// One turn of the effects that a counter keeps going. Whoever brings one about only adds to its counter.
// They come in three groups, because the rest of the upkeep goes on between them.
namespace zovar {

void run_heroic_effects();

/// Blindness, confusion, fear, poison, haste and slowness.
void run_bodily_effects();

/// Hallucination, paralysis, the protections and the keener senses.
void run_other_effects();

} // namespace zovar
