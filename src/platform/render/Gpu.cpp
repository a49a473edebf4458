/*
 * Carries out draw lists with OpenGL ES 3, into the window, a bitmap or an offscreen sheet. The
 * drawing methods choose a target, set the blend function and the projection, and end in
 * `drawQuads`, the one place that issues draw calls. The constructor leaves the vertex and index
 * buffers bound and blending switched on, and the rest relies on this. One framebuffer serves all
 * sheets: `target` attaches the sheet in question to it. A current GL context is needed
 * throughout, from the constructor to the destructor.
 */
#include "platform/render/Gpu.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/geom/Matrix.h"
#include "platform/render/TextureStorage.h"

namespace platform {

namespace {

std::string errorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return fmt::format("GL error 0x{:04X}", error);
    }
}

/// As many as 16-bit indices reach.
constexpr std::size_t MAX_QUADS_PER_CALL = 16384;
constexpr int INDICES_PER_QUAD = 6;

// The locations match the calls of `describeVertex` in the constructor. `flat` takes the colour
// from the last vertex of each triangle, which is corner 2 or 3, so a quad has to carry the same
// tint at all its corners.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform vec4 projection;  // scale, then offset
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 sheetPosition;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = sheetPosition;
    color = vertexColor;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

// No code here sets `sheet`, and samplers start at 0, so both programs read from texture unit 0.
constexpr const char* QUAD_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D sheet;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() { result = texture(sheet, uv) * color; })";

// Blurs along one line, with Gaussian weights out to three sigma: a sigma of 2 takes 6 taps to
// each side. At a sigma of 0 the loop does not run, which leaves a plain copy and avoids the
// division. Dividing by the sum of the weights keeps the brightness. With a tint, only the blurred
// alpha counts, and a tint alpha above 1 strengthens it: 0.3 times 2 gives 0.6, while 0.7 stops at
// 1.
constexpr const char* BLUR_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D sheet;
uniform vec2 stride;
uniform float sigma;
uniform vec4 tint;  // an alpha below 0 keeps the colours
in vec2 uv;
out vec4 result;
void main() {
    vec4 sum = textureLod(sheet, uv, 0.0);
    float weights = 1.0;
    for (float tap = 1.0; tap <= 3.0 * sigma; tap += 1.0) {
        float weight = exp(-0.5 * tap * tap / (sigma * sigma));
        sum += weight * (textureLod(sheet, uv + tap * stride, 0.0) + textureLod(sheet, uv - tap * stride, 0.0));
        weights += 2.0 * weight;
    }
    sum /= weights;
    result = tint.a < 0.0 ? sum : vec4(tint.rgb, 1.0) * min(sum.a * tint.a, 1.0);
})";

GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader, which lives on until the program it is attached to is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    // A shader that failed to compile also makes linking fail, so this one check covers all three
    // steps.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("OpenGL ES 3 cannot be used: ") + log.data());
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MAX_QUADS_PER_CALL; ++quad) {
        // Two triangles that share the edge between corners 1 and 2. Quad 1 gives 4, 5, 6, 6, 5,
        // 7, and the last quad reaches 65535, the largest index a `GLushort` holds.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

void describeVertex(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1. The
    // offset counts from the start of the buffer bound to `GL_ARRAY_BUFFER` at the time of this
    // call.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// Works on premultiplied colours. Normal adds the source to what its alpha lets through, so an
// alpha of 0 turns the same formula into plain addition. Screen makes 0.75 of 0.5 over 0.5.
void blend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        default:  // adding too: those quads come with an alpha of 0
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// The scissor test also limits clearing, which is why `drawList` switches it off when it is done.
void clear(const Color& color) {
    const auto [red, green, blue, alpha] = color;
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Passes on only scale and offset, so a matrix that rotates or skews would lose that part. The
// program stays in use for the draw call that follows.
void project(GLuint program, const Matrix& toClipSpace) {
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "projection"), static_cast<float>(toClipSpace.a),
                static_cast<float>(toClipSpace.d), static_cast<float>(toClipSpace.tx),
                static_cast<float>(toClipSpace.ty));
}

Gpu::Sheet blankSheet(int width, int height) {
    return std::make_shared<TextureStorage>(TextureStorage::Source{width, height});
}

}  // namespace

