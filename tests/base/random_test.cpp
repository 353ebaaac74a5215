/*
 * Fixes the generator's exact sequence, its seeding, and both the results and the number of draws
 * of the rolls built on it.
 */
#include "base/random.h"
#include "support/fixture.h"

namespace zovar {
namespace {

TEST(Random, IsTheMinimalStandardGenerator)
{
    rng_state = 1;
    EXPECT_EQ(rng_step(), 16807);
    EXPECT_EQ(rng_step(), 282475249);
    EXPECT_EQ(rng_step(), 1622650073);

    // The largest state is -1 modulo the modulus, so one step gives the modulus less 16807.
    rng_state = RNG_MODULUS - 1;
    EXPECT_EQ(rng_step(), 2147466840);
}

TEST(Random, EverySeedGivesALiveState)
{
    // A state of 0 would stay 0 under multiplication. The seed is reduced modulo `RNG_MODULUS - 1`
    // and 1 is added: UINT32_MAX leaves 3, hence state 4.
    const struct {
        std::uint32_t seed;
        std::int32_t state;
    } cases[] = {{0, 1}, {RNG_MODULUS - 1, 1}, {RNG_MODULUS - 2, RNG_MODULUS - 1}, {UINT32_MAX, 4}};
    for (const auto& [seed, state] : cases) {
        set_rng_seed(seed);
        EXPECT_EQ(rng_state, state) << seed;
    }
}

TEST(Random, AFixedSeedRunMovesTheGameOnByOne)
{
    rng_state = 500;
    {
        const fixed_seed_run fixed(0);
        EXPECT_EQ(rng_step(), 16807);
    }
    // The outer state comes back as 500 + 1, untouched by the draws made inside the block.
    EXPECT_EQ(rng_state, 501);
}

TEST(Random, TheNormalDeviateFollowsItsTable)
{
    const struct {
        int first_draw;
        bool even_sign_draw;
        int result;
    } cases[] = {
        {31304, false, 16}, {31304, true, 4}, {100, true, 10}, {31305, false, 16}, {32766, true, -2}};
    for (const auto& test : cases) {
        given_luck([&] { return rand_1_to(32767) == test.first_draw && one_in(2) == test.even_sign_draw; });
        EXPECT_EQ(gauss_roll(10, 3), test.result) << test.first_draw;
    }
}

TEST(Random, TheFarTailDrawsOnceMore)
{
    // The offset of 15 is five times the spread of 3. The three draws are the table roll, the
    // extra roll and the sign.
    given_luck([] { return rand_1_to(32767) == 32767 && rand_1_to(3) == 3 && !one_in(2); });
    EXPECT_EQ(draws_made_by([] { EXPECT_EQ(gauss_roll(0, 3), 15); }), 3);
}

TEST(Random, EveryDieIsADraw)
{
    EXPECT_EQ(draws_made_by([] { EXPECT_EQ(dice_total({0, 6}), 0); }), 0);
    // One-sided dice have a certain total but must still draw, or later rolls from the same seed
    // would shift.
    EXPECT_EQ(draws_made_by([] { EXPECT_EQ(dice_total({3, 1}), 3); }), 3);
}

} // namespace
} // namespace zovar
