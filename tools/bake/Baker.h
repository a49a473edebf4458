#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/Sources.h"
#include "bake/base/Problems.h"
#include "bake/pictures/PictureCache.h"
#include "platform/skeleton/SkeletonData.h"

namespace bake {

class SymbolTable;

/// A set of sources that are baked together.
struct Archive {
    std::string fileName;
    std::filesystem::path folder;
    int chapter = 0;       ///< 0 outside the chapters
    bool isBacks = false;  ///< of a chapter's two archives

    /// The sixteen that the game loads.
    static std::vector<Archive> all();

    bool takes(const SourceFile& file) const;
    /// The number, 1 to 42, of one of its missions. Throws if the file's name does not tell.
    int levelOf(const SourceFile& mission) const;
};

/// Makes the game's art of the content folder. A broken source is noted in `problems()` and the rest is still baked.
class Baker {
public:
    struct Library {
        std::string archive;
        std::vector<std::string> symbols;          ///< the wanted ones, in the order of their sources
        std::map<std::string, std::string> fonts;  ///< descriptions by name
        std::size_t decodedBytes = 0;
    };
    struct Skeletons {
        platform::SkeletonData data;
        std::size_t decodedBytes = 0;
    };
    /// Chooses symbols or rigs by their id and the place of their source.
    using Filter = std::function<bool(const std::string& id, const Location& where)>;

    Baker(const std::filesystem::path& contentFolder, const std::filesystem::path& cacheFolder);

    Library bakeLibrary(const Archive& archive, const Filter& isWanted = {});
    Skeletons bakeSkeletons(const Filter& isWanted = {});
    /// PNGs by id.
    std::map<std::string, std::string> bakeLoadingPictures();

    const Sources& sources() const { return sources_; }
    const Problems& problems() const { return problems_; }
    /// How many pictures and pages were not in the cache.
    int drawnCount() const { return cache_.drawnCount(); }

private:
    struct Harvest;

    Harvest harvest(const Archive& archive);
    void addMissions(const Archive& archive, SymbolTable& symbols);

    Problems problems_;
    Sources sources_;
    PictureCache cache_;
};

}  // namespace bake
