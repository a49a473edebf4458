/*
 * Makes a floating word that runs by itself from construction to disposal. The constructor lays
 * out the text and calls `springUp`, whose end starts `flyOut`, whose end disposes of the sprite.
 * The tweens act on the inner text, which leaves the sprite's own position to the caller.
 */
#include "ui/alerts/UITextPop.h"

#include <numbers>
#include <span>

#include "platform/animation/Juggler.h"
#include "platform/display/BlurFilter.h"
#include "ui/UIController.h"
#include "utils/Locale.h"
#include "vq/math/VQMath.h"

namespace korvath {

using namespace platform;
using vq::VQMath;

namespace {

constexpr std::string_view BAD_MESSAGES[] = {"BAD_MSG_OUCH", "BAD_MSG_HURTS", "BAD_MSG_OOPS"};
constexpr std::string_view GOOD_MESSAGES[] = {"GOOD_MSG_WOW",  "GOOD_MSG_YEAH", "GOOD_MSG_GOTCHA",
                                              "GOOD_MSG_BOOM", "GOOD_MSG_COOL", "GOOD_MSG_AWESOME"};

constexpr double MAX_TILT = std::numbers::pi / 8;
constexpr double SPRING_TIME = 0.4;  ///< s
constexpr std::uint32_t HALO_COLOR = 0xFFF0E0;
constexpr double HALO_DENSITY = 5;

std::string_view anyOf(std::span<const std::string_view> ids) {
    return ids[VQMath::randomInt(0, static_cast<double>(ids.size()))];
}

// A stand-for-random message is first swapped for one of its ids and then translated like any
// other, so each pop draws its own cry.
std::string textOf(std::string_view message) {
    if (message == UITextPop::BADMESSAGE) message = anyOf(BAD_MESSAGES);
    if (message == UITextPop::GOODMESSAGE) message = anyOf(GOOD_MESSAGES);
    return Locale::translate(message, true);
}

/// Whether a word of this colour would be lost in the scenery, which is dark and often red.
bool isDark(std::uint32_t color) {
    constexpr double DIMMEST_READABLE = 140;
    // Green weighs most. Pure red gives 0.3 * 255 = 76.5 and gets a halo; pure green gives 0.59 *
    // 255 = 150.45 and does not.
    const double luma = 0.3 * (color >> 16 & 0xFF) + 0.59 * (color >> 8 & 0xFF) + 0.11 * (color & 0xFF);
    return luma < DIMMEST_READABLE;
}

// Offsets from the pop's own origin, where the text starts. With any other direction the word
// grows and fades on the spot.
Point flightOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, -250};
        case Direction::Down: return {0, 200};
        case Direction::Right: return {200, 0};
        case Direction::Left: return {-200, 0};
        default: return {};
    }
}

}  // namespace

UITextPop::UITextPop(std::string_view message, Direction direction, std::uint32_t color, double flyOutSeconds,
                     std::string_view font, double fontSize)
    : text_(emplaceChild<TextField>(100, 60, textOf(message), std::string(font), fontSize, color)),
      dir(direction),
      flyOutTime(static_cast<int>(flyOutSeconds)) {
    setTouchable(false);
    text_->setHAlign(HAlign::Left);
    text_->setAutoSize(AutoSize::Horizontal);
    // The pivot depends on the size of the text, so it is aligned after the automatic sizing is
    // set.
    text_->alignPivot();
    if (isDark(color)) text_->setFilter(BlurFilter::createOutline(HALO_COLOR, HALO_DENSITY));
    springUp();
}

void UITextPop::springUp() {
    // This scale stays for the pop's whole life, as only the text is tweened. It shortens the
    // flight too: at 0.8, a rise of 250 covers 200 in the container. The text's tilt is not
    // tweened back either.
    setScale(VQMath::randomNum(0.7, 1));
    text_->setRotation(VQMath::randomSpread(MAX_TILT));
    text_->setAlpha(0);
    text_->setScaleX(VQMath::randomNum(0.4, 0.75));
    text_->setScaleY(VQMath::randomNum(0.4, 0.75));
    UIController::juggler->tween(text_, SPRING_TIME, Ease::OutBack).scale(1).alpha(1).onComplete(this, [this] {
        // The pop is built before it has a parent, so the check waits until here. One that has
        // been removed by now does not take off.
        if (parent()) flyOut();
    });
}

void UITextPop::flyOut() {
    const Point flight = flightOf(dir);
    UIController::juggler->tween(text_, flyOutTime, Ease::InBack)
        .moveTo(flight.x, flight.y)
        .scale(1.5)
        .alpha(0.1)
        .onComplete(this, [this] { dispose(); });
}

}  // namespace korvath
