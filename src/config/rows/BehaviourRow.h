#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace korvath {

enum class TriggerType {
    None,
    X,     ///< the monster's x is below the parameter
    Time,  ///< the parameter's seconds have passed in this state
    Hp,    ///< the monster's share of its hit points is at or below the parameter
};

/// One leg of a monster's flight. A trigger whose parameter is 0 never fires.
struct FlyRecord {
    std::string_view anim = "fly";
    double animFade = 0.3;         ///< s
    std::optional<double> speedX;  ///< px/s; with both given, they replace the velocity
    std::optional<double> speedY;
    std::optional<double> angle;  ///< degrees; turns the velocity: 0 is left, 90 up
    double angular = 0;           ///< degrees a second, clockwise
    double acceleration = 1;      ///< factor on the velocity while the state lasts
    bool toHero = false;          ///< turns the velocity at the hero on entry
    bool follow = false;          ///< steers toward the hero's height
    double followYSpeed = 200;    ///< px/s at most
    double followYAccel = 30;     ///< px/s each frame
    bool shooting = false;
    bool special = true;                   ///< the monster's ability runs
    TriggerType trig = TriggerType::None;  ///< leads to the next record
    double trigParam = 0;
    TriggerType trigPrev = TriggerType::None;  ///< leads back to the state before
    double trigPrevParam = 0;
};

/// A behaviour chain: the legs that a monster flies, in order, once it has woken.
struct BehaviourRow {
    std::string_view id = "default";
    std::vector<FlyRecord> states = std::vector<FlyRecord>(1);
};

}  // namespace korvath
