/*
 * Turns the content folder into symbol archives, skeleton data and loading PNGs. Each bake starts
 * with `harvest`, which expands and cuts the SVG files that an archive takes; then the cache
 * renders the collected pictures, and last a writer or a PNG lookup reads them, so rendering has
 * to come first. In between, `bakeLibrary` adds mission layouts and font sheets to its symbol
 * table. A SourceError costs one file, source or piece, is noted in `problems_`, and the work goes
 * on.
 */
#include "bake/Baker.h"

#include <algorithm>

#include "bake/base/Parallel.h"
#include "bake/missions/Mission.h"
#include "bake/symbols/Font.h"
#include "bake/symbols/LibraryWriter.h"
#include "bake/symbols/PieceCutter.h"
#include "bake/symbols/SkeletonWriter.h"
#include "config/ArtNames.h"
#include "config/WorldConstants.h"

namespace bake {

using korvath::WorldConstants;

namespace {

constexpr const char* CHAPTERS_FOLDER = "chapters";

template <class Item>
void moveAll(std::vector<Item>& from, std::vector<Item>& to) {
    std::ranges::move(from, std::back_inserter(to));
}

/// Cuts the `index`th rig that `source` expands to, and its skins.
Creature creatureOf(const Element& source, const Element& rig, std::size_t index, Expander& expander) {
    const PieceCutter cutter(expander);
    Creature creature{cutter.cut(rig)};
    for (const auto& entry : split(rig.get("skins"))) {
        const auto skin = entry.substr(0, entry.find(':'));
        // An entry "red:warm" gives the skin "red" and the palette "warm". Without a colon both
        // are the whole entry, since `find` returns npos and npos + 1 wraps to 0.
        const Parameters look{{"skin", skin}, {"palette", entry.substr(entry.find(':') + 1)}};
        // The source is expanded anew for each skin and the rig is picked by its place, so no look
        // may change how many elements come before it.
        creature.skins[skin] = cutter.cut(expander.expand(source, look).at(index));
    }
    return creature;
}

}  // namespace

std::vector<Archive> Archive::all() {
    std::vector<Archive> archives{{"korv_ui.zip", "ui"}, {"korv_assets.zip", "assets"}};
    // Chapter 3 gives two archives with the same folder, "chapters/03"; `isBacks` decides which of
    // them takes a file.
    for (int chapter = 1; chapter <= WorldConstants::CHAPTERS_COUNT; ++chapter) {
        const auto folder = fmt::format("{}/{:02}", CHAPTERS_FOLDER, chapter);
        archives.push_back({korvath::ArtNames::chapterArchive(chapter), folder, chapter, false});
        archives.push_back({korvath::ArtNames::backsArchive(chapter), folder, chapter, true});
    }
    return archives;
}

bool Archive::takes(const SourceFile& file) const {
    if (chapter == 0) return file.isIn(folder);
    const bool isBacksFile = file.name.filename().string().starts_with("backs");
    // A file directly in the chapters folder is shared: it goes into one archive of every chapter.
    return isBacksFile == isBacks && (file.isIn(folder) || file.name.parent_path() == CHAPTERS_FOLDER);
}

int Archive::levelOf(const SourceFile& mission) const {
    // "3_bridge.mission" gives 3. Just the first character counts, and a letter lands outside the
    // range and throws.
    const int place = mission.name.filename().string().front() - '0';
    if (place < 1 || place > WorldConstants::LEVELS_PER_CHAPTER) {
        throw SourceError({mission.path, 1}, "a mission's file name begins with its number in the chapter");
    }
    return WorldConstants::levelAt(chapter, place);
}

/// What the SVG files of an archive hold, cut into pieces.
struct Baker::Harvest {
    std::vector<Piece> symbols;
    std::vector<Creature> creatures;
    std::vector<Font> fonts;

    void add(const Element& source, Expander& expander) {
        if (source.tag == "font") {
            fonts.emplace_back(source, expander);
            return;
        }
        if (!source.has("id")) throw SourceError(source.where, "<{}> needs an id to be a symbol", source.tag);
        const auto elements = expander.expand(source);
        // A rig's place `i` counts all the elements of the expansion, symbols too, so that
        // `creatureOf` finds the same rig when it expands the source for another skin.
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].tag == "rig") {
                creatures.push_back(creatureOf(source, elements[i], i, expander));
            } else {
                symbols.push_back(PieceCutter(expander).cut(elements[i]));
            }
        }
    }
};

Baker::Baker(const std::filesystem::path& contentFolder, const std::filesystem::path& cacheFolder)
    : sources_(contentFolder, problems_), cache_(cacheFolder) {}

