/*
 * Runs the game inside a test, with a fake network and a clock that moves as frames are carried
 * out. The constructor puts its hooks for network, console and browser in place before it launches
 * the chosen build, and shutDown() takes them out again. Tests name objects on the stage by path;
 * tap() turns such a path into touches, once the stage's own hit test confirms that they would
 * arrive. Stepping, waiting, tapping and pressing keys all pass through frame().
 */
#include "support/GameHarness.h"

#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "app/Main.h"
#include "app/Root.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/net/Browser.h"
#include "platform/system/Clock.h"
#include "platform/system/Console.h"
#include "platform/system/Device.h"
#include "platform/system/Engine.h"
#include "platform/system/Leftovers.h"
#include "platform/system/MainQueue.h"
#include "platform/system/Random.h"
#include "platform/system/Window.h"
#include "progression/Player.h"
#include "progression/online/DesktopHost.h"
#include "ui/UIConfig.h"

namespace korvath::test {

using namespace platform;

namespace {

/// Long enough for a window to slide in and for its children to spring into place.
constexpr double SETTLE_SECONDS = 1;

/// Adds the visible objects at `path` inside `parent`, topmost first.
void collect(const Sprite& parent, std::string_view path, std::vector<DisplayObjectPtr>& found) {
    // The names in a path need not be direct children: "menu/play" finds a "play" at any depth
    // below a "menu" at any depth. An object that matches the last name is not searched further,
    // and the contents of a hidden object are left out.
    const auto slash = path.find('/');
    for (const auto& child : parent.children() | std::views::reverse) {
        if (!child->visible()) continue;
        const bool isNamed = child->name() == path.substr(0, slash);
        if (isNamed && slash == std::string_view::npos) {
            found.push_back(child);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
            collect(*sprite, isNamed ? path.substr(slash + 1) : path, found);
        }
    }
}

void collectButtons(const Sprite& parent, std::vector<std::shared_ptr<Button>>& found) {
    for (const auto& child : parent.children()) {
        if (!child->visible() || !child->touchable()) continue;
        if (const auto button = std::dynamic_pointer_cast<Button>(child)) {
            found.push_back(button);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
            collectButtons(*sprite, found);
        }
    }
}

std::string pathOf(const DisplayObject& object) {
    return (object.parent() ? pathOf(*object.parent()) + '/' : "") + object.name();
}

Point middleOf(const DisplayObject& object) {
    return object.getBounds(nullptr).center();
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Screen shape) {
    return out << (shape == Screen::Wide ? "Wide" : "Tablet");
}

HarnessOptions HarnessOptions::on(Screen shape) {
    if (shape == Screen::Wide) return {};
    return {.build = Build::Mobile, .screen = {1024, 768}, .manufacturer = "iOS"};
}

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)), http_(FakeHttp::install()) {
    if (!options_.dataHome) options_.dataHome = std::make_shared<TemporaryDataHome>();
    setenv("XDG_DATA_HOME", options_.dataHome->path().c_str(), 1);
    Clock::freeze();
    Random::seed(options_.seed);
    Device::setManufacturer(options_.manufacturer);
    Console::redirect([this](std::string_view line) { console_.emplace_back(line); });
    Browser::setOpener([this](const std::string& url) { openedUrls_.push_back(url); });
    // Joining with "" ends the path with a separator: "/opt/game" becomes "/opt/game/".
    Config::EXTERNAL_STORAGE_URL = options_.archives.value_or(Window::executableFolder()) / "";

    try {
        launch();
        if (options_.boot) boot();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the hooks, which
        // hold `this`, have to be removed here.
        shutDown();
        throw;
    }
}

GameHarness::~GameHarness() {
    shutDown();
}

void GameHarness::launch() {
    engine_ = std::make_shared<Engine>(Config::STAGE_WIDTH, Config::STAGE_HEIGHT);
    engine_->setScreenSize(options_.screen);
    switch (options_.build) {
        case HarnessOptions::Build::Desktop:
            if (!options_.host) options_.host = std::make_shared<DesktopHost>();
            entry_ = std::make_shared<Main>(*engine_, Main::Build::Desktop, options_.host);
            break;
        case HarnessOptions::Build::Web:
            entry_ = std::make_shared<Main>(*engine_, Main::Build::Web, options_.host);
            break;
        case HarnessOptions::Build::Mobile: entry_ = std::make_shared<MainMobile>(*engine_, options_.services); break;
    }
}

// Background work is finished while the fake network and the console hook are still in place, so
// late requests and messages do not get past them. entry_ is null if launch() failed before
// creating it.
void GameHarness::shutDown() {
    if (entry_) entry_->dispose();
    engine_.reset();
    MainQueue::finishBackgroundWork();
    Http::setTransport(nullptr);
    Browser::setOpener({});
    Console::redirect({});
}

void GameHarness::step(int frames) {
    for (; frames > 0; --frames) frame(Engine::STEP_SECONDS);
}

void GameHarness::frame(double seconds) {
    Clock::advance(seconds);
    MainQueue::serve();
    // Finishing background work within the frame keeps results from depending on the speed of
    // other threads.
    MainQueue::finishBackgroundWork();
    // The clock has moved by the full time, but the game moves by at most MAX_STEP_SECONDS, so a
    // long frame sets the two apart.
    if (engine_->isStarted()) engine_->step(std::min(seconds, Engine::MAX_STEP_SECONDS));
}

