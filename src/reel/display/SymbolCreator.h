#pragma once

#include "platform/display/Sprite.h"

namespace reel {

class Library;

/// Makes the displays of one symbol.
class SymbolCreator {
public:
    virtual ~SymbolCreator() = default;
    virtual platform::SpritePtr create(const Library& library) const = 0;
};

}  // namespace reel
