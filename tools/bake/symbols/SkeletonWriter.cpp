/*
 * Flattens each creature's rig into a list of joints, checks the hierarchy, names a texture for
 * each drawn joint, then packs the pictures of rigs and skins into one atlas. Joints stand in
 * drawing order, not parents first, so parents are looked up by name once the list is complete.
 * Packing comes after all creatures are gathered, and turns pivots from design pixels into pixels
 * of the rendered pictures.
 */
#include "bake/symbols/SkeletonWriter.h"

#include <algorithm>
#include <set>

#include "bake/pictures/Atlas.h"
#include "bake/pictures/PictureCache.h"
#include "bake/symbols/MotionScript.h"
#include "bake/symbols/SymbolTable.h"

namespace bake {

using platform::Point;
using platform::Rig;

namespace {

constexpr const char* ROOT = "root";

/// A joint, in the coordinates of its rig.
struct Joint {
    std::string name;
    std::string parent;
    const Piece* piece;
    Point pivot;
    PicturePtr picture;
    Point corner;  ///< of the picture
};

using Joints = std::vector<Joint>;

/// Appends a piece and those inside it in the order in which their pictures are drawn.
void flatten(const Piece& piece, Joint joint, Point offset, Joints& joints) {
    if (piece.kind != Piece::Kind::Picture && piece.kind != Piece::Kind::Movie) {
        throw SourceError(piece.where, "a rig holds only drawn parts");
    }
    const auto art = std::ranges::find_if(piece.children, &Piece::isLooseArt);
    joint.picture = art == piece.children.end() ? piece.picture : art->picture;
    if (joint.picture && joint.picture->isEmpty()) throw SourceError(joint.picture->where, "this draws nothing");

    // The pivot of a drawn part is taken within its own picture alone, while the root and parts
    // without a picture use the bounds of all that they hold.
    const bool isCenteredOnPicture = joint.picture && joint.name != ROOT;
    const auto bounds = isCenteredOnPicture ? joint.picture->bounds() : SymbolTable().boundsOf(piece);
    joint.pivot = offset + piece.pivotWithin(bounds, "center");
    if (joint.picture) joint.corner = offset + Point{joint.picture->bounds().x, joint.picture->bounds().y};

    // With loose art, the joint is added at the place of that art among the children, so children
    // listed before it are drawn earlier. A second loose art would add the joint again, and
    // jointsOf rejects the repeated name.
    if (art == piece.children.end()) joints.push_back(joint);
    for (const auto& child : piece.children) {
        if (child.isLooseArt) {
            joints.push_back(joint);
        } else {
            // A part can hang from a joint other than the one it is nested in, yet its offset
            // still comes from the nesting.
            const auto& parent = child.parent.empty() ? joint.name : child.parent;
            flatten(child, {child.name, parent, &child}, offset + child.position, joints);
        }
    }
}

// Names must be unique because parents, textures and skins are matched by them. The root counts
// too, so no other part can be called "root".
Joints jointsOf(const Piece& rig) {
    Joints joints;
    flatten(rig, {ROOT, "", &rig}, {}, joints);
    std::set<std::string> names;
    for (const auto& joint : joints) {
        if (!names.insert(joint.name).second) {
            throw SourceError(joint.piece->where, "two parts are called \"{}\"", joint.name);
        }
    }
    return joints;
}

// The index can be higher than the joint's own: an arm listed before the root's loose art gets
// index 0, and its parent 1.
int parentOf(const Joint& joint, const Joints& joints) {
    if (joint.name == ROOT) return Rig::NO_PARENT;
    const auto parent = std::ranges::find(joints, joint.parent, &Joint::name);
    if (parent == joints.end()) throw SourceError(joint.piece->where, "no part is called \"{}\"", joint.parent);
    return static_cast<int>(parent - joints.begin());
}

// A chain without a loop meets the root in fewer steps than there are joints. With three joints,
// two of which hang from each other, the fourth step throws.
void checkHangsFromRoot(const Joint& joint, const Joints& joints) {
    const auto* link = &joint;
    for (std::size_t steps = 0; link->name != ROOT; link = &joints[parentOf(*link, joints)]) {
        if (++steps > joints.size()) throw SourceError(joint.piece->where, "\"{}\" hangs from itself", joint.name);
    }
}

}  // namespace

void Creature::collectPictures(std::vector<PicturePtr>& pictures) const {
    rig.collectPictures(pictures);
    for (const auto& [name, skin] : skins) skin.collectPictures(pictures);
}

SkeletonWriter::SkeletonWriter(const std::vector<Creature>& creatures, PictureCache& cache, Problems& problems) {
    for (const auto& creature : creatures) problems.attempt([&] { add(creature); });
    packAtlas(cache);
}

void SkeletonWriter::add(const Creature& creature) {
    const auto& id = creature.rig.name;
    if (data_.rigs.contains(id)) throw SourceError(creature.rig.where, "\"{}\" is already a rig", id);

    std::vector<PicturePtr> pictures;
    creature.collectPictures(pictures);
    families_[id] = cutoutsOf(pictures);

    const auto joints = jointsOf(creature.rig);
    Rig rig;
    std::vector<MotionScript::Part> parts;
    for (const auto& joint : joints) {
        checkHangsFromRoot(joint, joints);
        const auto texture = joint.picture ? id + "/" + joint.name : "";
        // A pivot at (25, 50) and a corner at (10, 20) give (15, 30) here, which packAtlas makes
        // (30, 60) at resolution 2.
        if (joint.picture) textures_[texture] = {joint.picture, joint.pivot - joint.corner};
        rig.joints.push_back({joint.name, parentOf(joint, joints), joint.pivot.x, joint.pivot.y, texture});
        parts.push_back({joint.name, joint.piece->alpha});
    }
    if (creature.rig.motion) rig.motions = MotionScript(*creature.rig.motion, std::move(parts)).motions();

    for (const auto& [skin, piece] : creature.skins) {
        for (const auto& part : jointsOf(piece)) {
            const auto joint = std::ranges::find(joints, part.name, &Joint::name);
            if (!part.picture || joint == joints.end() || !joint->picture) continue;
            // The skin's own corner is set against the base rig's pivot, so its picture turns
            // about the same joint. Parts without a drawn counterpart in the base rig are passed
            // over.
            textures_[fmt::format("{}_{}/{}", id, skin, part.name)] = {part.picture, joint->pivot - part.corner};
        }
    }
    // Stored last, so that a creature which throws on the way leaves no rig.
    data_.rigs[id] = std::move(rig);
}

void SkeletonWriter::packAtlas(PictureCache& cache) {
    std::vector<Cutouts> families;
    for (const auto& [id, family] : families_) families.push_back(family);
    const Atlas atlas(std::move(families), cache);
    decodedBytes_ = atlas.decodedBytes();

    for (const auto& page : atlas.pages()) data_.pages.push_back(cache.png(page));
    for (const auto& [name, texture] : textures_) {
        const auto [page, x, y] = atlas.placeOf(*texture.picture);
        const auto& size = texture.picture->rendered;
        const double scale = texture.picture->resolution;
        const auto pivot = texture.pivot * scale;
        data_.regions[name] = {page, x, y, size.width, size.height, pivot.x, pivot.y, scale};
    }
}

}  // namespace bake