Gpu::Gpu() : quadProgram_(linkProgram(QUAD_SHADER)), blurProgram_(linkProgram(BLUR_SHADER)) {
    glGenFramebuffers(1, &framebuffer_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);

    const auto indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    // Has to be bound before the attributes are described, as each of them remembers the buffer
    // bound at that moment. `drawQuads` later refills this same buffer, so the descriptions remain
    // valid.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeVertex(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeVertex(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeVertex(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    glDeleteProgram(quadProgram_);
    glDeleteProgram(blurProgram_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteFramebuffers(1, &framebuffer_);
}

void Gpu::drawToWindow(const DrawList& list, int width, int height, std::uint32_t background) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    clear(colorOf(background));
    const auto area = Rectangle::fromEdges(0, 0, width, height);
    // The window's rows count from the bottom in GL but from the top in a draw list, hence the
    // flip.
    drawList(list, area, {area.width, area.height}, true);
    TextureStorage::collectGarbage();
    TextureStorage::uploadQueued();
}

Bitmap Gpu::drawToBitmap(const DrawList& list, int width, int height, std::uint32_t background) {
    const Sheet sheet = blankSheet(width, height);
    target(*sheet);
    clear(colorOf(background));
    const auto area = Rectangle::fromEdges(0, 0, width, height);
    // Not flipped: the top of the list lands in the sheet's row 0, where `glReadPixels` begins, so
    // the bitmap gets its rows from the top. Four bytes a pixel also suit GL's default row
    // alignment of 4.
    drawList(list, area, {area.width, area.height}, false);

    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    TextureStorage::collectGarbage();
    return bitmap;
}

Gpu::Sheet Gpu::drawToSheet(const DrawList& list, const Rectangle& area, int width, int height) {
    Sheet sheet = blankSheet(width, height);
    target(*sheet);
    clear({});
    drawOnSheet(list, area, *sheet);
    return sheet;
}

// Draws over what the sheet already holds, without clearing. `FilterCache::paint` uses this to put
// the sharp object on top of its own blur. `area` fills the whole sheet, whatever the number of
// pixels.
void Gpu::drawOnSheet(const DrawList& list, const Rectangle& area, TextureStorage& sheet) {
    target(sheet);
    drawList(list, area, {static_cast<double>(sheet.width()), static_cast<double>(sheet.height())}, false);
}

void Gpu::applyMask(TextureStorage& sheet, TextureStorage& mask) {
    target(sheet);
    // Must come after `target`, which binds the sheet's own texture in order to attach it. The
    // other way round, the sheet would be read while it is being drawn to.
    mask.bind();
    // Drops the mask's colours and scales the sheet by the mask's alpha: 0.8 under a mask of 0.5
    // becomes 0.4.
    glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    cover(quadProgram_);
}

// One pass along one axis, so a full blur takes two calls, as in `FilterCache::paint`. The other
// component of `sigma` must be 0, since its length serves as the sigma for the shader. It is
// measured in pixels of the new sheet: at a width of 200, a tap steps 0.005 across the source.
Gpu::Sheet Gpu::blur(TextureStorage& source, int width, int height, Point sigma, const std::optional<Tint>& tint) {
    constexpr Tint OWN_COLORS{0, 0, 0, -1};
    Sheet sheet = blankSheet(width, height);
    target(*sheet);
    source.bind();
    glUseProgram(blurProgram_);
    glUniform2f(glGetUniformLocation(blurProgram_, "stride"), sigma.x > 0 ? 1.0F / static_cast<float>(width) : 0,
                sigma.y > 0 ? 1.0F / static_cast<float>(height) : 0);
    glUniform1f(glGetUniformLocation(blurProgram_, "sigma"), static_cast<float>(sigma.length()));
    glUniform4fv(glGetUniformLocation(blurProgram_, "tint"), 1, tint.value_or(OWN_COLORS).data());
    // Overwrites instead of blending, so the new sheet needs no clearing first.
    glBlendFunc(GL_ONE, GL_ZERO);
    cover(blurProgram_);
    return sheet;
}

