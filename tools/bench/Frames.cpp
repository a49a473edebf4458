// The cost of a frame in the busiest fights, in units of one full-screen blended quad.

#include "bench/Measure.h"
#include "bench/Sortie.h"
#include "config/Config.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"

namespace korvath::bench {

using namespace platform;

namespace {

struct Fight {
    int mission;
    std::string_view hero;
    std::string_view companion;
    int startSecond;  ///< what comes before is stepped but not drawn
};
/// Of all missions and bosses, these stretches blend the most pixels and take the most quads and draw calls.
constexpr Fight FIGHTS[] = {
    {18, "humron", "blastor", 12},
    {34, "phagien", "gamma9", 74},
    {39, "syrinx", "cid", 58},
    {40, "humron", "nero", 79},
};
constexpr int WIDTH = Config::STAGE_WIDTH;
constexpr int HEIGHT = Config::STAGE_HEIGHT;
constexpr int STEPS_PER_SECOND = 60;
constexpr int FRAMES_PER_FIGHT = 8 * STEPS_PER_SECOND;

/// The unit is timed between the frames, so that a machine whose speed varies changes both alike.
constexpr int FRAMES_PER_UNIT_SAMPLE = 12;

/// Draws a pile of full-screen quads in place of the game.
double secondsPerQuad(Engine& engine, Window& window, const TexturePtr& texture) {
    constexpr int LAYERS = 10;
    const auto pile = engine.overlay().emplaceChild<Sprite>();
    for (int layer = 0; layer < LAYERS; ++layer) pile->emplaceChild<Image>(texture);
    engine.stage().setVisible(false);
    const double seconds = secondsFor([&] {
        engine.draw();
        window.finishDrawing();
    });
    engine.stage().setVisible(true);
    pile->dispose();
    return seconds / LAYERS;
}

double realtimeFactor(test::GameHarness& game) {
    constexpr int MOST_STEPS = 90 * STEPS_PER_SECOND;
    double seconds = 0;
    int allSteps = 0;
    for (const Fight& fight : FIGHTS) {
        Sortie sortie(game, fight.mission, fight.hero, fight.companion);
        seconds += secondsFor([&] {
            for (int steps = 0; steps < MOST_STEPS && !sortie.isOver(); ++steps, ++allSteps) sortie.step();
        });
    }
    return allSteps * Engine::STEP_SECONDS / seconds;
}

}  // namespace

void measureFrames() {
    Window window({.width = WIDTH, .height = HEIGHT, .offscreen = true});
    test::GameHarness game;
    game.engine().draw();  // as the loading screen would: the textures go to the GPU
    report("texture_mib", static_cast<double>(Texture::totalBytes()) / (1 << 20));

    constexpr std::uint32_t TRANSLUCENT = 0x80C06030;
    const auto veil = Texture::fromBitmap(Bitmap(WIDTH, HEIGHT, TRANSLUCENT));
    std::vector<double> quads;
    std::vector<double> frames;
    std::vector<double> drawCalls;
    for (const Fight& fight : FIGHTS) {
        Sortie sortie(game, fight.mission, fight.hero, fight.companion);
        for (int step = 0; step < fight.startSecond * STEPS_PER_SECOND && !sortie.isOver(); ++step) sortie.step();
        for (int frame = 0; frame < FRAMES_PER_FIGHT; ++frame) {
            if (sortie.isOver()) throw std::runtime_error(fmt::format("Mission {} ends too early", fight.mission));
            if (frame % FRAMES_PER_UNIT_SAMPLE == 0) quads.push_back(secondsPerQuad(game.engine(), window, veil));
            frames.push_back(secondsFor([&] {
                sortie.step();
                game.engine().draw();
                window.finishDrawing();
            }));
            drawCalls.push_back(game.engine().drawCalls());
        }
    }
    const double quad = percentile(quads, 50);
    report("quad_ms", quad * 1000);
    report("frame_p50_quads", percentile(frames, 50) / quad);
    report("frame_p99_quads", percentile(frames, 99) / quad);
    report("draw_calls_p99", percentile(drawCalls, 99));
    report("realtime_factor", realtimeFactor(game));
}

}  // namespace korvath::bench