void GameHarness::run(double seconds) {
    step(static_cast<int>(std::lround(seconds / Engine::STEP_SECONDS)));
}

bool GameHarness::runUntil(const std::function<bool()>& isDone, double seconds) {
    // The deadline is in the clock's time, which step() advances, so a slow machine does not
    // shorten the wait.
    for (const double deadline = Clock::seconds() + seconds; !isDone(); step()) {
        if (Clock::seconds() >= deadline) return false;
    }
    return true;
}

void GameHarness::boot() {
    if (!runUntil([this] { return entry_->isReady(); })) throw std::runtime_error("Start-up does not finish");
    run(SETTLE_SECONDS);
}

void GameHarness::startMission(int level) {
    // Set before the event that starts the mission. The wait ends as soon as Vars::game exists,
    // with no time added to settle.
    Vars::player->levelSelected = level;
    entry_->root()->dispatchEventWith(Config::EVENT_GAME_START);
    if (!runUntil([] { return Vars::game != nullptr; })) {
        throw std::runtime_error(fmt::format("Mission {} does not start", level));
    }
}

std::vector<DisplayObjectPtr> GameHarness::findAll(std::string_view path) const {
    std::vector<DisplayObjectPtr> found;
    collect(engine_->stage(), path, found);
    return found;
}

std::vector<std::shared_ptr<Button>> GameHarness::buttonsWithinReach() const {
    std::vector<std::shared_ptr<Button>> buttons;
    collectButtons(engine_->stage(), buttons);
    // Applies the same test as tap(), so a button that is covered or off the screen is dropped
    // like a disabled one.
    std::erase_if(buttons, [this](const auto& button) { return !button->enabled() || !obstacleTo(*button).empty(); });
    return buttons;
}

std::string GameHarness::textOf(std::string_view path) const {
    auto field = find<TextField>(path);
    // The path may name the text field itself or an item that holds one under the shared name.
    if (!field) field = find<TextField>(fmt::format("{}/{}", path, UIConfig::SCENE_ITEM_TEXTFIELD_NAME));
    if (!field) throw std::runtime_error(fmt::format("No text '{}' is showing", path));
    return field->text();
}

Bitmap GameHarness::screenshot() {
    if (!window_) window_ = std::make_unique<Window>(WindowOptions{.offscreen = true});
    return engine_->screenshot();
}

void GameHarness::savePng(const std::filesystem::path& file) {
    Leftovers::writeWhole(file, screenshot().toPng());
}

void GameHarness::tap(std::string_view path) {
    // Waits until the same object is within reach on two looks running and its middle has moved by
    // less than 1 between them. With x at 100, 40, 10 and 9.5, the fourth look is the first to
    // pass.
    DisplayObjectPtr target;
    Point lastSeen;
    const auto isWithinReachAndAtRest = [&] {
        const auto found = findAll(path);
        const auto reachable =
            std::ranges::find_if(found, [this](const auto& object) { return obstacleTo(*object).empty(); });
        if (reachable == found.end()) return false;
        const bool isSame = std::exchange(target, *reachable) == *reachable;
        // isSame stands last so that lastSeen is updated even when the object is a new one.
        return (std::exchange(lastSeen, middleOf(*target)) - middleOf(*target)).length() < 1 && isSame;
    };
    // When time runs out, an object that still moves is tapped anyway. If none was ever within
    // reach, find() looks for one that shows, so that the other tap() can report what is in the
    // way.
    if (!runUntil(isWithinReachAndAtRest, SETTLE_SECONDS) && !target) target = find(path);
    if (!target) throw std::runtime_error(fmt::format("Cannot tap '{}': it is not showing", path));
    tap(*target);
}

void GameHarness::tap(const DisplayObject& object) {
    const auto obstacle = obstacleTo(object);
    if (!obstacle.empty()) throw std::runtime_error(fmt::format("Cannot tap '{}': {}", pathOf(object), obstacle));
    tapAt(middleOf(object));
}

void GameHarness::tapAt(Point point) {
    // The step between the two phases puts press and release into separate frames.
    touch(TouchPhase::Began, point);
    step();
    touch(TouchPhase::Ended, point);
    step();
}

void GameHarness::touch(TouchPhase phase, Point point, int finger) {
    engine_->touch(finger, phase, engine_->stageToScreen(point));
}

void GameHarness::press(int keyCode) {
    for (const bool isDown : {true, false}) {
        key(keyCode, isDown);
        step();
    }
}

void GameHarness::key(int keyCode, bool isDown) {
    engine_->key(keyCode, isDown);
}

// An empty answer means that a touch at the middle reaches the object. The hit may be a part of
// it, such as a label inside a button, hence liesWithin(). The middle is in stage coordinates and
// has to be converted before it is held against the screen's size.
std::string GameHarness::obstacleTo(const DisplayObject& object) const {
    const auto middle = middleOf(object);
    const Rectangle screen{0, 0, engine_->screenSize().x, engine_->screenSize().y};
    const DisplayObject* hit = engine_->stage().hitTest(middle);
    if (!hit || !screen.contains(engine_->stageToScreen(middle))) return "it is off the screen";
    if (hit->liesWithin(object)) return {};
    return fmt::format("the touch goes to '{}'", pathOf(*hit));
}

}  // namespace korvath::test
