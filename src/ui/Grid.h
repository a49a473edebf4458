#pragma once

#include "platform/display/DisplayObject.h"

namespace korvath {

/// Where the rows of a list lie: down the first column, then down the next.
struct Grid {
    int xCount;     ///< columns
    int yCount;     ///< cells in a column
    double xSpace;  ///< px from one column to the next
    double ySpace;  ///< px from one cell to the next

    constexpr int capacity() const { return xCount * yCount; }

    constexpr platform::Point cell(int index) const {
        const int column = index / yCount;
        return {column * xSpace, index % yCount * ySpace};
    }
};

}  // namespace korvath
