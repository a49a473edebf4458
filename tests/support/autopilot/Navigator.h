#pragma once

#include <array>
#include <deque>

#include "platform/system/Engine.h"
#include "support/autopilot/Sight.h"

namespace korvath::test {

/// Finds the best way through the next two seconds of one sight, for a hero that can only rise or sink.
///
/// Time goes in beats, the shortest press that a finger manages. First every height is given a value for every beat:
/// less where a hazard will pass, more where a prize will or from where a shot would land. Then all ways of pressing
/// are flown side by side, keeping only the best of those that reach the same height at the same speed.
class Navigator {
public:
    static constexpr int BEAT_FRAMES = 6;
    static constexpr double BEAT = BEAT_FRAMES * platform::Engine::STEP_SECONDS;

    explicit Navigator(const Sight& sight);

    /// Whether to thrust in the beat that follows those already `decided`.
    bool shouldThrust(const std::deque<bool>& decided) const;

private:
    static constexpr int BEATS = 20;
    static constexpr int ROWS = 78;

    struct Flight {
        double y = 0;
        double speed = 0;
        double value = 0;
        bool startsWithThrust = false;
    };

    void valueContact(const Sight::Thing& thing, double margin, double value);
    void valueAim(const Sight::Thing& target);
    void valueRoomToMove();
    /// Adds to the hero's heights from `top` to `bottom`.
    void add(int beat, double top, double bottom, double value);

    Flight flown(Flight flight, int beat, bool isThrusting) const;
    std::vector<Flight> bestOfEachKind(const std::vector<Flight>& flights) const;

    const Sight::Ship ship_;
    std::array<std::array<double, ROWS>, BEATS> values_{};
};

}  // namespace korvath::test
