/*
 * Builds users, with the full constructor starting from the placeholder so that each user gets a
 * sprite of its own.
 */
#include "progression/online/User.h"

#include "platform/display/Sprite.h"

namespace korvath {

User::User() : IdableObject{.id = "99999999999999999999999999"}, sprite(std::make_shared<platform::Sprite>()) {}

User::User(std::string userId, std::string userName, std::string pictureAddress) : User() {
    id = std::move(userId);
    name = std::move(userName);
    picture = std::move(pictureAddress);
}

}  // namespace korvath
