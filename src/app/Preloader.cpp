#include "app/Preloader.h"

#include <cmath>

#include <fmt/format.h>

#include "app/BakedFiles.h"
#include "platform/display/BlurFilter.h"

namespace korvath {

namespace {

constexpr double LINE_Y = 447;
constexpr double LINE_X_BEGIN = 255;
constexpr double LINE_X_END = 506;
constexpr double LINE_INITIAL_SCALE = 0.1;
/// The line's picture has two pixels to each of the layout's.
constexpr double LINE_RESOLUTION = 2;

constexpr platform::Rectangle PERCENT_BOX{442, 391, 141, 40};
constexpr double PERCENT_FONT_SIZE = 28;
constexpr double PERCENT_MAX_PROGRAM = 0.2;
constexpr double PERCENT_MAX_ASSETS = 0.99;

std::shared_ptr<platform::Image> bakedImage(std::string_view file, double resolution = 1) {
    return std::make_shared<platform::Image>(
        platform::Texture::fromBitmap(platform::Bitmap::fromPng(bakedFiles().at(file)), resolution));
}

}  // namespace

Preloader::Preloader(std::function<void()> onProgramLoaded) : onProgramLoaded_(std::move(onProgramLoaded)) {
    showPictures();
    addEventListener(this, platform::Event::ENTER_FRAME, [this] {
        removeEventListener(this, platform::Event::ENTER_FRAME);
        showProgramProgress(1);
        startup();
    });
}

std::shared_ptr<platform::Image> Preloader::makeBackdrop(double width, double height) {
    auto backdrop = bakedImage("loading_backdrop.png");
    backdrop->setName("loading_backdrop");
    backdrop->setWidth(width);
    backdrop->setHeight(height);
    return backdrop;
}

std::string Preloader::percentText(double value) {
    constexpr double ROUNDING_SLACK = 1e-6;  // 0.595 must not show as 59.4.
    const auto tenths = static_cast<int>(std::floor(value * 1000 + ROUNDING_SLACK));
    return fmt::format("{}.{}%", tenths / 10, tenths % 10);
}

void Preloader::showPictures() {
    addChild(makeBackdrop(WIDTH, HEIGHT));

    line_ = addChild(bakedImage("loading_line.png", LINE_RESOLUTION));
    line_->setName("loading_line");
    line_->setPosition(LINE_X_BEGIN, LINE_Y);
    line_->setScaleX(LINE_INITIAL_SCALE);

    percent_ = emplaceChild<platform::TextField>(PERCENT_BOX.width, PERCENT_BOX.height, percentText(0), "",
                                                 PERCENT_FONT_SIZE, 0xFFFFFF);
    percent_->setName("loading_percent");
    percent_->setPosition(PERCENT_BOX.x, PERCENT_BOX.y);
    percent_->setFilter(platform::BlurFilter::createGlow(0x00CCFF, 3, 0.75, 1));
}

void Preloader::showProgramProgress(double progress) {
    line_->setScaleX(progress);
    percent_->setText(percentText(progress * PERCENT_MAX_PROGRAM));
}

void Preloader::startup() {
    const platform::Tie tie(this);
    cbLoadProgress = tie.guard([this](double progress) { onResourcesProgress(progress); });
    cbLoadFinished = tie.guard([this] { onResourcesLoaded(); });
    onProgramLoaded_();
}

void Preloader::onResourcesProgress(double progress) {
    line_->setX(std::lerp(LINE_X_BEGIN, LINE_X_END, progress));
    percent_->setText(percentText(std::lerp(PERCENT_MAX_PROGRAM, PERCENT_MAX_ASSETS, progress)));
}

void Preloader::onResourcesLoaded() {
    percent_->setText(percentText(1));
    dispose();
}

}  // namespace korvath
