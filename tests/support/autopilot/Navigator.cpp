/*
 * Decides on thrust by flying possible courses over a table of values by beat and height. The
 * constructor fills the table from hazards, prizes, targets and the distance from the middle, then
 * discounts later beats. shouldThrust flies the decisions already made, branches on each beat
 * after them and returns the first choice of the flight with the highest sum. Heights are the
 * hero's own y, which grows downwards.
 */
#include "support/autopilot/Navigator.h"

#include <algorithm>
#include <cmath>

#include "game/heroes/Hero.h"

namespace korvath::test {

using platform::Rectangle;

namespace {

constexpr double ROW_HEIGHT = 8;  ///< px
constexpr int SPEED_CLASSES = 5;

/// A beat counts this much of the one before, since courses are less and less sure.
constexpr double TRUST = 0.92;
constexpr double CLEARANCE = 10;       ///< px kept from any hazard
constexpr double WIDE_CLEARANCE = 40;  ///< px kept where there is room

// The share of a thing's weight that one beat is worth.
constexpr double NEAR_MISS = 0.08;
constexpr double PICKING_UP = 0.2;
constexpr double AIMING = 0.03;
constexpr double EDGE_COST = 0.01;  ///< s for a beat at the floor or the roof

int rowOf(double y) {
    return static_cast<int>(std::floor(y / ROW_HEIGHT));
}

/// From the glance to the end of the beat.
double secondsUntil(int beat) {
    return (beat + 1) * Navigator::BEAT;
}

}  // namespace

Navigator::Navigator(const Sight& sight) : ship_(sight.ship) {
    for (const auto& hazard : sight.hazards) {
        // The two margins add up: a hazard of weight 4 costs 4.32 a beat within 10 px, and 0.32
        // from there to 40 px.
        valueContact(hazard, CLEARANCE, -hazard.weight);
        valueContact(hazard, WIDE_CLEARANCE, -hazard.weight * NEAR_MISS);
    }
    for (const auto& prize : sight.prizes) valueContact(prize, -CLEARANCE, prize.weight * PICKING_UP);
    for (const auto& target : sight.targets) valueAim(target);
    valueRoomToMove();

    // Runs last, so that all values are discounted alike: by 1, 0.92, 0.8464 and so on.
    for (double trust = 1; auto& beat : values_) {
        for (double& value : beat) value *= trust;
        trust *= TRUST;
    }
}

void Navigator::valueContact(const Sight::Thing& thing, double margin, double value) {
    for (int beat = 0; beat < BEATS; ++beat) {
        const double time = secondsUntil(beat);
        // Covers a whole beat of movement; at single moments, a thing at 1000 px/s would skip 100
        // px between beats.
        const Rectangle swept = thing.after(time - BEAT / 2).united(thing.after(time + BEAT / 2));
        const Rectangle area = swept.inflated(margin, margin);
        if (area.right() < ship_.box.left() || area.left() > ship_.box.right()) continue;
        // The ship's box is as if y were 0, so an area from 200 to 240 and a box from -20 to 30
        // touch for y from 170 to 260.
        add(beat, area.top() - ship_.box.bottom(), area.bottom() - ship_.box.top(), value);
    }
}

void Navigator::valueAim(const Sight::Thing& target) {
    constexpr double NEARLY = 90;  // px; being this close to the line of fire draws the hero into it
    // An approaching target shortens the flight: 1200 against -200 closes at 1400, so 700 px take
    // 0.5 s.
    const double closingSpeed = ship_.shotVelocity.x - std::min(target.velocity.x, 0.0);
    for (int beat = 0; beat < BEATS; ++beat) {
        const double distance = target.after(secondsUntil(beat)).center().x - ship_.muzzle.x;
        if (distance < 0) continue;
        const double flightTime = distance / closingSpeed;
        const Rectangle box = target.after(secondsUntil(beat) + flightTime);
        const double shotHeight = ship_.muzzle.y + ship_.shotVelocity.y * flightTime;
        // The bands overlap and add up: three shares in the middle half of the target, two towards
        // its rim, one within 90 px outside.
        for (const double slack : {-box.height / 4, 0.0, NEARLY}) {
            add(beat, box.top() - slack - shotHeight, box.bottom() + slack - shotHeight, target.weight * AIMING);
        }
    }
}

void Navigator::valueRoomToMove() {
    for (auto& beat : values_) {
        for (int row = 0; row < ROWS; ++row) {
            const double offCenter = 2.0 * row / (ROWS - 1) - 1;
            beat[row] -= EDGE_COST * offCenter * offCenter;
        }
    }
}

void Navigator::add(int beat, double top, double bottom, double value) {
    for (int row = std::max(rowOf(top), 0); row <= std::min(rowOf(bottom), ROWS - 1); ++row) {
        values_[beat][row] += value;
    }
}

bool Navigator::shouldThrust(const std::deque<bool>& decided) const {
    Flight start{.y = ship_.y, .speed = ship_.speed};
    int beat = 0;
    // These presses are still to come, whatever is decided now. There must be fewer than BEATS of
    // them, as flown looks up the table by beat.
    for (const bool isThrusting : decided) start = flown(start, beat++, isThrusting);

    std::vector flights{flown(start, beat, false), flown(start, beat, true)};
    flights.back().startsWithThrust = true;
    std::vector<Flight> branches;
    while (++beat < BEATS) {
        branches.clear();
        for (const Flight& flight : flights) {
            for (const bool isThrusting : {false, true}) branches.push_back(flown(flight, beat, isThrusting));
        }
        flights = bestOfEachKind(branches);
    }
    return std::ranges::max(flights, {}, &Flight::value).startsWithThrust;
}

Navigator::Flight Navigator::flown(Flight flight, int beat, bool isThrusting) const {
    // With an acceleration of 10, six frames change the speed by 60 px/s; from rest, the mean of
    // 30 moves the hero 3 px in 0.1 s.
    const double gain = BEAT_FRAMES * (isThrusting ? -ship_.acceleration : ship_.acceleration);
    const double endSpeed = std::clamp(flight.speed + gain, -ship_.maxSpeed, ship_.maxSpeed);
    const double y = flight.y + (flight.speed + endSpeed) / 2 * BEAT;
    flight.y = std::clamp(y, Hero::MIN_Y, Hero::MAX_Y);
    // Only a clamped height differs from y, so the hero loses its speed at the floor or the roof.
    flight.speed = flight.y == y ? endSpeed : 0;
    // Needs Hero::MIN_Y and MAX_Y to lie within the 78 rows of 8 px, from 0 to below 624.
    flight.value += values_[beat][rowOf(flight.y)];
    return flight;
}

std::vector<Navigator::Flight> Navigator::bestOfEachKind(const std::vector<Flight>& flights) const {
    // Two rows share a slot, so at most 39 * 5 = 195 flights survive a beat; without this their
    // number would double each time.
    std::array<const Flight*, ROWS / 2 * SPEED_CLASSES> best{};
    for (const Flight& flight : flights) {
        // Rising at full speed gives class 0, rest 2, and sinking at full speed 4.
        const int speedClass = static_cast<int>((flight.speed / ship_.maxSpeed + 1) / 2 * (SPEED_CLASSES - 1) + 0.5);
        const Flight*& rival = best[rowOf(flight.y) / 2 * SPEED_CLASSES + speedClass];
        if (!rival || flight.value > rival->value) rival = &flight;
    }
    std::vector<Flight> kept;
    kept.reserve(best.size());
    for (const Flight* flight : best) {
        if (flight) kept.push_back(*flight);
    }
    return kept;
}

}  // namespace korvath::test
