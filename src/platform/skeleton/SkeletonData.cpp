/*
 * Converts skeleton data to and from one block of bytes. `write` puts the sizes of the pages into
 * the XML and appends their raw bytes after a zero byte; `read` cuts them off again by those
 * sizes, then reads the regions and rigs. Indexes that tie the parts together are checked on the
 * way in, and damage is reported by throwing from `require`.
 */
#include "platform/skeleton/SkeletonData.h"

#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

namespace platform {

namespace {

void require(bool isSound, const char* what) {
    if (!isSound) throw std::runtime_error(std::string("The skeleton data has a damaged ") + what);
}

/// Appends an element with attributes given as name, value, name, value and so on.
template <class... Attributes>
pugi::xml_node append(pugi::xml_node parent, const char* tag, const Attributes&... attributes) {
    auto node = parent.append_child(tag);
    pugi::xml_attribute open;
    const auto take = [&]<class Item>(const Item& item) {
        // String literals arrive as arrays and are taken for attribute names, so a text value must
        // be passed as a `std::string`. The fold keeps the order, so each value lands in the
        // attribute opened just before it.
        if constexpr (std::is_array_v<Item>) {
            open = node.append_attribute(item);
        } else if constexpr (std::is_same_v<Item, std::string>) {
            open = item.c_str();
        } else if constexpr (std::is_floating_point_v<Item>) {
            constexpr int DIGITS = 6;
            // Six significant digits are kept, so 1.23456789 is stored as 1.23457.
            open.set_value(item, DIGITS);
        } else {
            // Enums are stored as their numbers too, so reordering `Channel` or `Shape` would
            // change the meaning of files already written.
            open = static_cast<int>(item);
        }
    };
    (take(attributes), ...);
    return node;
}

void writeRig(const Rig& rig, pugi::xml_node node) {
    for (const auto& [name, parent, x, y, texture] : rig.joints) {
        append(node, "joint", "name", name, "parent", parent, "x", x, "y", y, "texture", texture);
    }
    for (const auto& motion : rig.motions) {
        const auto motionNode =
            append(node, "motion", "name", motion.name, "duration", motion.duration, "loops", motion.loops);
        for (const auto& [part, channel, shape, cycles, phase, keys] : motion.tracks) {
            const auto trackNode = append(motionNode, "track", "part", part, "channel", channel, "shape", shape,
                                          "cycles", cycles, "phase", phase);
            for (const auto& [at, value] : keys) append(trackNode, "key", "at", at, "value", value);
        }
    }
}

Track readTrack(const pugi::xml_node& node, const Rig& rig) {
    // An absent attribute reads as 0 and not as the field's default, which for `cycles` would be
    // 1.
    Track track{node.attribute("part").as_int(), static_cast<Track::Channel>(node.attribute("channel").as_int()),
                static_cast<Track::Shape>(node.attribute("shape").as_int()), node.attribute("cycles").as_double(),
                node.attribute("phase").as_double()};
    for (const auto& key : node.children("key")) {
        track.keys.push_back({key.attribute("at").as_double(), key.attribute("value").as_double()});
    }
    // `Motion::sample` uses the part as an index into the poses, and a wave takes its first key
    // unasked, so both must hold before a track is played.
    require(track.part >= 0 && track.part < std::ssize(rig.joints) && !track.keys.empty(), "track");
    return track;
}

void checkFamily(const Rig& rig) {
    for (const auto& joint : rig.joints) {
        int generations = 0;
        // Climbs to the root to rule out cycles. Among 3 joints a chain has at most 2 ancestors,
        // so a third step must be a circle. The range is tested first, because the loop's own step
        // uses `parent` as an index.
        for (int parent = joint.parent; parent != Rig::NO_PARENT; parent = rig.joints[parent].parent) {
            require(parent >= 0 && parent < std::ssize(rig.joints) && ++generations < std::ssize(rig.joints), "joint");
        }
    }
}

Rig readRig(const pugi::xml_node& node) {
    Rig rig;
    for (const auto& joint : node.children("joint")) {
        rig.joints.push_back({joint.attribute("name").value(), joint.attribute("parent").as_int(),
                              joint.attribute("x").as_double(), joint.attribute("y").as_double(),
                              joint.attribute("texture").value()});
    }
    // Must wait until all joints are read, since a parent may stand after its child.
    checkFamily(rig);
    for (const auto& motion : node.children("motion")) {
        rig.motions.push_back({motion.attribute("name").value(), motion.attribute("duration").as_double(),
                               motion.attribute("loops").as_bool()});
        for (const auto& track : motion.children("track")) rig.motions.back().tracks.push_back(readTrack(track, rig));
    }
    return rig;
}

}  // namespace

SkeletonData SkeletonData::read(std::string_view bytes) {
    // The first zero byte ends the XML; later ones belong to the pages.
    const auto xmlSize = bytes.find('\0');
    pugi::xml_document document;
    require(xmlSize != bytes.npos && document.load_buffer(bytes.data(), xmlSize), "description");
    bytes.remove_prefix(xmlSize + 1);
    const auto root = document.document_element();

    SkeletonData data;
    for (const auto& page : root.children("page")) {
        const std::size_t size = page.attribute("bytes").as_uint();
        require(size <= bytes.size(), "page");
        // Each page is copied from the front of what remains: sizes of 100 and 50 take bytes 0 to
        // 99, then 100 to 149. The order of the page elements therefore has to match that of the
        // bytes.
        data.pages.emplace_back(bytes.substr(0, size));
        bytes.remove_prefix(size);
    }
    for (const auto& node : root.children("region")) {
        const Region region{node.attribute("page").as_int(),      node.attribute("x").as_int(),
                            node.attribute("y").as_int(),         node.attribute("width").as_int(),
                            node.attribute("height").as_int(),    node.attribute("pivotX").as_double(),
                            node.attribute("pivotY").as_double(), node.attribute("scale").as_double()};
        // Possible only once the pages are in. The scale must be above 0 because
        // `SkeletonFactory::adopt` divides by it.
        require(region.page >= 0 && region.page < std::ssize(data.pages) && region.scale > 0, "region");
        data.regions[node.attribute("name").value()] = region;
    }
    for (const auto& rig : root.children("rig")) data.rigs[rig.attribute("name").value()] = readRig(rig);
    return data;
}

std::string SkeletonData::write() const {
    pugi::xml_document document;
    const auto root = document.append_child("skeletons");
    for (const auto& page : pages) append(root, "page", "bytes", page.size());
    for (const auto& [name, region] : regions) {
        append(root, "region", "name", name, "page", region.page, "x", region.x, "y", region.y, "width", region.width,
               "height", region.height, "pivotX", region.pivotX, "pivotY", region.pivotY, "scale", region.scale);
    }
    for (const auto& [name, rig] : rigs) writeRig(rig, append(root, "rig", "name", name));

    std::ostringstream bytes;
    document.save(bytes, "");
    bytes << '\0';
    // Same order as the page elements above, on which `read` relies.
    for (const auto& page : pages) bytes << page;
    return std::move(bytes).str();
}

}  // namespace platform
