/*
 * Draws lists of textured quads with OpenGL ES 2, into the window or into a texture that is read
 * back as a bitmap. The sheets of a list are first brought onto the device; then its quads are
 * uploaded in one go and drawn batch by batch, with a shader picked by the number of sheets and
 * the use of a filter. A sheet can itself be a drawing, which takes the same path into a texture
 * of its own before the outer list is drawn. Shaders and sheets stay loaded between frames. The
 * OpenGL context must be current throughout.
 */
#include "host/graphics/Renderer.h"

#include "host/graphics/Shader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

namespace host {

using namespace platform;

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
constexpr std::size_t BYTES_PER_PIXEL = 4;
/// So much of the sheets that are out of sight is kept, in case they come back.
constexpr std::size_t SPARE_SHEET_BYTES = 24 << 20;

enum class Backdrop { Clear, Black };

/// Where a list goes: the viewport, and the transform from the list's space to the framebuffer's pixels.
struct Target {
    Rect viewport;
    Matrix toPixels;

    // Follows toPixels with the map that puts the viewport's edges at -1 and 1. With x at 100 and
    // a width of 400, across is 0.005 and the offset -1.5, so pixel 100 gives -1 and pixel 500
    // gives 1.
    Matrix projection() const {
        const double across = 2 / viewport.width;
        const double up = 2 / viewport.height;
        return toPixels.then({across, 0, 0, up, -1 - viewport.x * across, -1 - viewport.y * up});
    }
};

/// Calls glViewport or glScissor with the edges on whole pixels.
void setBox(decltype(glScissor)& set, const Rect& box) {
    // Edges are rounded, not sizes, so boxes that share an edge meet without a gap: 10.4 to 20.6
    // becomes 10 to 21, a width of 11, though 10.2 alone would round to 10.
    const auto pixel = [](double edge) { return static_cast<GLint>(std::lround(edge)); };
    set(pixel(box.x), pixel(box.y), pixel(box.right()) - pixel(box.x), pixel(box.bottom()) - pixel(box.y));
}

class GlTexture {
public:
    GlTexture(Size size, const std::uint8_t* pixels) : _size(size) {
        glGenTextures(1, &_name);
        glBindTexture(GL_TEXTURE_2D, _name);
        // OpenGL ES 2 guarantees textures whose sides are not powers of two only with clamped
        // edges and a filter without mipmaps; the default filter would make them read as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Null pixels reserve the storage but leave its content undefined, so such a texture must
        // be cleared before use, as draw does.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    // A copy would delete the same texture name a second time.
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() { glDeleteTextures(1, &_name); }

    GLuint name() const { return _name; }
    std::size_t bytes() const {
        return BYTES_PER_PIXEL * static_cast<std::size_t>(_size.width) * static_cast<std::size_t>(_size.height);
    }
    /// A texture's first row is its top, so a list goes into it as it is.
    Target asTarget() const {
        return {{0, 0, static_cast<double>(_size.width), static_cast<double>(_size.height)}, {}};
    }

private:
    Size _size;
    GLuint _name = 0;
};

/// Sends drawing and reading to a texture for as long as it lives.
class Framebuffer {
public:
    explicit Framebuffer(const GlTexture& texture) {
        glGenFramebuffers(1, &_name);
        glBindFramebuffer(GL_FRAMEBUFFER, _name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    // Deleting the bound framebuffer binds the window's again. Two of these must therefore not
    // nest: once the inner one is gone, the outer one is no longer bound.
    ~Framebuffer() { glDeleteFramebuffers(1, &_name); }

private:
    GLuint _name = 0;
};

/// Indices cannot be offset in OpenGL ES 2, so the attributes are, to the batch's first quad.
void pointAttributesAt(std::size_t firstQuad) {
    using Vertex = DrawList::Vertex;
    const auto point = [firstQuad](Shader::Attribute attribute, GLint count, GLenum type, std::size_t field) {
        const std::size_t offset = firstQuad * sizeof(DrawList::Corners) + field;
        glEnableVertexAttribArray(attribute);
        // Types other than floats are normalised, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    point(Shader::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    point(Shader::SHEET_POSITION, 2, GL_FLOAT, offsetof(Vertex, u));
    point(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(Shader::SHEET, 1, GL_FLOAT, offsetof(Vertex, sheet));
}

template <class Item>
void fillBuffer(GLenum buffer, const std::vector<Item>& items, GLenum usage) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), usage);
}

// Quad 2 gets the indices 8, 9, 10, 8, 10, 11. They are sixteen bits wide, so a batch can hold at
// most 16384 quads, whose last corner is 65535.
std::vector<GLushort> indicesOfFullBatch() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < DrawList::QUADS_PER_BATCH; ++quad) {
        for (const GLushort corner : QUAD_INDICES)
            indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<DrawList::Corners> + corner));
    }
    return indices;
}

