/*
 * Checks a library that has been read, and throws a runtime_error at the first fault. The movie
 * check needs the library alone, the reference check also needs the chosen texture group, and the
 * region check needs the size of an atlas picture. Nesting is measured by a depth-first walk that
 * keeps its result for each movie, so a movie shown in many places is unfolded only once.
 */
#include "reel/mold/Validation.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/system/Console.h"
#include "reel/mold/LibraryMold.h"

namespace reel {
namespace {

constexpr double MIN_FRAME_RATE = 0.001;
constexpr double MAX_FRAME_RATE = 1000;
constexpr int MAX_DEPTH = 64;
constexpr long MAX_DISPLAYS = 200'000;
constexpr long MAX_LIBRARY_FRAMES = 2'000'000;

/// Measures the display tree that each movie unfolds into, visiting every movie once.
class NestingCheck {
public:
    explicit NestingCheck(const std::vector<MovieMold>& movies) {
        // The keys are views of the movies' ids and the nodes point at the movies, so the vector
        // must stay unchanged while the check lives.
        for (const auto& movie : movies) nodes_[movie.id].mold = &movie;
    }

    void run() {
        for (auto& [id, node] : nodes_) measure(node, 1);
    }

private:
    struct Node {
        const MovieMold* mold = nullptr;
        bool isOpen = false;  ///< it is being measured further up the stack
        int height = 0;       ///< 0 until it has been measured
        long displays = 1;
    };

    void measure(Node& node, int depth) {
        // An open movie is its own ancestor here, as when A shows B and B shows A. Without this
        // test the walk would go round until the depth limit and report the wrong fault.
        if (node.isOpen) fail(node, "contains itself");
        // This comes before the early return because a movie measured near the top may turn up
        // again further down: height 40 at depth 30 makes 70 and fails. It also bounds this
        // function's own recursion.
        if (depth + node.height > MAX_DEPTH) fail(node, "is nested too deeply");
        if (node.height > 0) return;
        node.isOpen = true;
        int tallestChild = 0;
        for (const auto& layer : node.mold->layers) {
            const KeyframeMold* previous = nullptr;
            for (const auto& keyframe : layer.keyframes) {
                // Neighbouring keyframes with the same ref count as one display, so the refs A, A,
                // B, A count three. Two empty keyframes in a row match as well.
                const bool sharesDisplay = previous && previous->ref == keyframe.ref;
                previous = &keyframe;
                if (sharesDisplay) continue;
                Node* child = movieShownBy(keyframe);
                if (child) {
                    measure(*child, depth + 1);
                    tallestChild = std::max(tallestChild, child->height);
                }
                // The count starts at 1 for the movie itself. A movie with two images holds 3, and
                // one that shows it on two layers holds 1 + 3 + 3 = 7.
                node.displays += child ? child->displays : 1;
                // Testing after each addition keeps the sum small. Counts can double with each
                // level, so a test at the end could come after an overflow.
                if (node.displays > MAX_DISPLAYS) fail(node, "holds too many displays");
            }
        }
        // A movie without child movies gets height 1, which leaves 0 to mean unmeasured.
        node.height = tallestChild + 1;
        node.isOpen = false;
    }

    Node* movieShownBy(const KeyframeMold& keyframe) {
        // Images and unknown symbols both give null and count as a single display.
        const auto found = keyframe.ref ? nodes_.find(*keyframe.ref) : nodes_.end();
        return found == nodes_.end() ? nullptr : &found->second;
    }

    [[noreturn]] static void fail(const Node& node, std::string_view fault) {
        throw std::runtime_error(fmt::format("Movie '{}' {}", platform::excerpt(node.mold->id), fault));
    }

    std::map<std::string_view, Node> nodes_;
};

}  // namespace

void validateMovies(const LibraryMold& library) {
    if (library.frameRate < MIN_FRAME_RATE || library.frameRate > MAX_FRAME_RATE) {
        throw std::runtime_error(fmt::format("Invalid frame rate {}", library.frameRate));
    }
    long frames = 0;
    for (const auto& movie : library.movies) frames += movie.frames();
    if (frames > MAX_LIBRARY_FRAMES) throw std::runtime_error("The library has too many frames");
    NestingCheck(library.movies).run();
}

void validateReferences(const LibraryMold& library, const TextureGroupMold& group) {
    // The set holds views into the library and the group, which both outlive it.
    std::set<std::string_view> symbols;
    for (const auto& movie : library.movies) symbols.insert(movie.id);
    for (const auto& atlas : group.atlases) {
        for (const auto& image : atlas.textures) symbols.insert(image.symbol);
    }
    for (const auto& patchwork : group.patchworks) symbols.insert(patchwork.image.symbol);
    for (const auto& movie : library.movies) {
        for (const auto& layer : movie.layers) {
            for (const auto& keyframe : layer.keyframes) {
                if (!keyframe.ref || symbols.contains(*keyframe.ref)) continue;
                throw std::runtime_error(fmt::format("Movie '{}' shows '{}', which is not in the library",
                                                     platform::excerpt(movie.id), platform::excerpt(*keyframe.ref)));
            }
        }
    }
}

void validateRegions(const AtlasMold& atlas, double width, double height) {
    for (const auto& [symbol, region, origin] : atlas.textures) {
        // Touching the far edge is allowed: x = 100 with width 28 fits a picture 128 wide.
        const bool fits = std::min({region.x, region.y, region.width, region.height}) >= 0 &&
                          region.x + region.width <= width && region.y + region.height <= height;
        if (!fits) {
            throw std::runtime_error(fmt::format("Image '{}' lies outside atlas '{}'", platform::excerpt(symbol),
                                                 platform::excerpt(atlas.file)));
        }
    }
}

}  // namespace reel
