#pragma once

namespace korvath {

/// A side of the stage, numbered as on a numeric keypad.
enum class Direction { Down = 2, Left = 4, None = 5, Right = 6, Up = 8 };

}  // namespace korvath
