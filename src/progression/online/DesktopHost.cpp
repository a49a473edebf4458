#include "progression/online/DesktopHost.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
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

/// The id in what is stored, where an editor or `echo` may have left a line break or blanks around it.
std::optional<std::string> idIn(std::string_view stored) {
    constexpr std::string_view SPACE = " \t\r\n";
    const auto first = stored.find_first_not_of(SPACE);
    if (first == stored.npos) return std::nullopt;
    const auto id = stored.substr(first, stored.find_last_not_of(SPACE) + 1 - first);
    return isPlayerId(id) ? std::optional<std::string>(id) : std::nullopt;
}

/// What the store holds as the id: the id, or else why it holds none that serves. Neither when nothing was stored.
struct StoredId {
    std::optional<std::string> id;
    std::optional<std::string> fault;
};

StoredId readId(const platform::KeyValueStore& store) {
    try {
        const auto stored = store.read(ID_KEY);
        if (!stored) return {};
        if (auto id = idIn(*stored)) return {.id = std::move(id)};
        return {.fault = fmt::format("The player's id is not {} letters and digits: '{}'", ID_LENGTH,
                                     platform::excerpt(*stored))};
    } catch (const std::system_error& error) {
        return {.fault = fmt::format("The player's id cannot be read: {}", error.what())};
    }
}

/// What stands where the id should be but serves as none is kept beside the new one, as an unreadable save record is,
/// for the player's place on the top lists goes with it. Where the disk fails to keep either, the new id serves for
/// this run only.
std::string readOrMakeId() {
    // Drawn whatever the disk holds, so that a seed gives the same run with any store.
    std::string newId = Utils::generateRandomString(ID_LENGTH);
    const platform::KeyValueStore store(STORE_NAME);
    const auto [id, fault] = readId(store);
    if (id) return *id;
    try {
        if (fault) {
            platform::Console::error(*fault);
            platform::Console::error("It is kept as " + store.setAside(ID_KEY).string());
        }
        store.write(ID_KEY, newId);
    } catch (const std::system_error& error) {
        platform::Console::error(fmt::format("The player's new id serves for this run only: {}", error.what()));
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
