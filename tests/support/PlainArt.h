#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/geom/Point.h"
#include "reel/display/Library.h"

namespace platform {
class SkeletonFactory;
}

namespace korvath::test {

/// Art of known sizes, so that tests of the rules hold however the real pictures are redrawn.
///
/// As a library it has every symbol: a plain square, unless a test has defined a movie of that id.
class PlainArt final : public reel::Library {
public:
    static constexpr int SYMBOL_SIDE = 40;
    static constexpr int HERO_SIDE = 160;
    static constexpr int CREATURE_SIDE = 100;

    /// One layer of a movie.
    struct Piece {
        std::string name;
        platform::Point position;
        std::string symbol = "square";
        double rotation = 0;
    };

    PlainArt();

    /// A square rig, with its origin at the top left, for each character, monster and boss.
    static std::shared_ptr<platform::SkeletonFactory> createRigs();

    void define(const std::string& id, std::vector<Piece> pieces) { movies_[id] = std::move(pieces); }

    std::vector<std::string> movieSymbols() const override { return {}; }
    std::vector<std::string> imageSymbols() const override { return {}; }
    bool hasSymbol(std::string_view) const override { return true; }
    std::shared_ptr<reel::Movie> createMovie(std::string_view id) const override;
    std::shared_ptr<platform::Image> createImage(std::string_view id) const override;
    std::shared_ptr<platform::Sprite> createSprite(std::string_view id) const override;
    std::shared_ptr<platform::Texture> getImageTexture(std::string_view) const override { return square_; }
    std::shared_ptr<platform::Sprite> createDisplayObject(std::string_view id) const override;
    void dispose() override {}

private:
    std::shared_ptr<platform::Texture> square_;
    std::map<std::string, std::vector<Piece>, std::less<>> movies_;
};

}  // namespace korvath::test
