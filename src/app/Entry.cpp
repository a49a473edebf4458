#include "app/Entry.h"

#include "app/Debug.h"
#include "app/Root.h"
#include "app/Vars.h"
#include "game/GamePlay.h"
#include "platform/display/Stage.h"
#include "platform/system/Device.h"
#include "platform/system/Engine.h"
#include "platform/system/FileQueue.h"
#include "platform/system/Window.h"
#include "progression/Player.h"
#include "progression/Saver.h"
#include "ui/UIController.h"

namespace korvath {

using platform::Window;

Entry::Entry(platform::Engine& engine, const std::function<void()>& setPlatformFlags) : engine(engine) {
    setPlatformFlags();
    Vars::debug = engine.overlay().emplaceChild<Debug>();
    Vars::debug->setVisible(false);
    Vars::_log = [debug = Vars::debug](const std::string& line) { debug->_trace(line); };
    Vars::_log("MAIN");
}

bool Entry::isReady() const {
    return root_ && root_->isInitialized();
}

void Entry::save() const {
    if (!isReady()) return;
    // A mission's bonus is paid by its results, which may not have opened yet or may still be counting it up.
    // Those of the last win stay shut: they bring the end-of-game window, which must not be used up unseen.
    if (Vars::game && Vars::game->isGameEnded && !Vars::player->isHeWinAllGame()) Vars::game->onGameComplete();
    UIController::hideAllUIWindows();
    Vars::saver->save();
}

void Entry::startRoot() {
    // A debugger is there to find faults, which GL otherwise only flags.
    engine.setChecksGpuErrors(platform::Device::isUnderDebugger());
    root_ = std::make_shared<Root>();
    engine.stage().addChildAt(root_, 0);
    root_->cb_assets_loaded = platform::Tie(this).guard([this] { cb_assets_loaded(); });
    root_->start(std::make_shared<platform::FileQueue>(Window::executableFolder()));
}

void Entry::onDispose() {
    if (root_) root_->dispose();
    Vars::debug->dispose();
    Vars::reset();
    BuildData::reset();
}

}  // namespace korvath
