#include "platform/system/MessageWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <SDL.h>

#include "platform/display/GlyphSheet.h"
#include "platform/display/TextLayout.h"
#include "platform/system/InputFocus.h"

namespace platform {

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 220;
constexpr Uint32 BACKGROUND_COLOR = 0x10243F;

/// The page is drawn at twice the window's size, which is the glyphs' own, and then smoothed down.
constexpr int OVERSAMPLING = 2;
constexpr double FONT_SIZE = 40;
constexpr Rectangle MESSAGE_BOX{48, 48, 1184, 312};
constexpr Rectangle HINT_BOX{48, 360, 1184, 60};
constexpr SDL_Color MESSAGE_COLOR{0xFF, 0xFF, 0xFF, 0xFF};
constexpr SDL_Color HINT_COLOR{0x8F, 0xC8, 0xE8, 0xFF};
constexpr std::string_view HINT = "Click to close";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

template <class Made>
Made* required(Made* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return made;
}

Surface blankSurface(int width, int height) {
    return {required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)), SDL_FreeSurface};
}

/// A surface to draw from, whose pixels stay those of `bitmap`.
Surface readingFrom(const Bitmap& bitmap) {
    // SDL writes nothing to a surface that is only drawn from.
    auto* pixels = const_cast<std::uint8_t*>(bitmap.pixels.data());
    return {
        required(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32,
                                                    bitmap.width * Bitmap::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32)),
        SDL_FreeSurface};
}

SDL_Rect inWholePixels(const Rectangle& area) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(area.x), whole(area.y), whole(area.width), whole(area.height)};
}

/// The glyphs of the message and the hint, which the box draws without the GPU.
class Glyphs {
public:
    explicit Glyphs(std::string_view message)
        : glyphs_({message, HINT}, static_cast<int>(FONT_SIZE)), sheet_(readingFrom(glyphs_.sheet())) {}

    void write(SDL_Surface& page, std::string_view text, const Rectangle& box, SDL_Color color) const {
        SDL_SetSurfaceColorMod(sheet_.get(), color.r, color.g, color.b);
        const TextLayout layout(text, {.font = glyphs_.font(),
                                       .fontSize = FONT_SIZE,
                                       .box = {box.width, box.height},
                                       .hAlign = HAlign::Center,
                                       .vAlign = VAlign::Center,
                                       .shrinksToFit = true});
        for (const auto& [texture, area] : layout.glyphs) {
            const auto from = inWholePixels(texture->patches().front().region);
            auto to = inWholePixels({box.x + area.x, box.y + area.y, area.width, area.height});
            SDL_BlitScaled(sheet_.get(), &from, &page, &to);
        }
    }

private:
    GlyphSheet glyphs_;
    Surface sheet_;
};

/// The window's size: its own, or less on a screen too small for it.
SDL_Point windowSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (screen.w >= WIDTH && screen.h >= HEIGHT)) {
        return {WIDTH, HEIGHT};
    }
    const double scale = std::min(static_cast<double>(screen.w) / WIDTH, static_cast<double>(screen.h) / HEIGHT);
    return {static_cast<int>(WIDTH * scale), static_cast<int>(HEIGHT * scale)};
}

Surface pictureOf(std::string_view message, SDL_Point size) {
    const auto page = blankSurface(WIDTH * OVERSAMPLING, HEIGHT * OVERSAMPLING);
    SDL_FillRect(page.get(), nullptr, BACKGROUND_COLOR);
    const Glyphs glyphs(message);
    glyphs.write(*page, message, MESSAGE_BOX, MESSAGE_COLOR);
    glyphs.write(*page, HINT, HINT_BOX, HINT_COLOR);

    auto picture = blankSurface(size.x, size.y);
    SDL_SoftStretchLinear(page.get(), nullptr, picture.get(), nullptr);
    return picture;
}

/// As the game's window goes, so that the keys reach the window under the pointer, another box among them.
void closeWindow(SDL_Window* window) {
    handBackTheFocus(window);
    SDL_DestroyWindow(window);
}

bool dismisses(const SDL_Event& event) {
    return event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONUP ||
           event.type == SDL_FINGERUP;
}

}  // namespace

void showMessageWindow(const std::string& title, const std::string& message) {
    // The click that gives the window the focus is the one that closes it. Without a window manager SDL gives the
    // window the focus itself as it opens, and would drop a click that it reads in the same breath.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The picture goes to the window as it is. Through GL, which may be what has failed, SDL would first make the
    // window anew, and a close request that came for the first one would be lost.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const auto size = windowSize();
    const auto picture = pictureOf(message, size);
    const std::unique_ptr<SDL_Window, decltype(&closeWindow)> window(
        required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, 0)),
        closeWindow);

    SDL_Event event;
    do {
        SDL_BlitSurface(picture.get(), nullptr, required(SDL_GetWindowSurface(window.get())), nullptr);
        SDL_UpdateWindowSurface(window.get());
    } while (SDL_WaitEvent(&event) && !dismisses(event));
}

}  // namespace platform