Baker::Harvest Baker::harvest(const Archive& archive) {
    auto files = sources_.files();
    // An SVG file that failed to parse has no `svg` and drops out here; its mistake was noted when
    // the sources were read.
    std::erase_if(files, [&](const SourceFile* file) { return !file->svg || !archive.takes(*file); });
    Parameters given{{"skin", "default"}};
    if (archive.chapter != 0) given["chapter"] = std::to_string(archive.chapter);

    // Each file has a slot of its own, so the threads need no lock here, and joining the slots by
    // index gives the same order whichever thread ends first.
    std::vector<Harvest> harvests(files.size());
    inParallel(files.size(), [&](std::size_t i) {
        problems_.attempt([&] {
            Expander expander(sources_, *files[i], given, problems_);
            for (const auto& source : files[i]->svg->children) {
                if (source.isDefinition() || source.tag == "motion") continue;
                problems_.attempt([&] { harvests[i].add(source, expander); });
            }
        });
    });

    Harvest all;
    for (auto& each : harvests) {
        moveAll(each.symbols, all.symbols);
        moveAll(each.creatures, all.creatures);
        moveAll(each.fonts, all.fonts);
    }
    return all;
}

Baker::Library Baker::bakeLibrary(const Archive& archive, const Filter& isWanted) {
    const auto wants = [&](const Piece& symbol) { return !isWanted || isWanted(symbol.name, symbol.where); };
    auto [pieces, creatures, fonts] = harvest(archive);
    SymbolTable symbols;
    for (auto& piece : pieces) problems_.attempt([&] { symbols.add(std::move(piece)); });
    symbols.dropUnplaceable(problems_);

    // Missions are laid out by the sizes of the chapter's symbols, so there all of them must be rendered.
    if (archive.chapter == 0) symbols.keepOnly(wants);
    cache_.render(symbols.pictures(), problems_);
    addMissions(archive, symbols);

    Library library;
    for (const auto& font : fonts) {
        problems_.attempt([&] {
            auto [sheet, description] = font.bake(cache_, problems_);
            // The name is read here, before the next line moves the sheet away.
            library.fonts[sheet.name] = std::move(description);
            symbols.add(std::move(sheet));
        });
    }
    // Font sheets came in after the first filter, and a chapter's symbols have not been filtered
    // at all until now.
    symbols.keepOnly(wants);

    const LibraryWriter writer(symbols, cache_, problems_);
    library.archive = writer.archive();
    library.decodedBytes = writer.decodedBytes();
    for (const auto& [id, symbol] : symbols.all()) {
        if (wants(symbol)) library.symbols.push_back(id);
    }
    // Symbols that one source expands to share a path and a line; the stable sort leaves them in
    // the order of the table.
    std::ranges::stable_sort(library.symbols, {}, [&](const std::string& id) {
        return std::pair(symbols.at(id).where.path, symbols.at(id).where.line);
    });
    return library;
}

void Baker::addMissions(const Archive& archive, SymbolTable& symbols) {
    std::vector<const SourceFile*> plans;
    std::vector<const SourceFile*> scripts;
    for (const auto* file : sources_.files()) {
        if (archive.chapter == 0 || !archive.takes(*file)) continue;
        if (file->name.extension() == ".plan") plans.push_back(file);
        if (file->name.extension() == ".mission") scripts.push_back(file);
    }
    // The chapter's own plans come last, and so replace what all chapters share.
    std::ranges::stable_partition(plans, [&](const SourceFile* plan) { return !plan->isIn(archive.folder); });

    // Layouts wait here until all missions are made, so that no mission finds another's layout
    // among the symbols.
    std::vector<Piece> layouts;
    for (const auto* script : scripts) {
        problems_.attempt([&] {
            auto made = Mission(archive.levelOf(*script), *script, plans, symbols).layouts();
            moveAll(made, layouts);
        });
    }
    for (auto& layout : layouts) problems_.attempt([&] { symbols.add(std::move(layout)); });
}

Baker::Skeletons Baker::bakeSkeletons(const Filter& isWanted) {
    auto creatures = harvest({.folder = "creatures"}).creatures;
    // Filtering before the pictures are collected spares the rendering of unwanted rigs.
    std::erase_if(creatures,
                  [&](const Creature& each) { return isWanted && !isWanted(each.rig.name, each.rig.where); });
    std::vector<PicturePtr> pictures;
    for (const auto& creature : creatures) creature.collectPictures(pictures);
    cache_.render(pictures, problems_);

    const SkeletonWriter writer(creatures, cache_, problems_);
    return {writer.data(), writer.decodedBytes()};
}

std::map<std::string, std::string> Baker::bakeLoadingPictures() {
    const auto symbols = harvest({.folder = "loading"}).symbols;
    std::vector<PicturePtr> pictures;
    for (const auto& symbol : symbols) symbol.collectPictures(pictures);
    cache_.render(pictures, problems_);

    std::map<std::string, std::string> pngs;
    for (const auto& symbol : symbols) {
        problems_.attempt([&] {
            if (!symbol.picture || symbol.picture->isEmpty()) {
                throw SourceError(symbol.where, "this is not one picture");
            }
            pngs[symbol.name] = cache_.png(symbol.picture->rendered);
        });
    }
    return pngs;
}

}  // namespace bake
