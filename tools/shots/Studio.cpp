/*
 * Bakes the chosen content, loads the result as the game would, and fills a contact sheet with it.
 * The constructor finds the content folder and notes which files the source covers. `shoot` then
 * sets up language and fonts, draws the rigs, and goes through the archives, drawing either
 * missions or symbols. All rigs share one skeleton factory, which must be given its data before an
 * armature is built. The sheet belongs to the caller, who still has to write it.
 */
#include "shots/Studio.h"

#include <algorithm>

#include "config/ConfigLocale.h"
#include "platform/animation/Juggler.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/system/MainQueue.h"
#include "reel/display/LibraryLoader.h"
#include "reel/display/Movie.h"
#include "shots/MissionView.h"
#include "utils/Locale.h"
#include "utils/ReelParser.h"

namespace shots {

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int FRAMES_OF_ONE_ANIMATION = 8;
constexpr int FRAMES_OF_EACH_ANIMATION = 4;

// Climbs from the source to the nearest folder called `content`, so `/w/content/a/b.svg` gives
// `/w/content`. The path is made canonical first, which throws if the source does not exist. At
// the root no relative path is left and the climb ends.
fs::path contentFolderOf(const fs::path& source) {
    for (auto folder = fs::canonical(source); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "content") return fs::proximate(folder);
    }
    throw std::runtime_error(source.string() + " is not in a folder called content");
}

/// Outlines every text box, and writes into those that only the running game would fill.
void showTextBoxes(const Sprite& sprite) {
    for (const auto& child : sprite.children()) {
        if (const auto field = std::dynamic_pointer_cast<TextField>(child)) {
            field->setBorder(true);
            if (field->text().empty()) field->setText("123");
        } else if (const auto inner = std::dynamic_pointer_cast<Sprite>(child)) {
            showTextBoxes(*inner);
        }
    }
}

/// The same for all, so that what moves is seen to move.
Rectangle areaOf(const std::vector<DisplayObjectPtr>& displays) {
    Rectangle area;
    for (const auto& display : displays) area = area.united(display->bounds());
    return area.inflated(2, 2);
}

}  // namespace

// Waits for the load on the calling thread. The loop has to serve the main queue itself, since
// work queued there would otherwise not run while this function holds the thread. A failed load is
// thrown as the failure that it carries.
std::shared_ptr<reel::Library> loadLibrary(std::string archive) {
    const auto load = reel::LibraryLoader::loadBytes(std::move(archive), nullptr, 1);
    while (!load->isComplete()) {
        MainQueue::waitForWork(0.01);
        MainQueue::serve();
    }
    if (load->isFailure()) throw std::any_cast<reel::Future::Failure>(load->result());
    return reel::LibraryLoader::libraryOf(load->result());
}

std::shared_ptr<Armature> buildSkinned(const SkeletonFactory& factory, const std::string& rig, std::string_view skin) {
    auto armature = factory.buildArmature(rig);
    factory.applySkin(*armature, rig, skin);
    return armature;
}

Studio::Studio(const Options& options, ContactSheet& sheet)
    : options_(options), sheet_(sheet), baker_(contentFolderOf(options.source), BAKE_CACHE) {
    // For the content folder itself this is `.`, which chooses every file.
    const auto name = fs::relative(options.source, contentFolderOf(options.source));
    for (const auto* file : baker_.sources().files()) {
        if (name == "." || file->isIn(name)) chosen_.insert(file->path);
    }
}

// Locale and fonts come first because the pictures may contain text.
void Studio::shoot() {
    korvath::Locale::init(korvath::ConfigLocale::EN);
    registerFonts();
    shootRigs();
    for (const auto& archive : bake::Archive::all()) {
        auto files = baker_.sources().files();
        // Leaves the files that are both chosen and part of this archive. If there are none, the
        // archive is not baked at all.
        std::erase_if(files, [&](const auto* file) { return !isChosen({file->path}) || !archive.takes(*file); });
        if (options_.source.extension() == ".mission") {
            for (const auto* file : files) shootMission(archive, *file);
        } else if (!files.empty()) {
            shootSymbols(archive);
        }
    }
}

