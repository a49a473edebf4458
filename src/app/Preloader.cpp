/*
 * Shows loading in two stages. The first frame counts as the program's arrival: it shows 20%, sets
 * the two static callbacks and then has the root started, which reports the archives' progress
 * through them. The last callback shows 100% and disposes the screen. The pictures are baked into
 * the program, so they can be shown before any archive is in.
 */
#include "app/Preloader.h"

#include <cmath>

#include <fmt/format.h>

#include "app/BakedFiles.h"
#include "platform/display/BlurFilter.h"

namespace korvath {

namespace {

constexpr std::string_view ResPreloaderBg = "loading_backdrop.png";
constexpr std::string_view ResPreloaderLine = "loading_line.png";

constexpr double lineY = 447;
constexpr double lineXBegin = 255;
constexpr double lineXEnd = 506;
constexpr double LINE_INITIAL_SCALE = 0.1;
/// The line's picture has two pixels to each of the layout's.
constexpr double LINE_RESOLUTION = 2;

constexpr platform::Rectangle PERCENT_BOX{442, 391, 141, 40};
constexpr double PERCENT_FONT_SIZE = 28;
constexpr double percentMaxProgram = 0.2;
// The archives' progress is spread over 20% to 99%, so that 100% is left for onResourcesLoaded().
constexpr double percentMaxAssets = 0.99;
constexpr std::uint32_t PERCENT_GLOW_COLOR = 0x00CCFF;
constexpr double PERCENT_GLOW_STRENGTH = 3;  ///< at full alpha
constexpr double PERCENT_GLOW_BLUR = 0.75;   ///< some 3 px

std::shared_ptr<platform::Image> bakedImage(std::string_view file, double resolution = 1) {
    return std::make_shared<platform::Image>(
        platform::Texture::fromBitmap(platform::Bitmap::fromPng(bakedFiles().at(file)), resolution));
}

}  // namespace

Preloader::Preloader(std::function<void()> onProgramLoaded) : onProgramLoaded_(std::move(onProgramLoaded)) {
    showPictures();
    addEventListener(this, platform::Event::ENTER_FRAME, [this] { loadingFinished(); });
}

std::shared_ptr<platform::Image> Preloader::makeBackdrop(double width, double height) {
    auto backdrop = bakedImage(ResPreloaderBg);
    backdrop->setName("loading_backdrop");
    backdrop->setWidth(width);
    backdrop->setHeight(height);
    return backdrop;
}

std::string Preloader::percentText(double value) {
    constexpr double ROUNDING_SLACK = 1e-6;  // 0.595 must not show as 59.4.
    // Counts whole tenths of a percent: 0.3975 gives 397, which is printed as 39 and 7.
    const auto tenths = static_cast<int>(std::floor(value * 1000 + ROUNDING_SLACK));
    return fmt::format("{}.{}%", tenths / 10, tenths % 10);
}

void Preloader::showPictures() {
    addChild(makeBackdrop(WIDTH, HEIGHT));

    picLine_ = addChild(bakedImage(ResPreloaderLine, LINE_RESOLUTION));
    picLine_->setName("loading_line");
    picLine_->setPosition(lineXBegin, lineY);
    picLine_->setScaleX(LINE_INITIAL_SCALE);

    tfPercent_ = emplaceChild<platform::TextField>(PERCENT_BOX.width, PERCENT_BOX.height, percentText(0), "",
                                                   PERCENT_FONT_SIZE, 0xFFFFFF);
    tfPercent_->setName("loading_percent");
    tfPercent_->setPosition(PERCENT_BOX.x, PERCENT_BOX.y);
    tfPercent_->setFilter(
        platform::BlurFilter::createGlow(PERCENT_GLOW_COLOR, PERCENT_GLOW_STRENGTH, PERCENT_GLOW_BLUR, 1));
}

void Preloader::updateTextPercents(double value) {
    tfPercent_->setText(percentText(value));
}

void Preloader::loadingFinished() {
    // Start-up must run once; with the listener left in place, each frame would start another
    // root.
    removeEventListener(this, platform::Event::ENTER_FRAME);
    picLine_->setScaleX(1);
    updateTextPercents(percentMaxProgram);
    startup();
}

void Preloader::startup() {
    const platform::Tie tie(this);
    // Both are set before the root is started, since it takes a filled cbLoadProgress as the sign
    // that there is a loading screen.
    cbLoadProgress = tie.guard([this](double progress) { onResourcesProgress(progress); });
    cbLoadFinished = tie.guard([this] { onResourcesLoaded(); });
    onProgramLoaded_();
}

void Preloader::onResourcesProgress(double progress) {
    // Halfway through, the line stands at 380.5 and the text says 59.5%.
    picLine_->setX(std::lerp(lineXBegin, lineXEnd, progress));
    updateTextPercents(std::lerp(percentMaxProgram, percentMaxAssets, progress));
}

void Preloader::onResourcesLoaded() {
    updateTextPercents(1);
    dispose();
}

}  // namespace korvath
