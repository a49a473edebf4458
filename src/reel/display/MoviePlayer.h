#pragma once

#include <memory>
#include <vector>

#include "platform/animation/Animatable.h"
#include "platform/display/Sprite.h"

namespace reel {

class Movie;

/// Advances every movie that is added below a container, except those that another movie advances.
class MoviePlayer final : public platform::Disposable, public platform::Animatable {
public:
    explicit MoviePlayer(platform::Sprite& displayRoot);
    ~MoviePlayer() override { releaseMovies(); }

    void advanceTime(double dt) override;

private:
    void onDispose() override { releaseMovies(); }
    void addMovies(platform::DisplayObject& object);
    void removeMovies(platform::DisplayObject& object);
    void releaseMovies();

    std::vector<std::weak_ptr<Movie>> movies_;  ///< the last is advanced first
};

}  // namespace reel
