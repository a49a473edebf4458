/*
 * Plays the game by drawing weighted random antics until the game clock reaches the wanted time,
 * then goes back to the menu and compares the profile across a restart. Antics act through
 * `touch`, `wait` and direct calls on the harness; `touch` and `wait` run the inspector's checks
 * after what they do, so a broken rule surfaces close to its cause as an exception. `wait` also
 * delivers network answers between frames. The dice are shared with the network and the
 * circumstances, so adding or moving a single draw changes the rest of a seed's run.
 */
#include "monkey/Monkey.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "monkey/Internet.h"
#include "platform/display/Button.h"
#include "platform/system/Clock.h"
#include "platform/system/Engine.h"
#include "progression/Saver.h"
#include "ui/UIController.h"

namespace korvath::test {

using namespace platform;

namespace {

// Taps and drags use finger 0, so these numbers let a second and a resting finger be down at the
// same time as it.
constexpr int SECOND_FINGER = 1;
constexpr int RESTING_FINGER = 2;

// An entry listed twice is drawn twice as often: SPACE has two chances in eight.
constexpr int KEYS[]{KeyboardEvent::UP,
                     KeyboardEvent::SPACE,
                     KeyboardEvent::SPACE,
                     KeyboardEvent::DOWN,
                     KeyboardEvent::ESCAPE,
                     KeyboardEvent::ENTER,
                     'W',
                     '1'};

// A level with a window open over it counts as menus, which also decides the column of weights in
// `performAnyAntic`.
bool isInFlight() {
    return Vars::game && UIController::stack.empty();
}

/// Left to chance, the monkey would rarely get as far as a mission.
bool leadsOn(const std::shared_ptr<Button>& button) {
    constexpr std::string_view PREFIXES[]{"ui_mm_btn_play",  "ui_sm_chs_btn_ch", "ui_sm_slm_btn_m",
                                          "ui_sm_btn_start", "ui_lc_btn_next",   "ui_op_btn_continue"};
    return std::ranges::any_of(PREFIXES, [&](auto prefix) { return button->name().starts_with(prefix); });
}

}  // namespace

// clang-format off
const Monkey::Antic Monkey::ANTICS[]{
    {&Monkey::tapButton,     400, 30},
    {&Monkey::doubleTap,      80, 10},
    {&Monkey::tapTwoButtons,  80, 10},
    {&Monkey::holdOrRelease,  80, 20},
    {&Monkey::tapAnywhere,    40, 40},
    {&Monkey::drag,           30, 40},
    {&Monkey::hitKey,         20, 150},
    {&Monkey::fly,             0, 500},
    {&Monkey::findTime,        0, 30},
    {&Monkey::loseFocus,      10, 10},
    {&Monkey::resize,          5, 5},
    {&Monkey::stumble,        20, 20},
    {&Monkey::unplugStorage,  10, 0},
    {&Monkey::stallStorage,   20, 0},
    {&Monkey::changeNetwork,  10, 5},
    {&Monkey::look,            2, 2},
    {&Monkey::rest,           40, 20},
    {&Monkey::leave,           8, 2},
};
// clang-format on

Monkey::Monkey(std::uint64_t seed, Coverage& coverage, Listener listener)
    : dice_(seed),
      coverage_(coverage),
      listener_(std::move(listener)),
      internet_(std::make_shared<Internet>(dice_)),
      circumstances_(Circumstances::of(seed, dice_, internet_)),
      frameSeconds_(Engine::STEP_SECONDS) {}

void Monkey::play(double seconds) {
    try {
        launch();
        while (Clock::seconds() < seconds) performAnyAntic();
        leave();
    } catch (...) {
        // Telling needs the game's console, so it is skipped if the game could not be made. It
        // passes on the last log lines before the exception leaves.
        if (game_) tell("stops");
        throw;
    }
    checkRestart();
}

/// An impatient player does not wait for the loading screen.
void Monkey::launch() {
    game_.emplace(circumstances_.device);
    // `answerChance_` starts at 0, so without this no question would be answered while the game
    // loads.
    changeNetwork();
    while (!game_->entry().isReady()) {
        (this->*dice_.oneOf({&Monkey::tapAnywhere, &Monkey::hitKey, &Monkey::resize, &Monkey::loseFocus}))();
    }
    // The inspector comes only after loading, which is why the helpers used above test for it.
    // `rest` and `leave` do not, and so have no place in that loop.
    inspector_.emplace(*game_, coverage_);
}

void Monkey::performAnyAntic() {
    const auto weight = isInFlight() ? &Antic::inFlight : &Antic::inMenus;
    int total = 0;
    for (const Antic& antic : ANTICS) total += antic.*weight;
    const Antic* antic = ANTICS;
    // Walks down the table, taking off weights until the ticket fits. In menus, ticket 450 exceeds
    // the 400 of `tapButton`, and the remaining 50 fits the 80 of `doubleTap`. Tickets start at 1,
    // so an antic of weight 0 is passed over; `findTime` relies on this, as it needs a level.
    for (int ticket = dice_.roll(1, total); ticket > antic->*weight; ++antic) ticket -= antic->*weight;

    (this->*antic->perform)();
    // Mostly less than a window takes to slide.
    wait(dice_.oneOf({0, 0, 1, 3, 6, 10, 15, 30}));
}

void Monkey::calmDown() {
    // With a finger held, `holdOrRelease` can only lift it, so this does not put one down.
    if (held_) holdOrRelease();
    for (const int key : KEYS) game_->key(key, false);
}

void Monkey::checkRestart() {
    const auto saveAndRead = [this] {
        game_->entry().save();
        return Vars::saver->data;
    };
    // This is a copy, so it outlives the first game, which is destroyed below.
    const auto left = saveAndRead();
    // The inspector refers to the game that `emplace` is about to destroy, so it has to go first.
    // The new game gets the same device and thus finds the save.
    inspector_.reset();
    game_.emplace(circumstances_.device).boot();
    if (saveAndRead() != left) throw std::runtime_error("The profile is not the same after a restart");
}

void Monkey::tapButton() {
    const Point at = aim();
    // With 0 frames the finger goes down and up with no frame between.
    tapAt(at, dice_.roll(0, 4));
}

void Monkey::doubleTap() {
    // Aims once, so the second tap lands on the same spot even if the first has moved or closed
    // the button.
    const Point at = aim();
    tapAt(at, 0);
    wait(dice_.oneOf({0, 0, 1, 5}));
    tapAt(at, 0);
}

void Monkey::tapTwoButtons() {
    const Point first = aim();
    const Point second = aim();
    touch(TouchPhase::Began, first);
    touch(TouchPhase::Began, second, SECOND_FINGER);
    wait(dice_.roll(0, 2));
    touch(TouchPhase::Ended, first);
    wait(dice_.oneOf({0, 0, 4, 20}));
    touch(TouchPhase::Ended, second, SECOND_FINGER);
}

/// The finger stays down through the antics that follow, while the screen under it changes.
void Monkey::holdOrRelease() {
    // The finger lifts where it went down, whatever is there by now, and `held_` is empty before
    // the touch is handled.
    if (held_) return touch(TouchPhase::Ended, *std::exchange(held_, std::nullopt), RESTING_FINGER);
    held_ = aim();
    touch(TouchPhase::Began, *held_, RESTING_FINGER);
}

void Monkey::tapAnywhere() {
    tapAt(anyPoint(), 1);
}

void Monkey::drag() {
    Point at = aim();
    touch(TouchPhase::Hover, at);
    touch(TouchPhase::Began, at);
    for (int moves = dice_.roll(1, 4); moves > 0; --moves) {
        at = dice_.chance(0.5) ? anyPoint() : aim();
        touch(TouchPhase::Moved, at);
        wait(2);
    }
    touch(TouchPhase::Ended, at);
}

void Monkey::hitKey() {
    const int key = dice_.oneOf(KEYS);
    // Presses and releases are drawn independently, so a key can be pressed twice running,
    // released without a press, or stay down until `calmDown`.
    const bool isDown = dice_.chance(0.5);
    tell(fmt::format("{} key {}", isDown ? "presses" : "releases", key));
    game_->key(key, isDown);
    wait(1);
}

void Monkey::fly() {
    tell("flies");
    for (int strokes = dice_.roll(1, 8); strokes > 0 && isInFlight(); --strokes) {
        // Even strokes press and odd ones release, so a full count ends on a release: three
        // strokes are release, press, release.
        game_->key(KeyboardEvent::UP, strokes % 2 == 0);
        wait(dice_.roll(2, 30));
    }
}

/// The one cheat: without it a monkey would never see the end of a late mission.
void Monkey::findTime() {
    tell("finds some time");
    if (!Vars::game->isGameEnded) Vars::game->levelTime += 30;
}

void Monkey::loseFocus() {
    tell("leaves for another program");
    game_->engine().setActive(false);
    wait(dice_.oneOf({0, 1, 60}));
    if (dice_.chance(0.3)) tapButton();
    game_->engine().setActive(true);
}

void Monkey::resize() {
    const Point size = circumstances_.anyScreen(dice_);
    tell(fmt::format("resizes to {}x{}", size.x, size.y));
    game_->engine().setScreenSize(size, dice_.oneOf({1.0, 1.5, 2.0}));
}

/// One frame takes long or next to no time, and those after it keep a new pace.
void Monkey::stumble() {
    const double hitch = dice_.oneOf({0.0, 1e-6, 0.3, 3.0});
    frameSeconds_ = 1.0 / dice_.oneOf({120, 60, 60, 60, 30, 20});
    tell(fmt::format("stumbles for {} s and goes on at {:.3} s a frame", hitch, frameSeconds_));
    // This frame bypasses `wait`, so no answer arrives with it and the inspector looks again only
    // at the next touch or waited frame.
    game_->frame(hitch);
}

/// Only a phone notices, if the tap makes it load a chapter.
void Monkey::unplugStorage() {
    tell("unplugs the storage");
    // The wrong address holds just for the tap and the few frames it lasts, so only a load that
    // begins then meets it.
    const auto storage = std::exchange(Config::EXTERNAL_STORAGE_URL, "/nowhere/");
    tapButton();
    Config::EXTERNAL_STORAGE_URL = storage;
}

/// A chapter that begins to load now takes a while, and the antics go on under its alert.
void Monkey::stallStorage() {
    tell("stalls the storage");
    // Set before the tap, so that a load begun by the tap is already stalled. `wait` counts the
    // frames down.
    stalledFrames_ = dice_.roll(30, 300);
    tapButton();
}

void Monkey::changeNetwork() {
    // The chance is per frame and for one answer: 0.002 means one in about 500 frames, or some 8 s
    // at 60 frames a second.
    answerChance_ = dice_.oneOf({1.0, 0.2, 0.02, 0.002});
    tell(fmt::format("changes to a network that answers in {} of the frames", answerChance_));
    if (auto* mobile = dynamic_cast<MainMobile*>(&game_->entry())) mobile->onNetworkChange();
}

void Monkey::look() {
    tell("looks");
    game_->screenshot();
}

void Monkey::rest() {
    tell("rests");
    inspector_->checkAtRest();
}

void Monkey::leave() {
    calmDown();
    tell("looks for the way out");
    inspector_->findWayOut();
    if (dice_.chance(0.7)) inspector_->findWayIn();
}

Point Monkey::aim() {
    auto buttons = game_->buttonsWithinReach();
    // Every button within reach is checked, not just the one that will be tapped.
    for (const auto& button : buttons)
        if (inspector_) inspector_->checkReach(*button);
    // Filters only when some button leads on, so this step cannot empty a list that had buttons.
    if (dice_.chance(0.3) && std::ranges::any_of(buttons, leadsOn)) std::erase_if(buttons, std::not_fn(leadsOn));
    if (buttons.empty()) return anyPoint();
    const auto button = dice_.oneOf(buttons);
    tell("aims at " + button->name());
    return button->getBounds(nullptr).center();
}

Point Monkey::anyPoint() {
    // Braces evaluate from left to right, so x is drawn before y with any compiler.
    constexpr double BEYOND = 100;  // px: a window's bars take touches too
    return {dice_.between(-BEYOND, Config::STAGE_WIDTH + BEYOND),
            dice_.between(-BEYOND, Config::STAGE_HEIGHT + BEYOND)};
}

void Monkey::touch(TouchPhase phase, Point point, int finger) {
    if (phase == TouchPhase::Began || phase == TouchPhase::Ended) {
        const char* deed = phase == TouchPhase::Began ? "puts down" : "lifts";
        tell(fmt::format("{} finger {} at {:.0f}, {:.0f}", deed, finger, point.x, point.y));
    }
    game_->touch(phase, point, finger);
    if (inspector_) inspector_->checkAlways();
}

void Monkey::tapAt(Point point, int framesDown) {
    touch(TouchPhase::Began, point);
    wait(framesDown);
    touch(TouchPhase::Ended, point);
}

void Monkey::wait(int frames) {
    for (; frames > 0; --frames) {
        if (dice_.chance(answerChance_)) {
            const auto subject = internet_->answerSomething(game_->http());
            if (!subject.empty()) tell("has answered " + subject);
        }
        // A stalled frame steps the engine alone. Until the engine has started, whole frames run
        // and the stall is not used up.
        if (stalledFrames_ > 0 && game_->engine().isStarted()) {
            --stalledFrames_;
            game_->engine().step(frameSeconds_);
        } else {
            game_->frame(frameSeconds_);
        }
        if (inspector_) inspector_->checkAlways();
    }
}

void Monkey::tell(std::string_view deed) {
    const auto& console = game_->console();
    // Log lines go out before the deed, as they were written earlier. `consoleLinesTold_` keeps
    // them from being told twice.
    for (; consoleLinesTold_ < console.size(); ++consoleLinesTold_) {
        listener_("          | " + console[consoleLinesTold_]);
    }
    listener_(fmt::format("{:9.3f} {}", Clock::seconds(), deed));
}

}  // namespace korvath::test
