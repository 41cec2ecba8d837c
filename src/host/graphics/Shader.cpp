/*
 * Builds the GL program for one kind of batch and sets what changes between draws. link() puts two
 * defines ahead of the fragment source, so that one text serves each Kind; the constructor then
 * looks up the uniforms and ties samplers to texture units. use() selects the program and loads
 * projection and filter before a draw. A GL context must be current throughout, the destructor
 * included.
 */
#include "host/graphics/Shader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace host {
namespace {

constexpr std::string_view VERTEX_SOURCE = R"(
attribute vec2 position;
attribute vec2 sheetPosition;
attribute vec4 color;
attribute float sheet;
uniform vec4 projection;
varying vec2 place;
varying vec4 tint;
varying float slot;

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    place = sheetPosition;
    tint = color;
    slot = sheet;
}
)";

// A slot of 0 matches no sampler, so the pixel stays white and shows the bare tint. The slot
// arrives as an interpolated float, hence the margin of 0.5 instead of a test for equality.
constexpr std::string_view FRAGMENT_SOURCE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sheet1, sheet2, sheet3, sheet4;
uniform vec4 filterRows[3];
varying vec2 place;
varying vec4 tint;
varying float slot;

void main() {
    vec4 pixel = vec4(1.0);
#if SHEETS >= 1
    if (abs(slot - 1.0) < 0.5) pixel = texture2D(sheet1, place);
#endif
#if SHEETS >= 2
    if (abs(slot - 2.0) < 0.5) pixel = texture2D(sheet2, place);
#endif
#if SHEETS >= 3
    if (abs(slot - 3.0) < 0.5) pixel = texture2D(sheet3, place);
#endif
#if SHEETS >= 4
    if (abs(slot - 4.0) < 0.5) pixel = texture2D(sheet4, place);
#endif
    pixel *= tint;
#if FILTERED
    // The offsets meet the alpha, as premultiplied colours require.
    pixel.rgb = vec3(dot(filterRows[0], pixel), dot(filterRows[1], pixel), dot(filterRows[2], pixel));
#endif
    gl_FragColor = pixel;
}
)";

static_assert(platform::DrawList::SHEETS_PER_BATCH <= 4, "The fragment shader has four samplers.");

// A failed compile goes unnoticed here, but makes the link fail, which link() reports. Once
// attached, the shader lives until its program is deleted, so it can be marked for deletion at
// once.
void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(Shader::Kind kind) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, std::string(VERTEX_SOURCE));
    attach(program, GL_FRAGMENT_SHADER,
           fmt::format("#define SHEETS {}\n#define FILTERED {:d}\n{}", kind.sheets, kind.filtered, FRAGMENT_SOURCE));
    // Locations bound by name take effect at the next link, so these calls must stay ahead of
    // glLinkProgram.
    glBindAttribLocation(program, Shader::POSITION, "position");
    glBindAttribLocation(program, Shader::SHEET_POSITION, "sheetPosition");
    glBindAttribLocation(program, Shader::COLOR, "color");
    glBindAttribLocation(program, Shader::SHEET, "sheet");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program is deleted here,
        // after its log has been read.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("the graphics driver rejects a shader: {}", log.data()));
    }
    return program;
}

} // namespace

Shader::Shader(Kind kind)
    : _program(link(kind)),
      _projection(glGetUniformLocation(_program, "projection")),
      _filter(glGetUniformLocation(_program, "filterRows")) {
    glUseProgram(_program);
    // Samplers count from 1 and units from 0: sheet1 reads unit 0. The program keeps these values,
    // so once is enough.
    for (GLint unit = 0; std::cmp_less(unit, kind.sheets); ++unit)
        glUniform1i(glGetUniformLocation(_program, fmt::format("sheet{}", unit + 1).c_str()), unit);
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

// Only scale and offset are passed on: with a = 0.01 and tx = -1, an x of 50 lands at -0.5 in clip
// space.
void Shader::use(const platform::Matrix& projection, const std::optional<platform::ColorMatrix>& filter) const {
    glUseProgram(_program);
    glUniform4f(_projection, static_cast<float>(projection.a), static_cast<float>(projection.d),
                static_cast<float>(projection.tx), static_cast<float>(projection.ty));
    if (filter)
        glUniform4fv(_filter, static_cast<GLsizei>(filter->rows.size()), filter->rows.front().data());
}

} // namespace host
