/*
 * Keeps a list of the outermost movies under a display root and passes each time step on to them.
 * The root's added and removed events change the list, and `player_` in a movie marks the player
 * that lists it. Both handlers walk the event's target with one visitor that stops at the first
 * movie on each branch.
 */
#include "reel/display/MoviePlayer.h"

#include <ranges>

#include "reel/display/Movie.h"

namespace reel {

using platform::DisplayObject;
using platform::Event;

namespace {

/// Visits the movies at or below `object`, last child first, without looking inside them.
template <class Visitor>
void forEachOutermostMovie(DisplayObject& object, const Visitor& visit) {
    if (auto* movie = dynamic_cast<Movie*>(&object)) {
        visit(*movie);
    } else if (const auto* sprite = dynamic_cast<platform::Sprite*>(&object)) {
        for (const auto& child : sprite->children() | std::views::reverse) forEachOutermostMovie(*child, visit);
    }
}

}  // namespace

MoviePlayer::MoviePlayer(platform::Sprite& displayRoot) {
    displayRoot.addEventListener(this, Event::ADDED,
                                 [this](Event& event) { addMovies(*event.targetAs<DisplayObject>()); });
    displayRoot.addEventListener(this, Event::REMOVED,
                                 [this](Event& event) { removeMovies(*event.targetAs<DisplayObject>()); });
}

void MoviePlayer::advanceTime(double dt) {
    const auto movies = movies_;  // A label's listener may add or remove some.
    for (const auto& reference : movies | std::views::reverse) {
        // The copy can still name movies that have died or left since the step began: the lock
        // drops the former, the `player_` test the latter.
        const auto movie = platform::lockLive(reference);
        if (movie && movie->player_ == this) movie->advanceTime(dt);
    }
}

void MoviePlayer::addMovies(DisplayObject& object) {
    forEachOutermostMovie(object, [this](Movie& movie) {
        // A movie put straight into another movie arrives here as outermost too, so its parent is
        // checked. The `player_` test prevents a second listing.
        if (movie.player_ || dynamic_cast<Movie*>(movie.parent())) return;
        movie.player_ = this;
        movies_.push_back(movie.sharedAs<Movie>());
    });
}

void MoviePlayer::removeMovies(DisplayObject& object) {
    forEachOutermostMovie(object, [this](Movie& movie) {
        if (movie.player_ != this) return;
        movie.player_ = nullptr;
        std::erase_if(movies_, [&movie](const auto& listed) { return listed.lock().get() == &movie; });
    });
}

void MoviePlayer::releaseMovies() {
    // Runs on disposal and again on destruction; the second run finds an empty list.
    for (const auto& reference : std::exchange(movies_, {})) {
        if (const auto movie = reference.lock()) movie->player_ = nullptr;
    }
}

}  // namespace reel
