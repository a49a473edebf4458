#include "game/gadgets/LightningBolt.h"

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Image.h"
#include "platform/render/Texture.h"
#include "reel/display/Library.h"
#include "vq/math/VQMath.h"

namespace korvath {

using platform::Point;
using vq::VQMath;

namespace {

constexpr int NUM_PIECES = 20;
constexpr double PIECE_LEN = 5;
constexpr double LEN_VARIANCE = 10;    ///< px that a piece may be longer
constexpr double WIDTH_VARIANCE = 20;  ///< px that a corner may lie off the straight line
constexpr double THICKNESS = 2;
constexpr double REDRAW_PAUSE = 1.0 / 20;  ///< s
constexpr double FADE_DELAY = 0.1;         ///< s
constexpr std::uint32_t GLOW_COLOR = 0x00FF99;

/// The solid middle of the soft disc. Squeezed to a line, the whole disc would be too faint to see.
platform::TexturePtr coreOf(const platform::Texture& disc) {
    constexpr double RIM = 0.4;  ///< of the disc's width, cut from each side
    const platform::Rectangle whole{0, 0, disc.width(), disc.height()};
    return platform::Texture::fromTexture(disc, whole.inflated(-RIM * whole.width, -RIM * whole.height));
}

}  // namespace

LightningBolt::LightningBolt() {
    const auto core = coreOf(*Vars::library->getImageTexture("par_tex_round"));
    for (int i = 0; i < NUM_PIECES; ++i) {
        const auto piece = addChild(std::make_shared<platform::Image>(core));
        piece->alignPivot(platform::HAlign::Left);
        piece->setHeight(THICKNESS);
    }
    setFilter(platform::BlurFilter::createGlow(GLOW_COLOR, 4, 2, 0.2));
}

void LightningBolt::fadeOut(double time) {
    Vars::game->juggler->tween(this, time, platform::Ease::OutInBounce)
        .delay(FADE_DELAY)
        .alpha(0)
        .onComplete(this, [this] { dispose(); });
}

void LightningBolt::onUpdate(double x, double y, double time) {
    redrawTimer_ -= time;
    if (redrawTimer_ <= 0) {
        redraw();
        redrawTimer_ += REDRAW_PAUSE;
    }
    const Point way = Point{x, y} - position();
    setRotation(way.angle());
    setScaleX(way.length() / drawnLength_);
}

void LightningBolt::redraw() {
    Point corner;
    for (const auto& piece : children()) {
        const Point next{corner.x + PIECE_LEN + VQMath::randomNum(0, LEN_VARIANCE),
                         VQMath::randomSpread(WIDTH_VARIANCE)};
        const Point way = next - corner;
        piece->setPosition(corner);
        piece->setRotation(0);
        piece->setWidth(way.length() * VQMath::randomNum(0.9, 1.4));
        piece->setRotation(way.angle());
        corner = next;
    }
    drawnLength_ = corner.x;
}

}  // namespace korvath
