#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace reel {

class Library;
class Movie;
struct LayerMold;

/// Plays one layer of a movie. The displays of all keyframes are made at once and shown in turn, so playing
/// allocates nothing.
class Layer {
public:
    /// Adds its displays to `movie`. `mold` must outlive the layer.
    Layer(Movie& movie, const LayerMold& mold, const Library& library, bool flipbook);

    /// Sends the keyframe cursor, which otherwise only moves forward, back to the start.
    void movieLooped() { keyframeIndex_ = 0; }
    void drawFrame(int frame);
    /// Advances the current display, if that is a movie.
    void advanceTime(double dt);
    /// Widens `bounds` by what the layer shows; `matrix` applies to the movie's own space.
    void expandBounds(const platform::Matrix& matrix, platform::Rectangle& bounds) const;
    void dispose();

private:
    /// Makes `display` the one that carries the layer's name.
    void switchTo(const platform::SpritePtr& display);
    void placeDisplay(int frame);

    const LayerMold* mold_;
    std::vector<platform::SpritePtr> displays_;  ///< one per keyframe; none if the layer never shows a symbol
    platform::SpritePtr currentDisplay_;
    std::shared_ptr<Movie> currentMovie_;  ///< the current display, if it is a movie
    std::size_t keyframeIndex_ = 0;
};

}  // namespace reel
