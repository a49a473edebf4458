#include "progression/online/DesktopHost.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <fmt/format.h>

#include "config/Config.h"
#include "platform/system/Console.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/MainQueue.h"
#include "progression/online/GameServerClient.h"
#include "progression/online/Protocol.h"
#include "utils/Utils.h"

namespace korvath {

namespace {

constexpr std::string_view STORE_NAME = "local_player";
constexpr std::string_view ID_KEY = "id";
constexpr int ID_LENGTH = 20;

bool isPlayerId(std::string_view text) {
    return text.size() == ID_LENGTH && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

/// What cannot be read where the id should be is kept beside the new one, as an unreadable save record is. An id that
/// cannot be kept still serves for this run.
std::string readOrMakeId() {
    const platform::KeyValueStore store(STORE_NAME);
    std::string newId = Utils::generateRandomString(ID_LENGTH);
    try {
        try {
            if (const auto id = store.read(ID_KEY); id && isPlayerId(*id)) return *id;
        } catch (const std::system_error& error) {
            platform::Console::error(fmt::format("The player's id cannot be read: {}", error.what()));
            platform::Console::error("It is kept as " + store.setAside(ID_KEY).string());
        }
        store.write(ID_KEY, newId);
    } catch (const std::system_error& error) {
        platform::Console::error(fmt::format("The player's id cannot be kept: {}", error.what()));
    }
    return newId;
}

}  // namespace

void DesktopHost::AS_Call(std::string_view command, std::string_view /*parameter*/) {
    if (command == protocol::CHECK_LOGIN || command == protocol::DO_LOGIN) {
        answer(std::string(protocol::LOGIN_CONNECTED));
        // The player goes by the name and picture of anyone who is not logged in: nothing of the machine's
        // account is theirs to publish on the server's lists.
        answer(fmt::format("{}{}::{}::{}", protocol::ME, playerId(), GameServerClient::LOCAL_USER_NAME,
                           Config::DEFAULT_PICTURE_URL));
    } else if (command == protocol::GET_FRIENDS) {
        answer(std::string(protocol::FRIEND_LIST));
    }
}

void DesktopHost::answer(std::string message) {
    platform::MainQueue::post(this, [this, message = std::move(message)] {
        if (receiver_) receiver_(message);
    });
}

const std::string& DesktopHost::playerId() {
    if (playerId_.empty()) playerId_ = readOrMakeId();
    return playerId_;
}

}  // namespace korvath
