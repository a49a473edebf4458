/*
 * Turns a timeline movie's children into live controls, going by their names. `moveChildren`
 * empties a movie into a container, hands nested movies to `parseMovie` and then looks for their
 * masks; `parseMovie` descends and converts in place through `convertButton` and `convertImage`.
 * They share the static `touchable` and `rootMovName_`, so builds must run one after another, and
 * the root name has to be set before a control looks up its style.
 */
#include "utils/ReelParser.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/animation/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskSprite.h"
#include "platform/system/Console.h"
#include "reel/display/Library.h"
#include "reel/display/Movie.h"
#include "ui/ButtonQZ.h"
#include "ui/Controls.h"
#include "ui/TextFieldQZ.h"
#include "vq/VQUtils.h"

namespace korvath {

using platform::DisplayObject;
using platform::Sprite;
using platform::TexturePtr;
using reel::Movie;

namespace {

/// Shows the displays of a movie through a mask. It keeps the movie, whose timeline goes on moving them.
class MaskedMovie final : public platform::PixelMaskSprite {
public:
    explicit MaskedMovie(std::shared_ptr<Movie> timeline) : timeline_(std::move(timeline)) {}

private:
    void onDispose() override {
        // `setPixelMask` took the movie out of the display tree, so disposing the tree would not
        // reach it.
        timeline_->dispose();
        PixelMaskSprite::onDispose();
    }

