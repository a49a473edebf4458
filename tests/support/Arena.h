#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/Vars.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "game/companions/Companion.h"
#include "game/heroes/Hero.h"
#include "platform/system/Engine.h"
#include "progression/Player.h"
#include "support/PlainArt.h"
#include "support/TemporaryDataHome.h"

namespace korvath::test {

/// Who flies which mission. The hero starts at full fire power and the companion with all of its charges.
struct Cast {
    std::string hero = "humron";
    int heroLevel = 1;
    std::string companion = "sutura";
    int companionLevel = 1;
    int mission = 1;
};

/// A real level in plain art, without windows, on a frozen clock and a fixed seed.
class Arena : public testing::Test {
protected:
    static constexpr double FRAME = platform::Engine::STEP_SECONDS;

    Arena();
    ~Arena() override;

    /// Starts the mission from the layouts defined in `art`, replacing any that runs.
    void start(const Cast& cast = {});
    /// Starts it empty and endless, with nothing dropping and the hero at rest on the floor.
    void startEmpty(const Cast& cast = {});

    static GamePlay& level() { return *Vars::game; }
    static Hero& hero() { return *level().hero; }
    static Companion& companion() { return *level().companion; }
    static Player& player() { return *Vars::player; }

    void step();
    void run(double seconds);
    /// Tells whether `isDone` came true in time.
    bool runUntil(const std::function<bool()>& isDone, double limitSeconds = 10);
    void pressSuperKey();

    /// A monster of the table, as a layout would place it.
    static std::shared_ptr<Monster> spawn(std::string_view id, platform::Point position);
    /// An awake monster at scale 1 that holds still and neither shoots nor bites, its hit box centred on `point`.
    static std::shared_ptr<Monster> dummy(platform::Point point, double hp = 1000, std::string_view id = "shago_01");
    /// A square obstacle that holds still; its name gives its kind.
    std::shared_ptr<Obstacle> obstacle(platform::Point point, const std::string& name = "obstacle_rock") const;
    /// A bullet of the default row, at rest.
    static std::shared_ptr<Bullet> bullet(platform::Point point, bool isItMyBullet);

    template <class Kind>
    static auto countOn(const platform::Sprite& plane) {
        return std::ranges::count_if(plane.children(), [](auto& child) { return dynamic_cast<Kind*>(child.get()); });
    }

    TemporaryDataHome dataHome;
    platform::Engine engine;
    const std::shared_ptr<PlainArt> art = std::make_shared<PlainArt>();

private:
    static void endLevel();
};

}  // namespace korvath::test