// Fonts are baked from their own drawing whatever the source is. Each is registered under its
// symbol's name, by which text fields find it.
void Studio::registerFonts() {
    const auto isFont = [](const std::string&, const bake::Location& where) {
        return where.path.ends_with("fonts.svg");
    };
    const auto baked = baker_.bakeLibrary({.folder = "assets/fonts.svg"}, isFont);
    const auto library = loadLibrary(baked.archive);
    for (const auto& [name, description] : baked.fonts) {
        BitmapFont::registerFont(std::make_shared<BitmapFont>(library->getImageTexture(name), description), name);
    }
}

void Studio::shootSymbols(const bake::Archive& archive) {
    const auto baked = baker_.bakeLibrary(archive, [&](const std::string& id, const bake::Location& where) {
        return isChosen(where) && where.path.ends_with(".svg") && options_.wants(id);
    });
    const auto library = loadLibrary(baked.archive);
    for (const auto& id : baked.symbols) {
        if (library->hasSymbol(id)) shootSymbol(*library, id);
    }
    sheet_.endRow();
}

// A still image gives one picture and an animation gives one per frame asked for. Any other movie
// is built by the game's own parser, with a juggler to bring it to the time asked for.
void Studio::shootSymbol(const reel::Library& library, const std::string& id) {
    const auto display = library.createDisplayObject(id);
    const auto movie = std::dynamic_pointer_cast<reel::Movie>(display);
    std::vector<DisplayObjectPtr> frames;
    if (!movie) {
        frames.push_back(display);
    } else if (movie->isAnimation()) {
        const int count = options_.frames.value_or(1);
        for (int i = 0; i < count; ++i) {
            const auto frame = library.createMovie(id);
            // Spreads the frames over one cycle: a movie of 1 s in four frames is shown at 0,
            // 0.25, 0.5 and 0.75 s. The end is left out because a loop would show the start again
            // there. Each frame is a movie of its own, since all of them are on the sheet
            // together.
            frame->advanceTime(options_.time.value_or(0) + movie->numFrames() / movie->frameRate() * i / count);
            frames.push_back(frame);
        }
    } else {
        const auto window = std::make_shared<Sprite>();
        const auto juggler = std::make_shared<Juggler>();
        korvath::ReelParser::parseGraphicsMovie(library, *window, *juggler, id);
        juggler->advanceTime(options_.time.value_or(0));
        if (options_.hasGuides) showTextBoxes(*window);
        frames.push_back(window);
    }

    const auto bounds = frames.front()->bounds();
    auto caption = fmt::format("{} {:.0f}x{:.0f}", id, bounds.width, bounds.height);
    const auto area = areaOf(frames);
    // The first frame takes the caption and leaves an empty one for the others.
    for (const auto& frame : frames) sheet_.add(frame, area, options_.scale.value_or(1), std::exchange(caption, {}));
}

void Studio::shootRigs() {
    const auto data = baker_.bakeSkeletons([&](auto&, const bake::Location& where) { return isChosen(where); }).data;
    skeletons_->parseData(data.write());
    for (const auto& [name, rig] : data.rigs) {
        const bool isWhole = options_.wants(name);
        if (isWhole) shootStills(name, data);
        // A whole folder without patterns gets stills alone. A single file, or any pattern, brings
        // in the animations as well.
        if (fs::is_directory(options_.source) && options_.patterns.empty()) continue;
        for (const auto& motion : rig.motions) {
            if (isWhole || options_.wants(motion.name)) shootAnimation(name, motion);
        }
    }
    sheet_.endRow();
}

