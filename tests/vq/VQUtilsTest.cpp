/*
 * Checks small helpers for shuffling, random integers, filters, trimming, pivots and time stamps.
 * The random tests seed the generator and the time test freezes the clock, so results do not vary
 * between runs.
 */
#include <gtest/gtest.h>

#include "platform/display/BlurFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "vq/VQUtils.h"

namespace vq {
namespace {

using platform::BlurFilter;

TEST(VQUtils, EveryOrderOfAShuffleIsEquallyLikely) {
    platform::Random::seed(1);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 24'000; ++i) {
        std::vector elements{1, 2, 3, 4};
        ++counts[VQUtils::shuffleVector(elements)];
    }
    EXPECT_EQ(counts.size(), 24u);
    // Four elements have 24 orders, so 24,000 shuffles should give each about 1000 times; 120 is
    // nearly four standard deviations.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 120);
}

TEST(VQMath, RandomIntegersTakeTheirBoundsInEitherOrderAndLeaveOutTheUpperOne) {
    platform::Random::seed(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(VQMath::randomInt(5, 2));
    EXPECT_EQ(drawn, (std::set{2, 3, 4}));
}

TEST(VQUtils, ReadsFiltersFromText) {
    EXPECT_EQ(*VQUtils::getFilterShadow("2,0.86,0x010101,0.8,0.76,0.5"),
              *BlurFilter::createDropShadow(2, 0.86, 0x010101, 0.8, 0.76, 0.5));
    // Spaces after the commas are accepted, and the third value, 1.9, comes out as 1.
    EXPECT_EQ(*VQUtils::getFilterGlow("0x123b67, 6, 1.9, 1"), *BlurFilter::createGlow(0x123b67, 6, 1, 1));
    // An empty part reads as 0, but one with trailing letters becomes NaN and not the number it
    // starts with.
    EXPECT_EQ(*VQUtils::getFilterBlur("3,,0.5"), BlurFilter(3, 0, 0.5));
    EXPECT_TRUE(std::isnan(VQUtils::getFilterBlur("3px,1,1")->blurX()));
}

TEST(VQUtils, TrimmingTakesOnlySpaces) {
    // Trimming stops at the tab, so the tab stays although it is white space too.
    EXPECT_EQ(VQUtils::stringTrim("  \ta b  "), "\ta b");
    EXPECT_EQ(VQUtils::stringTrim("   "), "");
}

TEST(VQUtils, MovingThePivotToTheCornerLeavesTheObjectInPlace) {
    const auto parent = std::make_shared<platform::Sprite>();
    const auto quad = parent->emplaceChild<platform::Quad>(100, 40);
    quad->alignPivot();
    quad->setScale(2);
    quad->setPosition(300, 200);

    VQUtils::alignPivotTopLeft(*quad);
    // The pivot was the centre, (50, 20), which scale 2 turns into an offset of (100, 40). Taking
    // that from (300, 200) gives the corner at (200, 160).
    EXPECT_EQ(quad->position(), (platform::Point{200, 160}));
    EXPECT_EQ(quad->bounds(), (platform::Rectangle{200, 160, 200, 80}));
}

TEST(VQUtils, TheTimeStampIsCutToHundredths) {
    platform::Clock::freeze();
    platform::Clock::advance(12.3095);
    // 12.3095 is cut to 12.30 and printed without the last zero; rounding would have given 12.31.
    EXPECT_EQ(VQUtils::timeStampStr(), "TIMESTAMP: 12.3");
}

}  // namespace
}  // namespace vq
