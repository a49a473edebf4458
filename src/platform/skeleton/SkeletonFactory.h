#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Disposable.h"

namespace platform {

class Armature;
class Image;
class Texture;
struct Rig;

/// Holds rigs with their textures, and builds armatures of them by name.
class SkeletonFactory : public Disposable {
public:
    /// Takes in a skeleton file (see SkeletonData) in the background, then calls back. `bytes` must last that long.
    void parseData(std::string_view bytes, Tie tie, std::function<void()> onComplete);
    /// The same, at once.
    void parseData(std::string_view bytes);

    /// Throws if there is no such rig.
    std::shared_ptr<Armature> buildArmature(std::string_view name) const;
    bool hasArmature(std::string_view name) const;
    /// Shows the skin's picture on each bone for which it has one. `rig` names what the armature was built of.
    void applySkin(Armature& armature, std::string_view rig, std::string_view skin) const;

    /// The names in the atlas that begin with `prefix`, in order.
    std::vector<std::string> getTextureNames(std::string_view prefix) const;
    /// A new image of an atlas texture, its pivot at the joint. Throws if there is no such texture.
    std::shared_ptr<Image> getTextureDisplay(std::string_view name) const;

private:
    struct Decoded;
    struct Picture {
        std::shared_ptr<Texture> texture;
        double pivotX = 0;
        double pivotY = 0;
    };

    static Decoded decode(std::string_view bytes);
    void adopt(Decoded decoded);

    std::map<std::string, std::shared_ptr<const Rig>, std::less<>> rigs_;
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace platform
