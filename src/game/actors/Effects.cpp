/*
 * Scales and fades objects in or out with tweens on the current level's juggler, dropping the
 * object's earlier tweens first so that these can't work against the new one.
 */
#include "game/actors/Effects.h"

#include "app/Vars.h"
#include "game/GamePlay.h"

namespace korvath {

using platform::Ease;

void springIn(platform::DisplayObject& object, const SpringStart& start) {
    object.setScale(start.scale);
    object.setAlpha(start.alpha);
    Vars::game->juggler->removeTweens(&object);
    Vars::game->juggler->tween(&object, start.seconds, Ease::OutBack).scale(1).alpha(1);
}

void fadeAndDispose(platform::DisplayObject& object, double seconds) {
    Vars::game->juggler->removeTweens(&object);
    Vars::game->juggler->tween(&object, seconds, Ease::Out).alpha(0).onComplete(object, [&object] {
        object.dispose();
    });
}

}  // namespace korvath
