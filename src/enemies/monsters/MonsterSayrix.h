#pragma once

#include <memory>

#include "enemies/Monster.h"

namespace korvath {

class Obstacle;

/// Carries a second monster on a strand of mucus, which it lets down like a curtain that the hero must not touch.
///
/// The carrier brings its slave and the strand into the level with it. When either monster goes, so does the strand,
/// and the other flies on alone.
class MonsterSayrix final : public Monster {
public:
    void initializeAbility(const MonsterSpecialRow* row) override;
    void addedOnStageActions() override;
    void onActivation() override;
    void updateAbility(double time) override;
    void onUpdate(double time) override;
    void dieMyDarling() override;
    /// The slave plays along.
    void playArmature(std::string_view armatureStateId, double fadeTime = ANIMATION_FADE) override;

    double currentMucusHeight() const { return currentMucusHeight_; }
    void setCurrentMucusHeight(double height);

    /// Both are null once the carrying has ended.
    std::shared_ptr<Monster> slave;
    std::shared_ptr<Obstacle> mucus;

private:
    void makeSlave();
    void makeStrand();
    void carryLoad();
    /// Ends the carrying.
    void somethingIsWrong();
    void onDispose() override;

    double mucusOpenSpeed_ = 50;  ///< px/s
    double mucusLength_ = 80;     ///< px
    double mucusDamage_ = 1;      ///< s
    double currentMucusHeight_ = 1;
    bool openSoundPlayed_ = false;
};

}  // namespace korvath
