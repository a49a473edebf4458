/*
 * Plays one mission in beats of game time and records how it went. rehearse prepares the profile
 * and the mission, then hands over to play, which notes crew and layout before the first beat and
 * steps the level until it ends. describe formats the record to fit under heading.
 */
#include "support/autopilot/Attempt.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "progression/Player.h"
#include "support/GameHarness.h"
#include "support/autopilot/Navigator.h"

namespace korvath::test {

namespace {

/// Kills earn time, so a fight that cannot be won might never be lost either.
constexpr double LONGEST_MISSION = 600;  ///< s
constexpr double LEAST_DAMAGE = 0.05;    ///< s

void dismissTip(GameHarness& game) {
    if (!Vars::player->showTutorial) return;
    const auto button = game.find("ui_tip_btn_ok");
    // A button that is not fully opaque is left for a later beat.
    if (button && button->alpha() == 1) game.tap(*button);
}

}  // namespace

Attempt Attempt::play(GameHarness& game, Hands hands) {
    const GamePlay& level = *Vars::game;
    Attempt attempt;
    attempt.mission = level.levelId;
    attempt.crew = Crew::selected();
    attempt.monsters = level.monsters.list().length();

    std::optional<Autopilot> pilot;
    if (hands) pilot.emplace(game, *hands);
    // The cap counts beats, not world time: at a tenth of a second each, 600 s is 6000 beats.
    for (int beat = 0; !level.isGameEnded && beat * Navigator::BEAT < LONGEST_MISSION; ++beat) {
        dismissTip(game);
        const double clock = level.levelTime;
        pilot ? pilot->flyOneBeat() : game.step(Navigator::BEAT_FRAMES);
        attempt.seconds += Navigator::BEAT * level.timeMultiplier;
        // A fall of levelTime by over 0.05 s more than the beat's length counts as a hit; at 0.1 s
        // a beat, that is over 0.15 s.
        if (clock - level.levelTime > Navigator::BEAT + LEAST_DAMAGE) attempt.hitTimes.push_back(attempt.seconds);
    }
    attempt.timeLeft = std::max(level.endTime, 0.0);
    attempt.progress = level.getProgress();
    return attempt;
}

Attempt Attempt::rehearse(GameHarness& game, int mission, const Crew& crew, Hands hands) {
    crew.board();
    Vars::player->showTutorial = false;
    game.startMission(mission);
    return play(game, hands);
}

std::string Attempt::heading() {
    return "mission  hero        companion     length  monsters  hits  outcome         ";
}

std::string Attempt::describe() const {
    const auto outcome =
        isWon() ? fmt::format("{:.0f} s left", timeLeft) : fmt::format("lost at {:.0f} %", progress * 100);
    // Widths and gaps match heading(), so change both together.
    return fmt::format("{:7}  {:7} {:2}  {:9} {:2}  {:4.0f} s  {:8}  {:4}  {:>14}  ", mission, crew.hero,
                       crew.heroLevel, crew.companion, crew.companionLevel, seconds, monsters, hitTimes.size(),
                       outcome);
}

}  // namespace korvath::test
