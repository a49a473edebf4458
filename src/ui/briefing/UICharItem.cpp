/*
 * Builds a portrait out of a symbol with name and level texts and a button with the character's
 * picture. The item does not act on a press itself but sends its id up the display tree for an
 * ancestor to handle. `update` rereads name and level and has to be called again when the profile
 * changes.
 */
#include "ui/briefing/UICharItem.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "progression/Player.h"
#include "reel/display/Library.h"
#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

using namespace platform;

UICharItem::UICharItem(std::string characterId, bool withText) : charName(std::move(characterId)) {
    buildFromSymbol(*this, "mc_gui_char_portrait_item", true);
    tfName = requireText(*this, "i_txt_name_hero");
    tfLevel = requireText(*this, "i_txt_level_hero");
    tfName->setVisible(withText);
    tfLevel->setVisible(withText);

    const auto picture = fmt::format("ui_gm_{}_change", charName);
    const auto btn = emplaceChild<Button>(Vars::libraryUI->getImageTexture(picture));
    btn->setName(picture);
    btn->alignPivot(HAlign::Left, VAlign::Bottom);
    btn->addEventListener(this, Event::TRIGGERED,
                          [this] { dispatchEventWith(UIController::UIEVENT_HERO_PORTRAIT_TRIGGERED, true, charName); });
    update();
}

SpritePtr UICharItem::createSelectionMark() {
    auto mark = Vars::libraryUI->createDisplayObject("ui_gm_change_selection");
    // The same pivot as the portrait's button, so giving the mark a portrait's position lines the
    // two up.
    mark->alignPivot(HAlign::Left, VAlign::Bottom);
    mark->setTouchable(false);
    return mark;
}

void UICharItem::update() {
    // The id must be one the profile knows, as its properties are used without a check.
    const int level = Vars::player->getCharProps(charName)->level();
    tfName->setText(Locale::translate("CHAR_" + charName));
    tfLevel->setText(fmt::format("{} {}", Locale::translate("UI_LEVEL_LABEL"), level));
}

}  // namespace korvath
