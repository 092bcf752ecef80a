#include "engine/sdl/gl_renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstring>
#include <iostream>
#include <string>

#include "engine/sdl/picture.h"

namespace engine {
namespace {

constexpr GLuint positionSlot = 0;
constexpr GLuint uvSlot = 1;
constexpr GLuint colourSlot = 2;

constexpr const char* vertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_colour;
uniform vec2 u_scale;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_position * u_scale - vec2(1.0, 1.0), 0.0, 1.0);
    v_uv = a_uv;
    v_colour = a_colour;
}
)";

constexpr const char* plainFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_colour;
}
)";

// Stencil marks with a threshold: the picture's own alpha decides, as in the windowless answers.
constexpr const char* alphaTestFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    vec4 texel = texture2D(u_texture, v_uv);
    if (texel.a <= u_threshold) discard;
    gl_FragColor = texel * v_colour;
}
)";

// A picture in GL, with its alpha kept for hit tests and alpha-tested stencils.
class GlTexture final : public Texture {
public:
    GlTexture(std::string_view name, const Image& image, std::weak_ptr<bool> alive)
        : Texture(std::string(name), image.width, image.height), alive_(std::move(alive)) {
        alpha_.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        for (std::size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = image.rgba[i * 4 + 3];
        glGenTextures(1, &id_);
        glBindTexture(GL_TEXTURE_2D, id_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Pictures of any size: no mipmaps, edges clamped, as ES 2 asks of such textures.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
    }
    ~GlTexture() override {
        if (!alive_.expired()) glDeleteTextures(1, &id_);
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    [[nodiscard]] std::uint8_t alphaAt(int x, int y) const override {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
        return alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                      static_cast<std::size_t>(x)];
    }
    [[nodiscard]] GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    std::vector<std::uint8_t> alpha_;
    std::weak_ptr<bool> alive_;
};

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::cerr << "error: a shader did not compile: " << log << '\n';
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(const char* fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex == 0 || fragment == 0) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, positionSlot, "a_position");
    glBindAttribLocation(program, uvSlot, "a_uv");
    glBindAttribLocation(program, colourSlot, "a_colour");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::cerr << "error: the shaders did not link\n";
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint textureId(const Texture* texture) { return static_cast<const GlTexture*>(texture)->id(); }

}  // namespace

void requestGraphicsContext(const ContextBits& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, bits.multisampling > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, bits.multisampling);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

GlRenderer::GlRenderer(Size target) : target_(target) {
    ready_ = buildPrograms();
    if (!ready_) return;
    glGenBuffers(1, &buffer_);
    Image white{1, 1, {255, 255, 255, 255}};
    white_ = makeTexture("flat colour", std::move(white));
}

GlRenderer::~GlRenderer() {
    white_.reset();
    alive_.reset();
    if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
    if (plain_.id != 0) glDeleteProgram(plain_.id);
    if (alphaTest_.id != 0) glDeleteProgram(alphaTest_.id);
}

bool GlRenderer::buildPrograms() {
    plain_.id = link(plainFragment);
    alphaTest_.id = link(alphaTestFragment);
    if (plain_.id == 0 || alphaTest_.id == 0) return false;
    for (Program* program : {&plain_, &alphaTest_}) {
        glUseProgram(program->id);
        glUniform1i(glGetUniformLocation(program->id, "u_texture"), 0);
        program->scale = glGetUniformLocation(program->id, "u_scale");
        program->threshold = glGetUniformLocation(program->id, "u_threshold");
    }
    return true;
}

std::shared_ptr<Texture> GlRenderer::makeTexture(std::string_view name,
                                                 const std::vector<std::uint8_t>& bytes) {
    auto image = decodePicture(bytes);
    if (!image) return nullptr;  // the texture cache names the file
    return makeTexture(name, std::move(*image));
}

std::shared_ptr<Texture> GlRenderer::makeTexture(std::string_view name, Image image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return nullptr;
    }
    return std::make_shared<GlTexture>(name, image, alive_);
}

void GlRenderer::applyStencil(const StencilState& state) {
    if (!state.test) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, state.reference, 0xFF);
        const GLenum write = state.write == StencilState::Write::Increment   ? GL_INCR
                             : state.write == StencilState::Write::Decrement ? GL_DECR
                                                                             : GL_KEEP;
        glStencilOp(GL_KEEP, GL_KEEP, write);
    }
    const GLboolean colour = state.colour ? GL_TRUE : GL_FALSE;
    glColorMask(colour, colour, colour, colour);
}

void GlRenderer::render(const DrawList& frame) {
    drawCalls_ = 0;
    if (!ready_) return;
    const Size area = area_.width > 0 && area_.height > 0 ? area_ : designSize;
    glViewport(0, 0, static_cast<GLsizei>(target_.width), static_cast<GLsizei>(target_.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // every picture is premultiplied

    planFrame(frame, area, plan_);
    if (plan_.runs.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan_.vertices.size() * sizeof(float)),
                 plan_.vertices.data(), GL_STREAM_DRAW);
    constexpr GLsizei stride = FramePlan::floatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(positionSlot);
    glEnableVertexAttribArray(uvSlot);
    glEnableVertexAttribArray(colourSlot);
    glVertexAttribPointer(positionSlot, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(
        uvSlot, 2, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(2 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(
        colourSlot, 4, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(4 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
    glActiveTexture(GL_TEXTURE0);

    const Program* bound = nullptr;
    GLuint boundTexture = 0;
    for (const DrawRun& run : plan_.runs) {
        const bool test = !run.stencil.colour && run.stencil.alphaThreshold < 1;
        const Program* program = test ? &alphaTest_ : &plain_;
        if (program != bound) {
            glUseProgram(program->id);
            glUniform2f(program->scale, 2.0f / area.width, 2.0f / area.height);
            bound = program;
        }
        if (test) glUniform1f(program->threshold, run.stencil.alphaThreshold);
        const GLuint texture = textureId(run.texture ? run.texture : white_.get());
        if (texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
        applyStencil(run.stencil);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++drawCalls_;
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

std::optional<Image> GlRenderer::readPixels() {
    if (!ready_) return std::nullopt;
    Image image;
    image.width = static_cast<int>(target_.width);
    image.height = static_cast<int>(target_.height);
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(image.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    bottomUp.data() + row * static_cast<std::size_t>(image.height - 1 - y), row);
    }
    return image;
}

}  // namespace engine
