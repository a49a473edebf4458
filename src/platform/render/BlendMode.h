#pragma once

namespace platform {

/// How an object's colours join those behind it.
enum class BlendMode {
    Auto,  ///< as its parent
    Normal,
    Add,
    Multiply,
    Screen,
};

}  // namespace platform
