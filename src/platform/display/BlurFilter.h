#pragma once

#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"

namespace platform {

/// A blur of an object, or a glow or shadow behind it. It never changes, so objects may share one.
///
/// The result is kept until the object's content changes: moving, turning, scaling and fading the object are free.
/// One unit of blur spreads a shape by some four pixels. Below 1, `resolution` makes the result coarser and wider.
class BlurFilter {
public:
    explicit BlurFilter(double blurX = 1, double blurY = 1, double resolution = 1)
        : blur_{blurX, blurY}, resolution_(resolution) {}

    /// An `alpha` above 1 makes the glow denser.
    static std::shared_ptr<BlurFilter> createGlow(std::uint32_t color = 0xFFFF00, double alpha = 1, double blur = 1,
                                                  double resolution = 0.5);
    /// A narrow glow that becomes one picture with its object, so that a pile of them takes one draw call each instead
    /// of two. It suits objects that are turned or scaled anyway, and whose content stays the same.
    static std::shared_ptr<BlurFilter> createOutline(std::uint32_t color, double alpha);
    /// `angle` is in radians.
    static std::shared_ptr<BlurFilter> createDropShadow(double distance = 4, double angle = 0.785,
                                                        std::uint32_t color = 0x000000, double alpha = 0.5,
                                                        double blur = 1, double resolution = 0.5);

    double blurX() const { return blur_.x; }
    double blurY() const { return blur_.y; }
    double resolution() const { return resolution_; }
    /// A glow or a shadow: the blurred shape in one colour, with the object itself on top.
    bool isBehind() const { return isBehind_; }
    /// Whether the result holds the object too.
    bool isFused() const { return isFused_; }
    std::uint32_t color() const { return color_; }
    double alpha() const { return alpha_; }
    Point offset() const { return offset_; }

    friend bool operator==(const BlurFilter&, const BlurFilter&) = default;

private:
    Point blur_;
    double resolution_;
    bool isBehind_ = false;
    bool isFused_ = false;
    std::uint32_t color_ = 0;
    double alpha_ = 1;
    Point offset_;
};

}  // namespace platform
