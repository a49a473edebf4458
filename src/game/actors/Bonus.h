#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/actors/AbstractInteractive.h"

namespace reel {
class Movie;
}

namespace korvath {

/// A pick-up: a coin of experience, a level of fire power or a super-power charge.
///
/// It arrives with the scenery, then slows to a drift on screen so that it can be caught.
class Bonus final : public AbstractInteractive {
public:
    /// `type` is one of `Config::BONUS_TYPE_…`; an empty one makes a coin.
    explicit Bonus(std::string_view type = "");

    /// An amount of experience as the player reads it: "900", "1000", "12K".
    static std::string formatValue(int value);

    const std::string& type() const { return type_; }
    bool isCoin() const;
    int value() const { return value_; }
    /// Also writes the value on the coin.
    void setCoinValue(int value);

    void addedOnStageActions() override;
    void onUpdate(double time) override;

private:
    std::string type_;
    int value_ = 1;
    std::shared_ptr<reel::Movie> icon_;
};

}  // namespace korvath