/// One batch of that kind, a pixel large.
DrawList sampleOf(Shader::Kind kind) {
    // Drivers compile apart for sheets whose sides are powers of two, as few of ours are.
    constexpr int SIDE = 3;
    constexpr DrawList::Corners PIXEL{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const Bitmap blank{SIDE, SIDE, std::vector<std::uint8_t>(BYTES_PER_PIXEL * SIDE * SIDE)};
    // Even a default matrix counts as a filter, since drawBatch only asks whether there is one.
    const DrawList::State state{.filter = kind.filtered ? std::optional(ColorMatrix()) : std::nullopt};
    DrawList list;
    list.add(PIXEL, nullptr, state);
    for (std::size_t count = 0; count < kind.sheets; ++count)
        list.add(PIXEL, Texture::fromBitmap(blank)->sheet(), state);
    return list;
}

} // namespace

/// All that the renderer keeps on the graphics device.
class Renderer::Gpu {
public:
    Gpu() {
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indicesOfFullBatch(), GL_STATIC_DRAW);
        glEnable(GL_BLEND);
        glDisable(GL_DITHER);
    }

    ~Gpu() {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }

    /// Comes before the list's own framebuffer is bound, since a drawn sheet needs one too.
    void prepareSheets(const DrawList& list) {
        // The order matters: sheets of this list are marked before the spares are picked, or they
        // could be dropped as spares, and old ones go before new ones take up memory.
        ++_frame;
        markShownSheets(list);
        dropStaleSheets();
        loadSheets(list);
    }

    void draw(const DrawList& list, const Target& target, Backdrop backdrop) {
        // Clearing obeys the scissor box but not the viewport. Without the test the whole
        // framebuffer is cleared, the bars around the viewport included.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, backdrop == Backdrop::Black ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        setBox(glViewport, target.viewport);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        // Replaces the quads of the previous list. Drawn sheets use this same buffer, so they must
        // be finished before this point.
        fillBuffer(GL_ARRAY_BUFFER, list.quads(), GL_STREAM_DRAW);
        for (const auto& batch : list.batches())
            drawBatch(batch, target);
    }

    // Builds at most one missing shader per call, to spread the cost of compiling, and does
    // nothing once each kind is there.
    void warmUpNextShader() {
        for (const bool filtered : {false, true}) {
            for (std::size_t sheets = 0; sheets <= DrawList::SHEETS_PER_BATCH; ++sheets) {
                if (const Shader::Kind kind{sheets, filtered}; !_shaders.contains(kind))
                    return rehearse(sampleOf(kind));
            }
        }
    }

