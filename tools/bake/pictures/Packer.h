#pragma once

#include <optional>
#include <vector>

namespace bake {

/// Finds room for rectangles on one page, as far up as there is any. It tracks all maximal free rectangles, so small
/// pictures fill the holes between large ones.
class Packer {
public:
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;

        int right() const { return x + width; }
        int bottom() const { return y + height; }
    };

    Packer(int width, int height) : free_{{0, 0, width, height}} {}

    /// Nothing if the page has no room for it.
    std::optional<Area> place(int width, int height);

    /// The size of the part of the page that is in use.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void occupy(const Area& taken);

    std::vector<Area> free_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace bake