    std::shared_ptr<Movie> timeline_;
};

struct StateTextures {
    TexturePtr up, over, down, disabled;
};

void trace(std::string_view step, std::string_view name) {
    if (ReelParser::FOR_DEBUG) platform::Console::log(fmt::format("{} {}", step, name));
}

void copyPositionAndPivot(const DisplayObject& from, DisplayObject& to) {
    to.setPosition(from.position());
    to.setPivotX(from.pivotX());
    to.setPivotY(from.pivotY());
}

void copyPlacement(const DisplayObject& from, DisplayObject& to) {
    copyPositionAndPivot(from, to);
    to.setRotation(from.rotation());
    to.setScaleX(from.scaleX());
    to.setScaleY(from.scaleY());
}

/// Puts `successor` where `object` stands among its siblings. The caller must hold `object`.
void replace(DisplayObject& object, platform::DisplayObjectPtr successor) {
    auto& parent = *object.parent();
    // Adding comes before removing, while the index still holds. With `object` at 2 the successor
    // takes 2, `object` moves to 3, and its removal leaves the siblings in their order.
    parent.addChildAt(std::move(successor), parent.getChildIndex(object));
    parent.removeChild(object);
}

TexturePtr textureOf(const DisplayObject& state, const Movie& button) {
    // A state has to be a sprite whose first child is an image. Any other shape ends the build
    // with an exception.
    const auto* sprite = dynamic_cast<const Sprite*>(&state);
    const auto* image =
        sprite && sprite->numChildren() > 0 ? dynamic_cast<platform::Image*>(sprite->getChildAt(0).get()) : nullptr;
    if (!image) {
        throw std::runtime_error(fmt::format("State '{}' of button '{}' holds no image",
                                             platform::excerpt(state.name()), platform::excerpt(button.name())));
    }
    return image->texture();
}

StateTextures stateTexturesOf(const Movie& button) {
    StateTextures textures;
    // The first matching mark decides a child's state, and of two children with the same mark the
    // later one wins. Unmarked children are skipped, and states that are not found stay null.
    for (const auto& child : button.children()) {
        if (nameContains(*child, "_upstate")) {
            textures.up = textureOf(*child, button);
        } else if (nameContains(*child, "_over")) {
            textures.over = textureOf(*child, button);
        } else if (nameContains(*child, "_down")) {
            textures.down = textureOf(*child, button);
        } else if (nameContains(*child, "_lock")) {
            textures.disabled = textureOf(*child, button);
        }
    }
    // A button with no marked up state takes its first child, whatever that is called.
    if (!textures.up) textures.up = textureOf(*button.getChildAt(0), button);
    return textures;
}

void setPixelMask(const std::shared_ptr<Movie>& movie, const platform::DisplayObjectPtr& mask) {
    const auto masked = std::make_shared<MaskedMovie>(movie);
    masked->setName(movie->name());
    copyPositionAndPivot(*movie, *masked);
    replace(*movie, masked);
    while (movie->numChildren() > 0) masked->addChild(movie->children().back());

    mask->setPosition(0, 0);
    mask->setPivotX(0);
    mask->setPivotY(0);
    // The mask must no longer be drawn as a sibling. The caller's pointer keeps it alive until
    // `setMask`.
    mask->removeFromParent();
    masked->setMask(mask);
    trace("PIXEL MASK SET", masked->name());
}

void findMaskForObject(const std::shared_ptr<Movie>& movie) {
    // A movie that already has a clip rectangle keeps it. A nameless one would search for the bare
    // prefix.
    if (movie->clipRect() || movie->name().empty()) return;
    const auto findMask = [&movie](std::string_view prefix, std::string_view kind) {
        auto mask = movie->parent()->getChildByName(fmt::format("{}{}", prefix, movie->name()));
        if (mask) {
            platform::Console::log(
                fmt::format("{:-<78} {} MASK FOUND FOR {} {}", "", kind, movie->name(), mask->name()));
        }
        return mask;
    };

    // The pixel mask wins if both kinds are there: a movie "fire" looks for "mask_pixel_fire"
    // first and for "mask_fire" only after that.
    if (const auto mask = findMask(UIConfig::SCENE_ITEM_SUFF_MASKPIXEL, "PIXEL")) {
        setPixelMask(movie, mask);
    } else if (const auto frame = findMask(UIConfig::SCENE_ITEM_SUFF_MASK, "SQUARE")) {
        // The bounds are taken once, in the movie's own coordinates. The frame stays among its
        // siblings but hidden, as it served just for its size.
        movie->setClipRect(frame->getBounds(movie.get()));
        frame->setVisible(false);
    }
}

}  // namespace

Sprite& ReelParser::parseGraphicsMovie(const reel::Library& library, Sprite& container, platform::Juggler& juggler,
                                       std::string_view movieId, bool allUntouchable) {
    // The setting outlasts this build, so later calls of `parseToContainer` and `parseMovie` go by
    // it too.
    touchable = !allUntouchable;
    const auto movie = library.createMovie(movieId.empty() ? UIConfig::SCENE_DEFAULT_CONTAINER : movieId);
    moveChildren(*movie, container, juggler, true);
    movie->dispose();
    return container;
}

std::shared_ptr<TextFieldQZ> ReelParser::getTextField(const Sprite& parent, std::string_view name) {
    const auto placeholder = parent.getChildByName<Sprite>(name);
    // `convertImage` gives each field the same fixed name, so the placeholder's name is what tells
    // them apart.
    return placeholder ? placeholder->getChildByName<TextFieldQZ>(UIConfig::SCENE_ITEM_TEXTFIELD_NAME) : nullptr;
}

platform::SpritePtr ReelParser::parseToContainer(Movie& movie, platform::SpritePtr container,
                                                 platform::Juggler& juggler, bool swapInParent, bool processChildren) {
    if (!container) container = std::make_shared<Sprite>();
    // The parent may hold the last other reference, which `replace` drops while the movie is still
    // needed.
    const auto keepAlive = movie.sharedAs<Movie>();
    // Noted before the swap, after which the movie has no parent and the second test would fail.
    const bool isSwapped = swapInParent && movie.parent();
    if (isSwapped) replace(movie, container);
    moveChildren(movie, *container, juggler, processChildren);
    if (isSwapped) movie.dispose();
    return container;
}

void ReelParser::parseMovie(Movie& movie, platform::Juggler& juggler, bool separate) {
    trace("PARSING", movie.name());
    // Nested calls leave `separate` false, so that styles are still looked up under the outermost
    // symbol.
    if (separate) {
        juggler.add(&movie);
        rootMovName_ = movie.name();
    }
    // This comes before the button test, so a flip book stays a movie even if its name marks a
    // button.
    if (movie.isFlipBook()) return;
    if (nameContains(movie, UIConfig::SCENE_ITEM_SUFF_BTN)) return convertButton(movie);

    // The loop walks a copy, because converting a button changes the movie's own list of children.
    for (const auto& child : std::vector(movie.children())) {
        // A nameless child is passed over with all it holds, so named children inside it are not
        // converted.
        if (child->name().empty()) continue;
        child->setTouchable(touchable);
        if (auto* nested = dynamic_cast<Movie*>(child.get())) {
            parseMovie(*nested, juggler);
        } else {
            convertImage(*child);
        }
    }
}

// The result points at the table's own entry and not at a copy, so it must not outlive that data.
const StyleEntry* ReelParser::getXML(std::string_view rootSymbol, std::string_view name, const StyleTable& table) {
    const auto symbol = std::ranges::find(table, rootSymbol, &SymbolStyles::symbol);
    if (symbol == table.end()) return nullptr;
    trace("ROOT XML EXIST", rootSymbol);
    const auto entry = std::ranges::find(symbol->entries, name, &StyleEntry::id);
    if (entry == symbol->entries.end()) return nullptr;
    trace("OBJ XML EXIST", name);
    return &*entry;
}

void ReelParser::moveChildren(Movie& movie, Sprite& container, platform::Juggler& juggler, bool processChildren) {
    rootMovName_ = movie.name();
    container.setName(movie.name());
    container.setAlpha(movie.alpha());
    copyPlacement(movie, container);

    // From the top down, so that a mask has arrived by the time its movie looks for it.
    while (movie.numChildren() > 0) {
        const auto child = movie.children().back();
        trace("ADDING OBJECT", child->name());
        child->setTouchable(touchable);
        // Taking from the back and inserting at 0 keeps the order: A, B, C move as C, B, A, each
        // below the one before, and end as A, B, C beneath whatever the container already held.
        container.addChildAt(child, 0);

        const auto nested = std::dynamic_pointer_cast<Movie>(child);
        if (!nested) {
            convertImage(*child);
            continue;
        }
        // Without `processChildren` a nested movie moves over unconverted, while the direct
        // children that are no movies are converted either way.
        if (processChildren) parseMovie(*nested, juggler);
        if (!nested->parent()) continue;  // A button took its place.
        findMaskForObject(nested);
        juggler.add(nested);
    }
}

void ReelParser::convertButton(Movie& movie) {
    if (!movie.parent()) throw std::logic_error(fmt::format("Button '{}' has no parent", movie.name()));
    const auto keepAlive = movie.sharedAs<Movie>();
    movie.stop().setVisible(false);

    const auto [up, over, down, disabled] = stateTexturesOf(movie);
    // The constructor takes `down` before `over`, unlike `StateTextures`. All are of one type, so
    // a mix-up would still compile.
    const auto button = std::make_shared<ButtonQZ>(up, getXML(rootMovName_, movie.name()), down, over, disabled);
    button->setSkewX(movie.skewX());
    button->setSkewY(movie.skewY());
    copyPlacement(movie, *button);
    button->setName(movie.name());
    movie.setName({});
    replace(movie, button);
}

void ReelParser::convertImage(DisplayObject& image) {
    auto* placeholder = dynamic_cast<Sprite*>(&image);
    // Anything but a sprite marked as text is left as it is, so callers may pass whatever is no
    // movie.
    if (!placeholder || !nameContains(image, UIConfig::SCENE_ITEM_SUFF_TEXT)) return;
    trace("CONVERTING:", image.name());

    // The field is built and the pivot aligned while the placeholder still has its contents and
    // scale, which the lines after that wipe.
    const auto field = std::make_shared<TextFieldQZ>(placeholder, getXML(rootMovName_, image.name()));
    field->setName(std::string(UIConfig::SCENE_ITEM_TEXTFIELD_NAME));
    vq::VQUtils::alignPivotTopLeft(*placeholder);
    placeholder->removeChildren(true);
    // Back at 1, the placeholder's own scale no longer stretches the field.
    placeholder->setScale(1);
    placeholder->addChild(field);
}

}  // namespace korvath
