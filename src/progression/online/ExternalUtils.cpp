#include "progression/online/ExternalUtils.h"

#include <fmt/format.h>

#include "app/BuildData.h"
#include "config/Config.h"
#include "platform/net/Browser.h"
#include "utils/Utils.h"

namespace korvath {

namespace {

constexpr std::string_view PLAY_STORE_BASE_URI = "market://details?id=";
constexpr std::string_view PLAY_REVIEW = "&reviewId=0";

void openRatingPage() {
    const auto appId = BuildData::isIOS ? Config::APP_ID_APPSTORE : Config::APP_ID_PLAYMARKET;
    // An address with a part left unset leads nowhere, so it is not opened at all.
    if (!BuildData::isMobile || appId.empty() || (BuildData::isIOS && Config::APPSTORE_HOST.empty())) return;
    platform::Browser::open(BuildData::isIOS ? fmt::format("itms-apps://{}/app/id{}", Config::APPSTORE_HOST, appId)
                                             : fmt::format("{}{}{}", PLAY_STORE_BASE_URI, appId, PLAY_REVIEW));
}

}  // namespace

void ExternalUtils::initialize(Callback login_callback) {
    // The game is whole without any of this.
    try {
        BuildData::detectDevice();
        connect();
        get_top();
        checkLogin(std::move(login_callback));
    } catch (const std::exception& error) {
        Utils::log(fmt::format("Error: {}", error.what()));
    }
}

void ExternalUtils::rate() {
    if (showRateAlert) showRateAlert(openRatingPage);
}

void ExternalUtils::reset() {
    showRateAlert = nullptr;
    SocialBridge::reset();
    GameServerClient::reset();
}

}  // namespace korvath
