#pragma once

#include "platform/display/DrawList.h"

#include <GLES2/gl2.h>

namespace host {

/// The program for one kind of batch. A software renderer pays for every instruction at every pixel, so each
/// program samples no more sheets than its batches hold and has a colour matrix only if they do.
class Shader {
public:
    struct Kind {
        std::size_t sheets = 0;
        bool filtered = false;

        auto operator<=>(const Kind&) const = default;
    };

    enum Attribute : GLuint { POSITION, SHEET_POSITION, COLOR, SHEET };

    explicit Shader(Kind kind);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// The projection leads from the draw list's space to clip space, without rotation.
    void use(const platform::Matrix& projection, const std::optional<platform::ColorMatrix>& filter) const;

private:
    GLuint _program;
    GLint _projection;
    GLint _filter;
};

} // namespace host
