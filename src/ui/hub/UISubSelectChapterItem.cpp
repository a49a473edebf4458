/*
 * Wraps a chapter's button in a sprite that takes over its position, and lays a lock and a check
 * mark over it that follow the player's progress.
 */
#include "ui/hub/UISubSelectChapterItem.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "progression/Player.h"
#include "reel/display/Library.h"

namespace korvath {

UISubSelectChapterItem::UISubSelectChapterItem(const ButtonPtr& btn, int chapter)
    : chapterN(chapter), initPt(btn->position()) {
    setPosition(initPt);
    addChild(btn)->setPosition(0, 0);
    lockPlay = addBadge("ui_sm_chs_lock");
    mark = addBadge("ui_sm_chs_check");
    update();
}

platform::DisplayObjectPtr UISubSelectChapterItem::addBadge(std::string_view symbol) {
    auto badge = addChild(Vars::libraryUI->createDisplayObject(symbol));
    badge->setTouchable(false);
    // The badges cover the button and must not catch its touches.
    return badge;
}

void UISubSelectChapterItem::update() {
    lockPlay->setVisible(!Vars::player->isChapterPlayable(chapterN));
    // The chapter is won once the mission after its last one counts as playable.
    mark->setVisible(Vars::player->isMissionPlayable(chapterN, Config::LEVELS_PER_CHAPTER + 1));
}

}  // namespace korvath
