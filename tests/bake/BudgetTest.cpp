/*
 * Starts the game and checks that the textures loaded by then total at most 160 MiB.
 */
#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "support/GameHarness.h"

namespace {

TEST(Content, AllTexturesOfTheDesktopBuildFitTheBudget) {
    constexpr double MEBIBYTE = 1 << 20;
    const korvath::test::GameHarness game;
    EXPECT_LE(platform::Texture::totalBytes() / MEBIBYTE, 160);
}

}  // namespace
