#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "progression/online/SocialSdk.h"

namespace korvath {

/// Runs the social bridge's commands on a phone, and answers with the messages that a host page would send.
class FaceBookMobile {
public:
    FaceBookMobile() = delete;

    /// Set by the mobile entry where the device has the library. Without it, commands do nothing.
    static inline std::shared_ptr<SocialSdk> FB_Object;
    static inline std::function<void(std::string_view message)> call_responses;

    static void initialize();
    static void call(std::string_view command, std::string_view params);
    static void reset();

private:
    using OnJson = void (*)(const std::string& json);

    static void checkLogin();
    static void login();
    static void onSessionOpened(const SocialSdk::SessionResult& result);
    static void requestMe();
    static void requestInvitable();
    /// Android asks the graph host directly instead of going through the library.
    static void getFromGraphHost(std::string_view path, OnJson onAnswer);
    static void processResponseMe(const std::string& json);
    static void processResponseInvitable(const std::string& json);
    static void processTellFriends(std::string_view params);
    static void share(std::string_view params);
    static void callExternal(std::string_view message);

    /// A secret: it must never reach a log.
    static inline std::string access_token;
};

}  // namespace korvath
