#pragma once

#include <functional>

#include "progression/online/GameServerClient.h"
#include "progression/online/SocialBridge.h"

namespace korvath {

/// The one door to the online services: the game server, the social network and the store's rating page.
///
/// No online failure is ever shown to the player. A request that fails simply never calls back.
class ExternalUtils : public GameServerClient, public SocialBridge {
public:
    ExternalUtils() = delete;

    /// Installed by the window manager: asks whether to rate the game, and calls its argument on yes.
    static inline std::function<void(Callback yes)> showRateAlert;

    /// Connects the social network and asks who is logged in. `login_callback` runs on every log-in result.
    static void initialize(Callback login_callback = {});
    /// Offers the store's rating page.
    static void rate();

    /// Returns to the state before `initialize`. Whatever is still under way never calls back.
    static void reset();
};

}  // namespace korvath
