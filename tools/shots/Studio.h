#pragma once

#include <memory>
#include <set>
#include <string>

#include "bake/Baker.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "reel/display/Library.h"
#include "shots/ContactSheet.h"

namespace shots {

/// Bakes the chosen sources, and no more than they need, and puts what they hold on a contact sheet.
class Studio {
public:
    Studio(const Options& options, ContactSheet& sheet);

    void shoot();
    const bake::Problems& problems() const { return baker_.problems(); }

private:
    bool isChosen(const bake::Location& where) const { return chosen_.contains(where.path); }
    void registerFonts();
    void shootSymbols(const bake::Archive& archive);
    void shootSymbol(const reel::Library& library, const std::string& id);
    void shootRigs();
    void shootAnimation(const std::string& rig, const platform::Motion& motion);
    void shootStills(const std::string& rig, const platform::SkeletonData& data);
    void shootMission(const bake::Archive& archive, const bake::SourceFile& script);

    const Options& options_;
    ContactSheet& sheet_;
    bake::Baker baker_;
    std::set<std::string_view> chosen_;  ///< paths
    int drawnAnimations_ = 0;
    std::shared_ptr<platform::SkeletonFactory> skeletons_ = std::make_shared<platform::SkeletonFactory>();
};

/// Loads an archive, and waits for it.
std::shared_ptr<reel::Library> loadLibrary(std::string archive);

/// An armature that wears a skin as a monster would.
std::shared_ptr<platform::Armature> buildSkinned(const platform::SkeletonFactory& factory, const std::string& rig,
                                                 std::string_view skin);

}  // namespace shots
