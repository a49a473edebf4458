#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace korvath {

/// The loading screen of desktop and web builds: a backdrop, a percentage, and a line that grows while the
/// program arrives and then travels while its archives do. It takes itself off when they are in.
class Preloader final : public platform::Sprite {
public:
    /// The size that it is laid out for, which is also that of the window when it opens.
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 576;
    /// Of the window around it.
    static constexpr std::uint32_t BACKGROUND_COLOR = 0x999999;

    /// How the root reports to the screen; empty until there is one.
    static inline std::function<void(double progress)> cbLoadProgress;
    static inline std::function<void()> cbLoadFinished;

    /// `onProgramLoaded` is called at the first frame, by when all of a native program is there.
    explicit Preloader(std::function<void()> onProgramLoaded);

    /// The backdrop alone, `width` by `height`. Mobile builds show just this.
    static std::shared_ptr<platform::Image> makeBackdrop(double width, double height);
    /// 0.3975 gives "39.7%": cut, never rounded up.
    static std::string percentText(double value);

private:
    void showPictures();
    void updateTextPercents(double value);
    /// The program itself has arrived.
    void loadingFinished();
    void startup();
    void onResourcesProgress(double progress);
    void onResourcesLoaded();

    std::function<void()> onProgramLoaded_;
    platform::DisplayObjectPtr picLine_;
    std::shared_ptr<platform::TextField> tfPercent_;
};

}  // namespace korvath
