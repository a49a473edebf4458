/*
 * Covers the extras menu and the screens reached from it or from the main menu: credits, links,
 * help, the encyclopedia and the achievements list. Taps drive the interface, and the results are
 * read from the window stack, the opened URLs and the pending HTTP requests. Tests that depend on
 * the build or the manufacturer construct their own GameHarness, while the others use the
 * fixture's.
 */
#include <ranges>

#include <fmt/format.h>

#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "progression/AchievementController.h"
#include "ui/UITest.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/hub/UISubPedia.h"
#include "utils/Locale.h"

namespace korvath::test {
namespace {

using testing::ElementsAre;

using ExtrasTest = UITest;

TEST(ExtrasColumnTest, EachBuildKeepsItsOwnButtonsStackedAboutOneMiddle) {
    using Build = HarnessOptions::Build;
    // Buttons stand 75 apart. With five, the last is at 300 and the column at 250.5; with six,
    // they are at 375 and 213. Both give a middle of 400.5, so adding a button must also move the
    // column.
    for (const auto& [build, count] : {std::pair{Build::Desktop, 5}, {Build::Web, 5}, {Build::Mobile, 6}}) {
        GameHarness game({.build = build});
        game.tap("ui_mm_btn_extras");
        const auto column = game.find<platform::Sprite>("mc_extras_button_container");
        ASSERT_EQ(column->numChildren(), count);
        EXPECT_EQ(game.isShowing("ui_ex_btn_rate"), build == Build::Mobile);
        EXPECT_EQ(column->children().back()->y(), 75 * (count - 1));
        EXPECT_EQ(column->y() + column->children().back()->y() / 2, 400.5);
    }
}

TEST_F(ExtrasTest, CreditsOpenOverThemAndLinksCloseThem) {
    tap({"ui_mm_btn_extras", "ui_ex_btn_credits"});
    EXPECT_EQ(game.textOf("ui_credits/version"), "v1.0");
    tap({"ui_credits/ui_universal_btn_x", "ui_ex_btn_credits", "ui_credits_btn_more"});
    EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU, "ui_extras"}));

    // Following a link closes the extras, so the menu has to be opened again before the next one.
    // The last pair closes it by its own button instead.
    tap({"ui_ex_btn_fb", "ui_mm_btn_extras", "ui_ex_btn_twi", "ui_mm_btn_extras", "ui_universal_btn_x"});
    EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU}));
    EXPECT_THAT(game.openedUrls(), ElementsAre(Config::EXT_URL_KORVATH_COMIX, Config::EXT_URL_KORVATH_FACEBOOK,
                                               Config::EXT_URL_KORVATH_TWITTER));

    std::string statistics;
    // All form values are joined into one string, so the checks below hold whichever request
    // carries an event, and say nothing of order or count.
    for (const auto& request : game.http().pending) {
        for (const auto& [name, value] : request.request.form) statistics += value;
    }
    for (const auto* event : {"INTERNAL_OPEN_EXTRAS", "EXTERNAL_LINK_FB", "EXTERNAL_LINK_TWITTER"}) {
        EXPECT_THAT(statistics, testing::HasSubstr(event));
    }
}

TEST_F(ExtrasTest, EveryScreenAndLinkIsCountedOnceTheLocalPlayerIsIn) {
    tap({"ui_mm_btn_read", "ui_mm_btn_leadersboard", "ui_top_btn_back"});
    // Both passes open the extras first, which is why INTERNAL_OPEN_EXTRAS is expected twice
    // below.
    for (const auto* button : {"ui_ex_btn_help", "ui_ex_btn_monstr"}) {
        tap({"ui_mm_btn_extras", button, "ui_top_btn_back"});
    }
    // The read button is now pressed from the hub's menu panel, and is counted as COMIC_SLIDE
    // where the main menu's counted as COMIC_MAIN.
    tap({"ui_mm_btn_play", "ui_mm_btn_menu", "ui_mm_btn_read"});
    game.run(1.1);

    Names events;
    for (const auto& request : game.http().pending) {
        if (request.field("command") != "stats_update") continue;
        // One request can carry several events: "a::1;;b::1" yields "a::1" and "b::1". The
        // separator is a string_view because a bare literal would, as a range, include its
        // terminating null and never match.
        for (const auto event : std::views::split(request.field("params"), std::string_view(";;"))) {
            events.emplace_back(std::string_view(event.begin(), event.end()));
        }
    }
    // What the start-up sent came before the player, and was dropped.
    EXPECT_THAT(events,
                ElementsAre("cPC_EXTERNAL_LINK_COMIC_MAIN::1", "cPC_INTERNAL_OPEN_LEADERBOARDS::1",
                            "cPC_INTERNAL_OPEN_EXTRAS::1", "cPC_INTERNAL_OPEN_HELP::1", "cPC_INTERNAL_OPEN_EXTRAS::1",
                            "cPC_INTERNAL_OPEN_MONSTERPEDIA::1", "cPC_EXTERNAL_LINK_COMIC_SLIDE::1"));
}

TEST(ExtrasRatingTest, TheStoreOpensOnlyAfterAYes) {
    GameHarness phone({.build = HarnessOptions::Build::Mobile, .manufacturer = "iOS"});
    for (const auto* answer : {"ui_al_btn_cancel", "ui_al_btn_ok"}) {
        // Runs before each answer, so the second pass proves that Cancel opened nothing. The
        // single URL after the loop therefore comes from OK.
        EXPECT_THAT(phone.openedUrls(), testing::IsEmpty());
        for (const auto* button : {"ui_mm_btn_extras", "ui_ex_btn_rate", answer}) phone.tap(button);
    }
    EXPECT_THAT(phone.openedUrls(), testing::SizeIs(1));
}

