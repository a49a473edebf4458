#pragma once

#include <string>

#include "platform/system/Disposable.h"
#include "progression/online/HostPage.h"

namespace korvath {

/// Hosts the game on a desktop, where there is no social network.
///
/// It logs in a local player, so that the top lists show that player once: an id that is made once and
/// kept in the local store, under the name of a player who is not logged in. That player has no friends
/// to invite, and no post or invitation is ever confirmed.
class DesktopHost final : public HostPage, public platform::Disposable {
public:
    void addCallback(Receiver JS_Call) override { receiver_ = std::move(JS_Call); }
    void AS_Call(std::string_view command, std::string_view parameter) override;

private:
    void answer(std::string message);
    const std::string& playerId();

    Receiver receiver_;
    std::string playerId_;
};

}  // namespace korvath
