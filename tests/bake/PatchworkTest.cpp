/*
 * Compares pictures that are stored as patches with the same pictures stored whole, by drawing
 * both on an offscreen stage and comparing the screenshots. The same SVG goes into two folders:
 * one becomes a library whose textures are patchworks, the other yields whole PNGs to measure
 * against.
 */
#include <cstdlib>

#include "Bakery.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"

namespace bake {
namespace {

using namespace platform;

class Patchworks : public Bakery {
protected:
    // The stage is emptied first, so that the screenshot holds this one picture. The fractional
    // position makes the picture's edges fall between screen pixels, where seams between patches
    // would show.
    Bitmap drawn(TexturePtr texture, double scale, double rotation) {
        engine_.stage().removeChildren(true);
        const auto image = engine_.stage().emplaceChild<Image>(std::move(texture));
        image->setPosition(90.3, 10.6);
        image->setScale(scale);
        image->setRotation(rotation);
        return engine_.screenshot();
    }

    /// In the channel that differs most.
    static int difference(const Bitmap& a, const Bitmap& b) {
        int most = 0;
        // Both bitmaps must have the same size, as the index runs over the first one only;
        // screenshots of the one engine do.
        for (std::size_t i = 0; i < a.pixels.size(); ++i) most = std::max(most, std::abs(a.pixels[i] - b.pixels[i]));
        return most;
    }

private:
    // The window is built before the engine and destroyed after it, so this order must stay.
    Window window_{{.offscreen = true}};
    Engine engine_{900, 700};
};

TEST_F(Patchworks, TakeLittleRoomAndLookLikeTheWholePictureHoweverTheyAreDrawn) {
    // The loading screen's pictures are never taken apart. The clear rim hides how a sheet's edge is filtered.
    for (const std::string folder : {"ui", "loading"}) {
        writeSvg(folder + "/a.svg", R"svg(
            <g for="n 1..2" id="sign{n}" frame="403 301">
              <rect x="4" y="4" width="390" height="130" rx="30" fill="linear(#fff #08f)" stroke="#f80" stroke-width="3"/>
              <circle cx="{n * 90}" cy="70" r="30" fill="radial(#f00 #ff0)"/>
              <circle cx="370" cy="270" r="25" fill="#0f08"/>
            </g>
            <box id="box" width="2000" height="2000"/>)svg");
    }
    const auto library = load();
    EXPECT_EQ(library->getImageTexture("box")->width(), 2000);
    // Two signs and the large box together have to decode to less than half the bytes of a single
    // whole sign.
    EXPECT_LT(freshBaker().bakeLibrary(UI).decodedBytes, 403 * 301 * Bitmap::BYTES_PER_PIXEL / 2);

    const auto pngs = freshBaker().bakeLoadingPictures();
    for (const char* id : {"sign1", "sign2"}) {
        const auto whole = Texture::fromBitmap(Bitmap::fromPng(pngs.at(id)));
        const auto patchwork = library->getImageTexture(id);
        for (const double rotation : {0.0, 0.1, 0.23, 0.37, 0.5}) {
            EXPECT_LE(difference(drawn(patchwork, 1.9, rotation), drawn(whole, 1.9, rotation)), 4) << id << rotation;
        }
        // A rectangle that cuts through the sign's panel and circles, so a part of a patchwork
        // must clip its patches as well as shift them.
        const Rectangle part{50, 41, 340, 240};
        EXPECT_LE(difference(drawn(Texture::fromTexture(*patchwork, part), 1, 0),
                             drawn(Texture::fromTexture(*whole, part), 1, 0)),
                  4);
    }
}

}  // namespace
}  // namespace bake