TEST_F(ExtrasTest, HelpAndEncyclopediaTakeTheMainMenusPlaceUntilBack) {
    for (const auto& [button, page] : {std::pair{"ui_ex_btn_help", "fly_pc"}, {"ui_ex_btn_monstr", "ui_mp_btn_zall"}}) {
        tap({"ui_mm_btn_extras", button});
        EXPECT_EQ(stack(), Names{HUB});
        EXPECT_TRUE(game.isShowing(page));
        tap({"ui_top_btn_back"});
        EXPECT_EQ(stack(), (Names{HUB, MAIN_MENU}));
    }
}

using EncyclopediaTest = UITest;

TEST_F(EncyclopediaTest, EveryCardShowsItsOwnFactsAndALivingCreature) {
    tap({"ui_mm_btn_extras", "ui_ex_btn_monstr"});
    bool closesByBack = false;
    // The explicit std::string type turns each literal into a string, which the concatenations
    // with id below need.
    for (const std::string id : {"shaggo", "zall", "bufaro", "sayrix", "hylocust", "helus", "legat", "xodus", "agmon",
                                 "raos", "leosfod", "steor", "priomo", "kaylus"}) {
        SCOPED_TRACE(id);
        game.tap("ui_mp_btn_" + id);
        const auto place = game.find<platform::Sprite>("ui_pedia_animation_place");
        ASSERT_EQ(place->numChildren(), 1);
        // Taken before any time has run, to compare with the bounds after SETTLE_TIME; equal
        // bounds would mean the creature stands still.
        const auto atFirst = place->getChildAt(0)->bounds();
        EXPECT_LT(atFirst.height, 255);
        game.run(SETTLE_TIME);
        EXPECT_NE(place->getChildAt(0)->bounds(), atFirst);

        EXPECT_EQ(game.textOf("ui_mp_txt_advice"), Locale::translate(fmt::format("PEDIA_{}_advice", id), true));
        EXPECT_TRUE(game.isShowing("ui_mp_sketches/" + id));
        // Zall's sketch serves as the probe for leftovers: it must be hidden on the other cards,
        // including those opened after zall's own.
        EXPECT_EQ(game.isShowing("ui_mp_sketches/zall"), id == "zall");

        // The flag flips inside the condition, so cards close alternately: the first by Back, the
        // second by the window's button, and so on.
        tap({(closesByBack = !closesByBack) ? "ui_top_btn_back" : "ui_mp_window/ui_universal_btn_x"});
        EXPECT_FALSE(game.isShowing("ui_mp_window"));
    }
}

TEST_F(EncyclopediaTest, ACardLeftOpenStopsDrivingTheSkeletonClock) {
    // The juggler is asked afresh on each call, so the same lambda serves before and after leaving
    // the encyclopedia.
    const auto isDriving = [] { return UIController::juggler->contains(UIController::gameMap->pedia.get()); };
    tap({"ui_mm_btn_extras", "ui_ex_btn_monstr", "ui_mp_btn_zall"});
    EXPECT_TRUE(isDriving());
    // Leaves through the menu panel with the card still open, so closing the card cannot be what
    // takes the encyclopedia off the juggler.
    tap({"ui_mm_btn_menu", "ui_mm_btn_extras", "ui_ex_btn_help"});
    EXPECT_FALSE(isDriving());
}

using AchievementsListTest = UITest;

TEST_F(AchievementsListTest, PagesThroughAllOfThemAndDimsThoseNotEarned) {
    auto& list = Vars::achievementsController->list;
    // Set before the list is opened, so that the header and the slots are built with one
    // achievement earned.
    list[7].unlocked = true;
    const auto isEnabled = [this](const char* name) { return game.find<platform::Button>(name)->enabled(); };
    tap({"ui_mm_btn_achievements"});
    EXPECT_EQ(game.textOf("i_txt_ach_header"), "Unlocked   1 of 88");
    EXPECT_FALSE(isEnabled("ui_ach_btn_left"));
    // The search returns the page's last slot first: at(0) is the eighth, which shows list[7] at
    // full alpha, and at(1) is an unearned neighbour.
    const auto lastFirst = game.findAll("ui_ach_slot");
    EXPECT_EQ(lastFirst.at(0)->position(), (platform::Point{415, 357}));
    EXPECT_NEAR(lastFirst.at(0)->alpha(), 1, 1e-6);
    EXPECT_NEAR(lastFirst.at(1)->alpha(), 0.4, 1e-6);

    Names shown;
    // Eleven pages of eight make 88. The eleventh press of the right button falls on the last
    // page, where it is disabled and changes nothing.
    for (int page = 1; page <= 11; ++page) {
        EXPECT_EQ(game.find(fmt::format("ui_ach_pages/page{}", page))->alpha(), 1);
        std::ranges::copy(textsOf("i_txt_achi_slot_name"), std::back_inserter(shown));
        game.tap("ui_ach_btn_right");
    }
    Names titles;
    for (const auto& achievement : list) titles.push_back(Locale::translate(achievement.name));
    EXPECT_EQ(shown, titles);
    EXPECT_FALSE(isEnabled("ui_ach_btn_right"));

    tap({"ui_ach_btn_left"});
    // One step back from page 11 is page 10, whose first entry is (10 - 1) * 8 = 72.
    EXPECT_EQ(textsOf("i_txt_achi_slot_name").at(0), titles[72]);
    // Reopening the list starts from the first page again, not from the one last seen.
    tap({"ui_universal_btn_x", "ui_mm_btn_achievements"});
    EXPECT_EQ(textsOf("i_txt_achi_slot_name").at(0), titles[0]);
}

}  // namespace
}  // namespace korvath::test
