#pragma once

namespace platform {

/// Something that a `Juggler` moves on through time.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;

    /// How often it has left its jugglers. A juggler keeps it only while this stays what it was on adding.
    unsigned departures() const { return departures_; }

protected:
    /// Leaves every juggler that holds it. It may be added again.
    void leaveJugglers() { ++departures_; }

private:
    unsigned departures_ = 0;
};

}  // namespace platform
