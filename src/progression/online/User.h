#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progression/online/IdableObject.h"

namespace platform {
class Sprite;
}

namespace korvath {

/// A person of the social network, or a row of a top list.
struct User : IdableObject {
    /// A placeholder, whose id no real person has.
    User();
    User(std::string userId, std::string userName, std::string pictureAddress);

    std::string name = "_noname";
    std::string picture;  ///< the address of the portrait
    std::int64_t scores = 1;
    /// Receives the portrait when it arrives. Rows only borrow it: they take it out before they are disposed.
    std::shared_ptr<platform::Sprite> sprite;
};

using Users = std::vector<std::shared_ptr<User>>;

}  // namespace korvath
