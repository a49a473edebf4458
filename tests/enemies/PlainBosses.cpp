/*
 * Turns a fixed table of rigs into skeleton data in memory and passes it to the factory in
 * serialized form. Each rig is a set of white rectangles that share one page, with one joint per
 * rectangle, and its motions set nothing but a name, a length and looping, so no joint is
 * animated.
 */
#include "enemies/PlainBosses.h"

#include "platform/render/Bitmap.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonFactory.h"

namespace korvath::test {
namespace {

// The x and y place the joint, while width and height size the region taken from the page, so a
// block must fit within that page.
struct Block {
    std::string bone;
    int x, y, width, height;
};

const std::vector<Block> SATELLITE{{"body", 0, 0, 120, 120}};

const std::map<std::string, std::vector<Block>> RIGS{
    {"boss_xodus", {{"body", 0, 0, 500, 400}, {"boss_xodus_sting", 40, 300, 60, 60}}},
    {"boss_agmon", {{"body", 0, 0, 360, 360}}},
    {"boss_agmon_m1", SATELLITE},
    {"boss_agmon_m2", SATELLITE},
    {"boss_agmon_m3", SATELLITE},
    {"boss_raos",
     {{"body", 0, 0, 480, 800},
      {"boss_raos_fl_up", 60, 140, 100, 100},
      {"boss_raos_fl_centr", 60, 350, 100, 100},
      {"boss_raos_fl_down", 60, 560, 100, 100}}},
    {"boss_leosfod", {{"body", 0, 0, 480, 460}}},
    {"boss_steor", {{"body", 0, 0, 480, 520}}},
    {"boss_priomo", {{"body", 0, 0, 310, 340}, {"boss_priomo_body7", 70, 120, 70, 90}}},
    {"boss_kaylus", {{"body", 0, 0, 360, 380}}},
    {"boss_kayl_acarus", SATELLITE},
};

}  // namespace

void addPlainBosses(platform::SkeletonFactory& factory) {
    platform::SkeletonData data;
    // As wide as the widest block (the body of boss_xodus, 500) and as high as the highest (the
    // body of boss_raos, 800).
    data.pages = {{.png = platform::Bitmap(500, 800, 0xFFFFFFFF).toPng()}};
    for (const auto& [name, blocks] : RIGS) {
        platform::Rig& rig = data.rigs[name];
        for (const Block& block : blocks) {
            // The rig's name is part of the key because every rig has a "body": without it each
            // rig would overwrite the region of the one before.
            const std::string texture = "plain_" + name + "/" + block.bone;
            data.regions[texture] = {.width = block.width, .height = block.height};
            rig.joints.push_back({.name = block.bone, .x = 1.0 * block.x, .y = 1.0 * block.y, .texture = texture});
        }
        for (const char* animation : {"idle", "fly", "special", "rangeattack", "damage0", "death0"}) {
            rig.motions.push_back({.name = animation, .duration = 1, .loops = true});
        }
    }
    factory.parseData(data.write());
}

}  // namespace korvath::test
