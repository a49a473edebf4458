#pragma once

#include <optional>

#include "progression/online/User.h"
#include "ui/UIWindow.h"

namespace korvath {

/// The results that close every level: the outcome, the bonuses counted up into the experience total,
/// and the level's top list or else a tip.
class UILevelComplete final : public UIWindow {
public:
    void init() override;
    void show() override;
    void hide() override;
    void onBtnX() override;

    /// From the end of `show` until `hide`.
    bool isOn() const { return isOn_; }
    void effectAddStar();

    /// The post to offer when the window opens: an achievement of this level, or "".
    std::string shareId;

private:
    static constexpr double topSpaceY = 76;  ///< px from row to row
    static constexpr std::size_t topCount = 5;

    void initTipPanel();
    void onNext();
    void onReplay();

    void showScores();
    void animScore(double step);
    void finishCountUp();
    void showTotal();
    void updateProgressBar();

    void showTopListOrTip(bool isLost);
    void chooseTip();
    void refreshTop();
    void topReceived(const Users& top);
    Users rankedWith(const std::shared_ptr<User>& me, Users top) const;
    void checkPosition(const Users& ranked, const User& me) const;

    platform::DisplayObjectPtr headerFail;
    platform::DisplayObjectPtr headerComplete;
    TextFieldPtr tfScoreAchievementsCount;
    TextFieldPtr tfScoreAchievementsBonus;
    TextFieldPtr tfScoreTimeBonus;
    TextFieldPtr tfScoreLevel;
    TextFieldPtr tfScoreTotal;
    platform::DisplayObjectPtr totalProgress;
    platform::DisplayObjectPtr star;
    platform::DisplayObjectPtr topHeader;
    platform::SpritePtr topCont;
    platform::SpritePtr tipCont;
    TextFieldPtr tfTip;
    platform::SpritePtr tipHeroes;
    ButtonPtr btnNext;

    double scoreLevel = 0;  ///< experience gained in the level, bonuses included
    /// The total that the count-up is heading for, while some of the bonus is still owed.
    std::optional<double> countUpTarget_;
    /// Counts the showings, so that a top list asked for an earlier one is not taken for this level's.
    int showing_ = 0;
    bool isOn_ = false;
};

}  // namespace korvath
