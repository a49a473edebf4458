#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/animation/Animatable.h"
#include "platform/display/Sprite.h"
#include "platform/system/Signal.h"

namespace reel {

class Layer;
class Library;
class MoviePlayer;
struct MovieMold;

/// A sprite that shows the keyframes of its layers, frame by frame. It loops from frame 0 as soon as a
/// scheduler advances it, and leaves every scheduler for good when it leaves the stage.
///
/// Whatever a layer shows is a child that carries the layer's name. A bad position or time throws.
class Movie : public platform::Sprite, public platform::Animatable {
public:
    /// A frame number, or a label, which stands for the first frame that carries it.
    using Position = std::variant<int, std::string_view>;

    static const std::string_view FIRST_FRAME;
    static const std::string_view LAST_FRAME;
    static constexpr int NO_FRAME = -1;

    /// The mold's labels must be filled. The layers make their displays from `library` at once.
    Movie(std::shared_ptr<const MovieMold> mold, double frameRate, const Library& library);
    ~Movie() override;

    /// Each label of each frame that is entered or jumped to. A jump asked for by a listener waits until it returns.
    platform::Signal<std::string_view> labelPassed;
    platform::Signal<Movie&> lastFrameReached;

    int frame() const { return frame_; }
    int numFrames() const { return numFrames_; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isFlipBook() const { return isFlipBook_; }
    bool isAnimation() const { return isFlipBook_ || numFrames_ > 1; }
    bool hasLabel(std::string_view label) const { return getFrameForLabel(label) != NO_FRAME; }
    double frameRate() const { return frameRate_; }
    /// Also jumps to frame 0.
    void setFrameRate(double framesPerSecond);

    /// Plays without end, forgetting the stop frame.
    Movie& loop();
    /// Plays on, unless it stands on the stop frame.
    Movie& play();
    /// Holds this movie and those inside it.
    Movie& stop();
    /// Holds this movie's frame while those inside it go on.
    Movie& playChildrenOnly();
    Movie& stopAt(Position position);
    Movie& playTo(Position position) { return stopAt(position).play(); }
    Movie& playOnce() { return playTo(LAST_FRAME); }
    /// Jumps without starting or stopping.
    Movie& goTo(Position position);
    Movie& jumpAndStop(Position position) { return goTo(position).stop(); }
    Movie& jumpAndPlay(Position position) { return goTo(position).play(); }
    void stepForward() { jumpAndStop((frame_ + 1) % numFrames_); }
    void stepBackward() { jumpAndStop((frame_ + numFrames_ - 1) % numFrames_); }

    void advanceTime(double dt) override;
    /// Around what the layers show now, not around the displays of all keyframes.
    platform::Rectangle boundsUnder(const platform::Matrix& matrix) const override;

protected:
    void onDispose() override;
    void onRemovedFromStage() override;

private:
    friend class Layer;
    friend class MoviePlayer;

    enum class State { Stopped, PlayingChildrenOnly, Playing };

    /// A parent's layer has begun to show this movie: it restarts, and sits out the tick in progress.
    void addedToLayer();
    int extractFrame(Position position) const;
    int getFrameForLabel(std::string_view label) const;
    double duration() const { return numFrames_ / frameRate_; }
    void advancePlayHead(double dt);
    /// With `dt` 0 it is a jump.
    void updateFrame(int newFrame, double dt);
    void enterFrame(int newFrame, double dt);
    void emitLabels(int firstFrame, int frameCount);

    std::shared_ptr<const MovieMold> mold_;
    std::vector<Layer> layers_;
    double frameRate_;
    bool isFlipBook_;
    int numFrames_ = 0;
    int frame_ = NO_FRAME;
    int stopFrame_ = NO_FRAME;
    int pendingFrame_ = NO_FRAME;
    State state_ = State::Playing;
    double playTime_ = 0;  ///< seconds into the loop
    bool isUpdatingFrame_ = false;
    bool skipAdvanceTime_ = false;
    const MoviePlayer* player_ = nullptr;
};

}  // namespace reel
