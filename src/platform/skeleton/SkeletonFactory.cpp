/*
 * Loads skeleton files and hands out armatures and images made from them. Both forms of
 * `parseData` run `decode`, which parses the file and makes the page textures, and then `adopt`,
 * which cuts the pages into pictures and stores them with the rigs. Several files may be taken in;
 * a name that comes again replaces the earlier entry.
 */
#include "platform/skeleton/SkeletonFactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/display/Image.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/system/Console.h"
#include "platform/system/MainQueue.h"

namespace platform {

struct SkeletonFactory::Decoded {
    SkeletonData data;
    std::vector<TexturePtr> pages;
};

void SkeletonFactory::parseData(std::string_view bytes, Tie tie, std::function<void()> onComplete) {
    MainQueue::inBackground(
        this, [bytes] { return decode(bytes); },
        [this, onComplete = tie.guard(std::move(onComplete))](std::future<Decoded> decoded) {
            // `get` rethrows an exception held by the future, and then nothing is adopted and
            // `onComplete` is not called. Adopting comes first so that the callback can already
            // build the new armatures.
            adopt(decoded.get());
            onComplete();
        });
}

void SkeletonFactory::parseData(std::string_view bytes) {
    adopt(decode(bytes));
}

std::shared_ptr<Armature> SkeletonFactory::buildArmature(std::string_view name) const {
    const auto rig = rigs_.find(name);
    if (rig == rigs_.end()) throw std::out_of_range("No such armature '" + std::string(name) + "'");
    return std::make_shared<Armature>(rig->second, *this);
}

bool SkeletonFactory::hasArmature(std::string_view name) const {
    return rigs_.contains(name);
}

void SkeletonFactory::applySkin(Armature& armature, std::string_view rig, std::string_view skin) const {
    // For the rig "wolf" and the skin "ice" the folder is "wolf_ice/", so the texture
    // "wolf_ice/head" goes to the bone "head".
    const auto folder = fmt::format("{}_{}/", rig, skin);
    const auto textures = getTextureNames(folder);
    if (textures.empty()) Console::log("No textures in " + folder);

    for (const std::string& texture : textures) {
        if (const auto bone = armature.getBone(texture.substr(folder.size()))) {
            bone->setDisplay(getTextureDisplay(texture));
        } else {
            Console::log("No bone for " + texture);
        }
    }
}

std::vector<std::string> SkeletonFactory::getTextureNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so names with a common prefix stand together and the first mismatch ends
    // the search.
    for (auto entry = pictures_.lower_bound(prefix); entry != pictures_.end() && entry->first.starts_with(prefix);
         ++entry) {
        names.push_back(entry->first);
    }
    return names;
}

std::shared_ptr<Image> SkeletonFactory::getTextureDisplay(std::string_view name) const {
    const auto entry = pictures_.find(name);
    if (entry == pictures_.end()) throw std::out_of_range("No such bone texture '" + std::string(name) + "'");
    auto image = std::make_shared<Image>(entry->second.texture);
    image->setPivotX(entry->second.pivotX);
    image->setPivotY(entry->second.pivotY);
    return image;
}

// Touches no member, so it can run in the background; the maps change only in `adopt`.
SkeletonFactory::Decoded SkeletonFactory::decode(std::string_view bytes) {
    Decoded decoded{SkeletonData::read(bytes)};
    for (const auto& page : decoded.data.pages) {
        decoded.pages.push_back(Texture::fromBitmap(Bitmap::fromPng(page)));
    }
    return decoded;
}

void SkeletonFactory::adopt(Decoded decoded) {
    for (const auto& [name, region] : decoded.data.regions) {
        const auto area = Rectangle::fromEdges(region.x, region.y, region.x + region.width, region.y + region.height);
        // Pivots go from page pixels to design pixels: 30 at a scale of 2 becomes 15.
        pictures_[name] = {Texture::fromTexture(*decoded.pages[region.page], area, region.scale),
                           region.pivotX / region.scale, region.pivotY / region.scale};
    }
    // Armatures share ownership of their rig, so those built earlier keep the old one when its
    // name is replaced.
    for (auto& [name, rig] : decoded.data.rigs) rigs_[name] = std::make_shared<const Rig>(std::move(rig));
}

}  // namespace platform
