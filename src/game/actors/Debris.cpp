#include "game/actors/Debris.h"

#include "app/Vars.h"
#include "enemies/MonsterDeadPart.h"
#include "game/GamePlay.h"

namespace korvath {

void dropAsDebris(const platform::DisplayObjectPtr& picture, const platform::Matrix& placement,
                  platform::Sprite& plane) {
    // The piece takes over the picture's placement, which leaves the picture free to spin about its middle.
    picture->setTransformationMatrix({});
    const platform::Point middle = picture->bounds().center();
    picture->alignPivot();

    const auto piece = plane.emplaceChild<MonsterDeadPart>(picture);
    piece->setTransformationMatrix(placement);
    piece->setPosition(placement.apply(middle));
    Vars::game->juggler->add(piece);
}

}  // namespace korvath