int Gpu::takeDrawCalls() {
    return std::exchange(drawCalls_, 0);
}

std::vector<std::string> Gpu::takeErrors() {
    // GL keeps one flag per kind of error, but a lost context may flag one afresh at every asking.
    constexpr std::size_t MOST_ERRORS = 8;
    std::vector<std::string> names;
    for (GLenum error = glGetError(); error != GL_NO_ERROR && names.size() < MOST_ERRORS; error = glGetError()) {
        names.push_back(errorName(error));
    }
    return names;
}

void Gpu::target(TextureStorage& sheet) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // `bind` supplies the texture's name and also leaves that texture bound, so a source to read
    // from has to be bound afterwards.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet.bind(), 0);
    glViewport(0, 0, sheet.width(), sheet.height());
}

void Gpu::drawList(const DrawList& list, const Rectangle& area, Point pixels, bool isUpsideDown) {
    // Maps `area` to the range from 0 to 1, from which both the projection and the scissor boxes
    // are derived. In an area from 0 to 200, x = 50 becomes 0.25 and then -0.5 in clip space.
    Matrix toUnit = Matrix::translation(-area.x, -area.y).then(Matrix::scaling(1 / area.width, 1 / area.height));
    if (isUpsideDown) toUnit = toUnit.then({1, 0, 0, -1, 0, 1});
    project(quadProgram_, toUnit.then({2, 0, 0, 2, -1, -1}));

    glEnable(GL_SCISSOR_TEST);
    for (const auto& batch : list.batches()) {
        if (batch.sheet->isDisposed()) continue;  // recorded before its owner let go of it
        // The scissor box is in pixels of the target and ignores the projection, so it goes
        // through the same flip here: in a window 100 high, a clip from 10 to 30 becomes 70 to 90.
        const Rectangle clip =
            toUnit.then(Matrix::scaling(pixels.x, pixels.y)).apply(area.intersection(batch.clip.value_or(area)));
        // Rounds the edges, not the width, so that clips which share an edge neither overlap nor
        // leave a gap: 10.4 to 20.6 covers pixels 10 to 21, and its neighbour starts at 21.
        const auto snap = [](double edge) { return static_cast<GLint>(std::lround(edge)); };
        glScissor(snap(clip.x), snap(clip.y), snap(clip.right()) - snap(clip.x), snap(clip.bottom()) - snap(clip.y));
        batch.sheet->bind();
        blend(batch.blendMode);
        drawQuads(batch.quads.data(), batch.quads.size());
    }
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::drawQuads(const Corners* quads, std::size_t count) {
    for (std::size_t first = 0; first < count; first += MAX_QUADS_PER_CALL) {
        const auto size = static_cast<GLsizei>(std::min(count - first, MAX_QUADS_PER_CALL));
        // Each part replaces the buffer's whole content and reuses the indices from 0. 40000 quads
        // go out as 16384, 16384 and 7232, in three calls.
        glBufferData(GL_ARRAY_BUFFER, size * sizeof(Corners), quads + first, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, size * INDICES_PER_QUAD, GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
}

// Runs `program` once over the whole target. The caller must already have set the target, the
// source texture and the blend function. The corners are given in clip space, with sheet position
// (0, 0) at (-1, -1), so the picture keeps its orientation from sheet to sheet.
void Gpu::cover(unsigned program) {
    constexpr std::array<std::uint8_t, 4> WHITE{255, 255, 255, 255};
    constexpr Corners WHOLE{{{-1, -1, 0, 0, WHITE}, {1, -1, 1, 0, WHITE}, {-1, 1, 0, 1, WHITE}, {1, 1, 1, 1, WHITE}}};
    project(program, {});
    drawQuads(&WHOLE, 1);
}

}  // namespace platform