// Finds the skins from the texture folders: for rig `hero`, the texture `hero_red/arm` gives skin
// `red`. The set drops repeats and sorts the empty skin first, so the picture captioned with the
// rig's name and size leads.
void Studio::shootStills(const std::string& rig, const SkeletonData& data) {
    std::set<std::string> skins{""};
    for (const auto& texture : skeletons_->getTextureNames(rig + "_")) {
        const auto folder = texture.substr(0, texture.find('/'));
        // A folder may belong to a rig with a longer name: with rigs `hero` and `hero_big`,
        // `hero_big_red` is a skin of the latter. The added underscores make whole parts match, so
        // `hero_bigger` is not mistaken for `hero_big`.
        const auto isOtherRig = [&](const auto& other) {
            return other.first.size() > rig.size() && (folder + "_").starts_with(other.first + "_");
        };
        if (std::ranges::none_of(data.rigs, isOtherRig)) skins.insert(folder.substr(rig.size() + 1));
    }
    for (const auto& skin : skins) {
        const auto armature = buildSkinned(*skeletons_, rig, skin);
        armature->play(armature->hasAnimation("fly") ? "fly" : "idle");
        const auto size = armature->display()->bounds();
        sheet_.add(armature->display(), areaOf({armature->display()}), options_.scale.value_or(1),
                   skin.empty() ? fmt::format("{} {:.0f}x{:.0f}", rig, size.width, size.height) : skin);
    }
}

void Studio::shootAnimation(const std::string& rig, const Motion& motion) {
    // True when a pattern fits the animation but not its rig, since the caller lets through just
    // what one of the two matches or what needs no pattern.
    const bool isSingledOut = !options_.wants(rig);
    const int count = options_.frames.value_or(isSingledOut ? FRAMES_OF_ONE_ANIMATION : FRAMES_OF_EACH_ANIMATION);
    std::vector<DisplayObjectPtr> frames;
    for (int i = 0; i < count; ++i) {
        const auto armature = buildSkinned(*skeletons_, rig, options_.skin);
        armature->play(motion.name);
        // A loop leaves out its end, which equals its start; other motions are shown up to their
        // last moment. For 1 s in four frames that is 0, 0.25, 0.5, 0.75 against 0, 0.33, 0.67, 1.
        // The `max` avoids dividing by zero when one frame is asked for.
        armature->advanceTime(motion.duration * i / (motion.loops ? count : std::max(count - 1, 1)));
        frames.push_back(armature->display());
    }

    // Among many, an animation gets half a row; asked for by name, two rows.
    const auto area = areaOf(frames);
    const double room = ContactSheet::WIDTH * (isSingledOut ? 1.8 : 0.45);
    // Half a row is 648 pixels, so four frames get 162 each, and an area 324 wide is drawn at 0.5.
    // Small art is enlarged to at most 2 when singled out, and not at all otherwise.
    const double scale = options_.scale.value_or(std::min(room / count / area.width, isSingledOut ? 2.0 : 1.0));
    auto caption = motion.name;
    // Every second animation stays in the row of the one before it. Those singled out start a new
    // row without being counted.
    if (isSingledOut || drawnAnimations_++ % 2 == 0) sheet_.endRow();
    for (const auto& frame : frames) sheet_.add(frame, area, scale, std::exchange(caption, {}));
}

void Studio::shootMission(const bake::Archive& archive, const bake::SourceFile& script) {
    // Baked without a filter, because the monsters of a mission may come from any rig, not just
    // from chosen files.
    skeletons_->parseData(baker_.bakeSkeletons().data.write());
    auto backs = archive;
    backs.isBacks = true;
    const auto library = loadLibrary(baker_.bakeLibrary(archive).archive);
    // The view keeps references to the chapter's library and the skeletons, so both must outlive
    // it. The library of backgrounds is used during construction alone and may be a temporary.
    const MissionView view(archive.levelOf(script), *library, *loadLibrary(baker_.bakeLibrary(backs).archive),
                           *skeletons_);
    if (options_.time) {
        view.addMoment(sheet_, *options_.time, options_.scale.value_or(1));
    } else {
        view.addMap(sheet_, options_.scale.value_or(MissionView::MAP_SCALE));
    }
}

}  // namespace shots
