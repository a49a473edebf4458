/*
 * Looks symbols up in a table of creators and has the creator found there make the display object.
 * Lookups by id go through creatorOf(), and those for images on through imageCreatorOf(), which
 * adds the check of the kind. Everything reads the table by way of creators(), which throws once
 * dispose() has dropped it together with the atlases.
 */
#include "reel/display/LibraryImpl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/render/Texture.h"
#include "platform/system/Console.h"
#include "reel/display/ImageCreator.h"
#include "reel/display/MovieCreator.h"

namespace reel {

namespace {

constexpr const char* DISPOSED = "This Library has been disposed";

// Tells kinds apart by dynamic_cast, so a creator derived from Creator counts as well. The ids
// come out sorted, in the order of the map.
template <class Creator>
std::vector<std::string> symbolsMadeBy(const LibraryImpl::Creators& creators) {
    std::vector<std::string> ids;
    for (const auto& [id, creator] : creators) {
        if (dynamic_cast<const Creator*>(creator.get())) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<std::string> LibraryImpl::movieSymbols() const {
    return symbolsMadeBy<MovieCreator>(creators());
}

std::vector<std::string> LibraryImpl::imageSymbols() const {
    return symbolsMadeBy<ImageCreator>(creators());
}

std::shared_ptr<Movie> LibraryImpl::createMovie(std::string_view id) const {
    // The display object is made before its kind is checked, so the id of an image symbol builds a
    // sprite first and is then refused.
    auto movie = std::dynamic_pointer_cast<Movie>(createDisplayObject(id));
    if (!movie) throw std::invalid_argument(fmt::format("{} is not a Movie", platform::excerpt(id)));
    return movie;
}

std::shared_ptr<platform::Image> LibraryImpl::createImage(std::string_view id) const {
    // The sprite serves as a wrapper only: its first child is taken out and handed on without it.
    return std::dynamic_pointer_cast<platform::Image>(createSprite(id)->removeChildAt(0));
}

std::shared_ptr<platform::Sprite> LibraryImpl::createSprite(std::string_view id) const {
    return imageCreatorOf(id).create(*this);
}

std::shared_ptr<platform::Texture> LibraryImpl::getImageTexture(std::string_view id) const {
    return imageCreatorOf(id).texture;
}

std::shared_ptr<platform::Sprite> LibraryImpl::createDisplayObject(std::string_view id) const {
    return creatorOf(id).create(*this);
}

void LibraryImpl::dispose() {
    if (!creators_) throw std::logic_error(DISPOSED);
    for (const auto& texture : std::exchange(baseTextures_, {})) texture->dispose();
    creators_.reset();
}

const LibraryImpl::Creators& LibraryImpl::creators() const {
    if (!creators_) throw std::logic_error(DISPOSED);
    return *creators_;
}

// The reference leads into the table, so it must not be kept past dispose().
const SymbolCreator& LibraryImpl::creatorOf(std::string_view id) const {
    const auto found = creators().find(id);
    if (found == creators().end()) throw std::out_of_range(fmt::format("No such id '{}'", platform::excerpt(id)));
    return *found->second;
}

const ImageCreator& LibraryImpl::imageCreatorOf(std::string_view id) const {
    const auto* creator = dynamic_cast<const ImageCreator*>(&creatorOf(id));
    if (!creator) throw std::invalid_argument(fmt::format("{} is not an Image", platform::excerpt(id)));
    return *creator;
}

}  // namespace reel
