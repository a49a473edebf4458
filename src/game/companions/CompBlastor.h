#pragma once

#include "game/companions/Companion.h"
#include "game/level/SharedList.h"

namespace korvath {

class CompBlastorClone;

/// The gunner. Its special sends copies of itself to lanes spread over the height of the stage.
class CompBlastor final : public Companion {
private:
    void updateSpecialAbility(double time) override;
    void specialAbilityOff() override;
    void onDispose() override;

    void addClone();

    SharedList<CompBlastorClone> clones_;
};

}  // namespace korvath
