/*
 * Gathers the ids of events that need no building, and declares the handlers that build theirs
 * from the current game. Both kinds go through send, which adds the platform prefix, so no
 * constant may carry one. The handlers take mission, team and star count from shared game state at
 * the moment of the call, so they must run while that state still describes the event.
 */
#pragma once

#include <string_view>

namespace korvath {

class CharProperties;

/// Names the statistics events and hands them to the game server's batch.
class Stats {
public:
    // Everything here is static, so there is nothing for an instance to hold.
    Stats() = delete;

    static constexpr std::string_view GAME_LOADED_NEW_PLAYER = "GAME_LOADED_NEW_PLAYER";
    static constexpr std::string_view GAME_LOADED_EXISTING_PLAYER = "GAME_LOADED_EXISTING_PLAYER";
    static constexpr std::string_view FB_POST = "FB_POST_";  ///< followed by the share id
    static constexpr std::string_view FB_INVITE_SENT = "FB_INVITE_SENT_";
    static constexpr std::string_view EXTERNAL_LINK_PLAY_PC = "EXTERNAL_LINK_PLAY_PC";
    static constexpr std::string_view EXTERNAL_LINK_PLAY_IOS = "EXTERNAL_LINK_PLAY_IOS";
    static constexpr std::string_view EXTERNAL_LINK_PLAY_ANDROID = "EXTERNAL_LINK_PLAY_ANDROID";
    static constexpr std::string_view EXTERNAL_LINK_RATE = "EXTERNAL_LINK_RATE";
    static constexpr std::string_view EXTERNAL_LINK_FB = "EXTERNAL_LINK_FB";
    static constexpr std::string_view EXTERNAL_LINK_TWITTER = "EXTERNAL_LINK_TWITTER";
    static constexpr std::string_view EXTERNAL_LINK_COMIC_MAIN = "EXTERNAL_LINK_COMIC_MAIN";
    static constexpr std::string_view EXTERNAL_LINK_COMIC_SLIDE = "EXTERNAL_LINK_COMIC_SLIDE";
    static constexpr std::string_view INTERNAL_OPEN_HELP = "INTERNAL_OPEN_HELP";
    static constexpr std::string_view INTERNAL_OPEN_EXTRAS = "INTERNAL_OPEN_EXTRAS";
    static constexpr std::string_view INTERNAL_OPEN_MONSTERPEDIA = "INTERNAL_OPEN_MONSTERPEDIA";
    static constexpr std::string_view INTERNAL_OPEN_LEADERBOARDS = "INTERNAL_OPEN_LEADERBOARDS";

    /// Counts the event under this platform's prefix. It is dropped while nobody is logged in.
    static void send(std::string_view id, int count = 1);

    static void onMissionStart();
    // Must be called while the finished level is still the current game, since result and clock
    // are read from it.
    static void onMissionEnded();
    static void onCharUpgraded(const CharProperties& props);
    static void onAchievement(std::string_view id);
    // Expects the new star to be in the player's count already.
    static void onStarCollected();
};

}  // namespace korvath
