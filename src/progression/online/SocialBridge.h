#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "progression/online/IdableObjectList.h"
#include "progression/online/User.h"

namespace korvath {

class HostPage;

/// The social-network half of ExternalUtils: log-in, friends, invitations and posts.
///
/// It speaks a small text protocol, commands out through `FB_Call` and messages in through `JS_Call`.
/// On mobile builds FaceBookMobile is at the other end; on all others it is `hostPage`.
class SocialBridge {
public:
    using Callback = std::function<void()>;
    using OnFriends = std::function<void(const Users&)>;

    static constexpr int MAX_FRIENDS_ON_OFFER = 10;

    /// Set by the entry of a build that is not mobile. Without it, commands go nowhere.
    static inline std::shared_ptr<HostPage> hostPage;
    /// Written by the mobile entry whenever the network changes.
    static inline bool internet_connection_exists = true;
    /// Installed by the window manager.
    static inline Callback showNoInternetAlert;
    static inline std::function<void(Callback yes, Callback no)> showNoFacebookAlert;
    /// Installed by the shell; receives the border width that the host reports.
    static inline std::function<void(int width)> cb_border_update;

    static inline Users all_invitable;                     ///< the whole of the latest friend list
    static inline Users invitable_friends;                 ///< those now on offer
    static inline IdableObjectList<User> invited_friends;  ///< confirmed during this run
    static inline Users friends_in_inviting;               ///< awaiting confirmation

    /// The logged-in user, or null. There is no logging out.
    static std::shared_ptr<User> me();
    static std::shared_ptr<User> fb_me() { return me(); }
    static bool fb_connected() { return me() != nullptr; }

    /// The gate before every social feature. It only ever refuses on mobile builds, where it may
    /// `propose` to log in or `alert_internet` that there is no connection.
    static bool checkFacebook(bool propose = true, bool alert_internet = true);
    static void fb_login(Callback callback = {});
    /// Renews `invitable_friends`. The callback runs once: at once if the friends are known, else when they arrive.
    static void fb_get_invitable_friends(OnFriends callback = {});
    /// The callback runs once, when the invitation is confirmed.
    static void fb_invite_friends(Users friend_list, Callback passed_callback = {});
    static void fb_share(std::string_view name, std::string_view caption, std::string_view description,
                         std::string_view link, std::string_view picture_url, Callback passed_callback = {});

    static void JS_LOG(std::string_view message);
    static void FB_Call(std::string_view command, std::string_view param = "");
    static void JS_Call(std::string_view message);

protected:
    /// Makes the other end answer to `JS_Call`.
    static void connect();
    static void checkLogin(Callback callback);
    static void reset();
};

}  // namespace korvath
