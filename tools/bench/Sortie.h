#pragma once

#include "support/GameHarness.h"

namespace korvath::bench {

/// A mission flown to make as much happen as can: at level 10 and full fire power, sweeping the whole height, with a
/// special every few seconds and no end to the clock. The steps are even, so no particles are ever cut.
class Sortie {
public:
    Sortie(test::GameHarness& game, int mission, std::string_view hero, std::string_view companion);
    Sortie(const Sortie&) = delete;
    Sortie& operator=(const Sortie&) = delete;
    /// Goes back to the map.
    ~Sortie();

    void step();
    bool isOver() const;

private:
    test::GameHarness& game_;
    int steps_ = 0;
};

}  // namespace korvath::bench