private:
    struct LoadedSheet {
        GlTexture texture;
        std::uint64_t lastShown;

        // Lets try_emplace build the texture in place in the map, since it cannot be copied or
        // moved.
        LoadedSheet(Size size, const std::uint8_t* pixels, std::uint64_t frame)
            : texture(size, pixels), lastShown(frame) {}
    };

    using Sheets = std::map<std::weak_ptr<const TextureSheet>, LoadedSheet, std::owner_less<>>;

    // Looks only at the list's own sheets. Those inside a drawn sheet may become spares, because
    // its texture already holds their picture.
    void markShownSheets(const DrawList& list) {
        for (const auto& batch : list.batches()) {
            for (const auto& sheet : batch.sheets) {
                if (const auto loaded = _sheets.find(sheet); loaded != _sheets.end())
                    loaded->second.lastShown = _frame;
            }
        }
    }

    void dropStaleSheets() {
        std::erase_if(_sheets, [](const auto& entry) { return entry.first.expired(); });
        std::vector<Sheets::iterator> spares;
        for (auto entry = _sheets.begin(); entry != _sheets.end(); ++entry) {
            if (entry->second.lastShown != _frame)
                spares.push_back(entry);
        }
        // The most recently shown come first. Spares of 16, 16 and 8 MiB in that order keep the
        // first, drop the second, as 32 exceeds 24, and still keep the third. Erasing from a map
        // leaves the other iterators valid.
        std::ranges::sort(spares, std::greater(), [](Sheets::iterator spare) { return spare->second.lastShown; });
        std::size_t keptBytes = 0;
        for (const auto spare : spares) {
            if (const std::size_t bytes = spare->second.texture.bytes(); keptBytes + bytes <= SPARE_SHEET_BYTES)
                keptBytes += bytes;
            else
                _sheets.erase(spare);
        }
    }

    void loadSheets(const DrawList& list) {
        for (const auto& batch : list.batches()) {
            for (const auto& sheet : batch.sheets) {
                if (!_sheets.contains(sheet))
                    load(sheet);
            }
        }
    }

    void load(const TextureSheetPtr& sheet) {
        if (!sheet->drawing) {
            const Bitmap bitmap = sheet->fetch();
            _sheets.try_emplace(sheet, Size{bitmap.width, bitmap.height}, bitmap.pixels.data(), _frame);
            return;
        }
        // Inner sheets are loaded first, as they may bind framebuffers of their own. A drawing
        // must not contain itself, even indirectly, or this would never end.
        loadSheets(*sheet->drawing);
        const GlTexture& texture =
            _sheets.try_emplace(sheet, Size{sheet->width, sheet->height}, nullptr, _frame).first->second.texture;
        const Framebuffer framebuffer(texture);
        draw(*sheet->drawing, texture.asTarget(), Backdrop::Clear);
    }

    // Clears and draws on the framebuffer that is bound, so a picture not yet presented would be
    // lost. It skips prepareSheets, so the frame count stays and no spares are dropped.
    void rehearse(const DrawList& sample) {
        loadSheets(sample);
        draw(sample, {{0, 0, 1, 1}, {}}, Backdrop::Black);
        glFlush();
    }

    void drawBatch(const DrawList::Batch& batch, const Target& target) {
        const auto& [clip, filter, erases] = batch.state;
        const Shader::Kind kind{batch.sheets.size(), filter.has_value()};
        // A shader is made when its kind is first needed; the kind serves as both the key and the
        // constructor's argument.
        _shaders.try_emplace(kind, kind).first->second.use(target.projection(), filter);
        GLenum unit = GL_TEXTURE0;
        for (const auto& sheet : batch.sheets) {
            glActiveTexture(unit++);
            // Throws when the sheet is not loaded, so prepareSheets or loadSheets must have seen
            // this list.
            glBindTexture(GL_TEXTURE_2D, _sheets.at(sheet).texture.name());
        }
        // The scissor test stays on between batches, so a batch without a clip has to reset the
        // box, or it would inherit the last one.
        setBox(glScissor, clip ? target.toPixels.apply(*clip) : target.viewport);
        // Colours are already multiplied by their alpha, hence the factor of one. Erasing adds
        // nothing and only fades what is there: an alpha of 0.25 leaves three quarters of it.
        glBlendFunc(erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        pointAttributesAt(batch.firstQuad);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QUAD_INDICES.size()), GL_UNSIGNED_SHORT,
                       nullptr);
    }

    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::map<Shader::Kind, Shader> _shaders;
    Sheets _sheets;
    std::uint64_t _frame = 0;
};

Renderer::Renderer(const GlWindow& window) : _window(window), _gpu(std::make_unique<Gpu>()) {}

// Defaulted here, where Gpu is complete, as its unique_ptr needs in order to delete it.
Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list, Size listSize, const Rect& area) {
    // The window counts its rows from the bottom.
    const double top = _window.pixelSize().height - area.y;
    // The negative scale turns the list upright. In a window 1000 pixels high, an area at y 50
    // with height 800 has its top at 950: list row 0 lands there, and the last edge at 150.
    const Target target{{area.x, top - area.height, area.width, area.height},
                        {area.width / listSize.width, 0, 0, -area.height / listSize.height, area.x, top}};
    _gpu->prepareSheets(list);
    _gpu->draw(list, target, Backdrop::Black);
}

Bitmap Renderer::capture(const DrawList& list, Size size) {
    // Has to precede the framebuffer below, since loading a drawn sheet would unbind it.
    _gpu->prepareSheets(list);
    const GlTexture texture(size, nullptr);
    const Framebuffer framebuffer(texture);
    _gpu->draw(list, texture.asTarget(), Backdrop::Black);

    Bitmap bitmap{size.width, size.height};
    bitmap.pixels.resize(texture.bytes());
    // Reads from the framebuffer still bound, top row first. Four bytes a pixel suit the default
    // row alignment, so the rows have no padding.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Renderer::warmUp() {
    _gpu->warmUpNextShader();
}

void Renderer::finish() {
    glFinish();
}

} // namespace host
