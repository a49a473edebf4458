#pragma once

#include "ui/hub/UIWindowSub.h"

namespace korvath {

class UISubSelectChapterItem;

/// The hub's map. It shows either the seven chapters, or one chapter's missions under a row of small chapters.
class UISubSelection final : public UIWindowSub {
public:
    enum class State { Chapters, Missions };

    explicit UISubSelection(platform::SpritePtr clip);

    void init() override;
    void show() override;
    void update() override;
    void onBtnBack() override;

private:
    static constexpr double missionSelectHiddenY = 900;
    // The row of chapters in the mission view.
    static constexpr double chapterSmallX = 250;
    static constexpr double chapterSmallY = 290;
    static constexpr double chapterSmallSpace = 142;
    static constexpr double chapterSmallScale = 0.55;
    static constexpr double chapterSmallAlpha = 0.6;
    static constexpr double chapterSelectedScale = 0.7;

    void updateMissionLocks();
    void setState(State next);
    void showChapters();
    void showMissions();
    void onChapterButton(int chapter);
    void onSelectChapter(int chapter);
    void onMissionButton(int mission) const;

    platform::SpritePtr missionSelect;
    double missionSelectY;  ///< where it shows
    platform::DisplayObjectPtr chapterBg;
    std::vector<std::shared_ptr<UISubSelectChapterItem>> buttons;
    State state = State::Chapters;
    int selectedChapter = 1;
};

}  // namespace korvath
