/*
 * Draws a frame from sorted batch lists with OpenGL: an optional shadow map, scenery, opaque
 * objects, outlines, decals, transparent batches, sprites and last a 2D overlay. Draw picks the
 * target, either the window itself or a multisampled buffer that is then copied into it, and
 * DrawFrame runs the passes. Meshes, textures and shader variants are made on first use and cached
 * by id or feature bits. ReadPixels replays the last frame into a buffer that can be read. The
 * passes share GL state, so each relies on what the previous one restored.
 */
#include "Engine/Render/GLRenderer.h"

#include "Engine/Render/GLApi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "Engine/Render/GLProgram.h"
#include "Engine/Render/GLShaders.h"
#include "Engine/Render/GLStillLayer.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/ScreenBatch.h"
#include "Engine/Render/WorldBend.h"

namespace Engine {

namespace {

// The layout of one mesh vertex in the GL buffer: 12 + 12 + 4 + 8 + 12 = 48 bytes. The offsets are
// handed to GL in Upload, so padding or a reordered field must be matched there; the assertion
// below catches a change of size.
struct Vertex {
    float pos[3];
    float normal[3];
    uint8_t color[4];
    float uv[2];
    float smooth[3];
};
static_assert(sizeof(Vertex) == 48);
// Four matrix columns of 16 bytes plus color, params and outlineColor at 16 each make 64 + 48 =
// 112. Instances are copied to GL as raw bytes, and DrawBatches steps through them with this size.
static_assert(sizeof(DrawInstance) == 112);

// One vertex attribute, switched on: `count` floats (or normalised bytes) at
// `offset` in a vertex of `stride` bytes.
void Attribute(GLuint index, GLint count, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Clamps first, because a value outside 0 to 1 would otherwise wrap in the byte. Rounds to
// nearest: 0.5 gives 127.5 and so 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Maps the box to clip space, with m indexed by column and then row, so m[3] holds the offsets.
// For l = -10 and r = 30 the scale is 0.05 and the offset -0.5, which takes x = -10 to -1 and x =
// 30 to 1. The z scale is positive: n goes to -1 and f to 1, for a view that looks along +z.
Matrix4x4 Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 m;
    m.m[0][0] = 2 / (r - l);
    m.m[1][1] = 2 / (t - b);
    m.m[2][2] = 2 / (f - n);
    m.m[3][0] = -(r + l) / (r - l);
    m.m[3][1] = -(t + b) / (t - b);
    m.m[3][2] = -(f + n) / (f - n);
    return m;
}

// The GL side of one Mesh. A vao of 0 means nothing has been made yet, and version is the mesh
// version that was last uploaded.
struct GLMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
};

// The GL side of one Texture, kept current by comparing version in the same way as GLMesh.
struct GLTexture {
    GLuint tex = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
};

}  // namespace

// Holds the GL objects and the state of the frame in progress. The GL context must be current
// whenever it is initialised, drawn with or torn down.
struct GLRenderer::Impl {
    Options options;
    // World shader variants by feature bits, built on first use.
    enum : unsigned { kBend = 1, kWaves = 2, kShadows = 4, kFog = 8, kTextured = 16, kUnlit = 32, kOutline = 64, kDepth = 128,
                      kSoftDisc = 256 };
    std::unordered_map<unsigned, std::unique_ptr<GLProgram>> worldPrograms;
    std::unordered_map<unsigned, std::unique_ptr<GLProgram>> spritePrograms;
    // The value of `frame` when a program last received its per-frame uniforms. A missing entry
    // reads as 0, and DrawFrame raises the counter before drawing, so a new program is always
    // filled.
    std::unordered_map<const GLProgram*, long long> preparedFrame;
    // Counts sets of uniform values rather than pictures: a frame with a shadow pass raises it
    // twice.
    long long frame = 0;
    GLProgram screen;
    // What every world program needs this frame.
    struct FrameUniforms {
        Matrix4x4 viewProj, shadowMatrix;
        Vector3 lightDir, lightColor, ambientSky, ambientGround, fogColor, cameraPos;
        float shadowStrength = 0, shadowTexel = 0;
        Vector2 fogRange, viewport;
        float outlinePixels = 1;
        WorldBend bend;
    } fu;
    bool drawing = false;  // inside a frame: a read-back redraw must not recurse
    GLuint spriteVao = 0, spriteVbo = 0, spriteIbo = 0;
    GLuint screenVao = 0, screenVbo = 0, screenIbo = 0;
    // Keyed by mesh id and not by address, so an entry can be found and freed after the Mesh
    // itself is gone.
    std::unordered_map<uint64_t, GLMesh> meshes;
    std::unordered_map<uint64_t, GLTexture> textures;
    GLuint instanceVbo = 0;
    // In bytes, not instances.
    size_t instanceCapacity = 0;

    // Targets.
    int width = 0, height = 0, samples = 1;
    // Where frames drawn into the window start in it (GL pixels, from the
    // bottom left); zero for frames drawn into targets of our own.
    int originX = 0, originY = 0;
    // The multisampled target; these stay 0 while samples is 1.
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    // The single-sample target that ReadPixels reads from; the window is not drawn through it.
    GLuint resolveFbo = 0, resolveColor = 0, resolveDepth = 0;
    GLuint shadowFbo = 0, shadowTex = 0;
    // Stands in for a null texture, so that a draw without one still samples white.
    GLuint whiteTex = 0;
    // Set by the first Draw; until then ReadPixels has nothing to replay and returns false.
    bool drewFrame = false;
    GLStillLayer still;

    // A vertex array with its own vertex and index buffers, bound for its
    // attributes to be set; the buffers are filled anew every frame.
    static void StreamedGeometry(GLuint& vao, GLuint& vbo, GLuint& ibo) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // The vertex array remembers this index buffer, so binding the array later is enough to
        // fill and draw from it. The GL_ARRAY_BUFFER binding is not remembered and has to be made
        // again before each fill.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    }

    void Init() {
        screen.Build("screen", GLShaders::kScreenVertex, GLShaders::kScreenFragment);
        StreamedGeometry(spriteVao, spriteVbo, spriteIbo);
        // Attribute numbers must match the sprite vertex shader's inputs. The second attribute
        // reads two floats starting at u, so the other texture coordinate has to follow u directly
        // in SpriteVertex.
        Attribute(0, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, pos));
        Attribute(1, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, u));
        Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex), offsetof(SpriteVertex, color));
        Attribute(3, 1, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, mode));
        StreamedGeometry(screenVao, screenVbo, screenIbo);
        const GLsizei ss = sizeof(ScreenVertex);
        Attribute(0, 2, GL_FLOAT, ss, offsetof(ScreenVertex, x));
        Attribute(1, 2, GL_FLOAT, ss, offsetof(ScreenVertex, u));
        Attribute(2, 4, GL_UNSIGNED_BYTE, ss, offsetof(ScreenVertex, color));
        // Reads four floats from localX on, and the next line two from radius on: the fields
        // behind them must stay adjacent and in order in ScreenVertex.
        Attribute(3, 4, GL_FLOAT, ss, offsetof(ScreenVertex, localX));
        Attribute(4, 2, GL_FLOAT, ss, offsetof(ScreenVertex, radius));
        Attribute(5, 4, GL_UNSIGNED_BYTE, ss, offsetof(ScreenVertex, outlineColor));
        Attribute(6, 1, GL_FLOAT, ss, offsetof(ScreenVertex, mode));
        // Unbound so that a later index buffer binding cannot change the screen vertex array by
        // accident.
        glBindVertexArray(0);
        glGenBuffers(1, &instanceVbo);
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // The inner max keeps the upper bound at 1 or more, which std::clamp needs. Asking for 8
        // where the driver allows 4 gives 4, and asking for 0 gives 1.
        samples = std::clamp(options.msaaSamples, 1, std::max(1, static_cast<int>(maxSamples)));
        // A software rasteriser shades every sample: multisampling would
        // multiply the cost of each pixel, so it is left to real GPUs.
        const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // glGetString may return null, which std::string must not be built from.
        std::string rs = r ? r : "";
        if (rs.find("llvmpipe") != std::string::npos || rs.find("softpipe") != std::string::npos ||
            rs.find("swrast") != std::string::npos)
            samples = 1;
        // ES resolves a multisampled frame only onto the same rectangle, which
        // a letterboxed canvas is not; the browser's frames are single-sampled,
        // which also keeps the scenery's picture in use.
        if (GLApi::kEmbedded) samples = 1;

        glGenTextures(1, &shadowTex);
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, options.shadowMapSize, options.shadowMapSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a shadow sampler returns whether the given depth is at most the
        // stored one instead of the depth itself. The fragment shader must therefore declare this
        // texture as a shadow sampler.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
        // This framebuffer has depth and no colour. Desktop GL 3.3 counts it as incomplete if a
        // draw or read buffer still names a missing colour attachment.
        const GLenum noColor = GL_NONE;
        glDrawBuffers(1, &noColor);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &whiteTex);
        // No filter is set: a 1x1 texture is its own whole mipmap chain, so it is complete even
        // with GL's default mipmapping filter.
        glBindTexture(GL_TEXTURE_2D, whiteTex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    }

    // GL skips the name 0 when deleting, so this works with targets that were never made or only
    // partly made. Zeroing the names makes a second call harmless and tells EnsureTargets that
    // there is nothing to reuse.
    void DestroyTargets() {
        GLuint fbos[] = {msFbo, resolveFbo};
        glDeleteFramebuffers(2, fbos);
        GLuint rbs[] = {msColor, msDepth, resolveDepth};
        glDeleteRenderbuffers(3, rbs);
        glDeleteTextures(1, &resolveColor);
        msFbo = resolveFbo = msColor = msDepth = resolveDepth = resolveColor = 0;
    }

    void EnsureTargets(int w, int h) {
        if (w == width && h == height && resolveFbo) return;
        DestroyTargets();
        width = w;
        height = h;
        glGenFramebuffers(1, &resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glGenTextures(1, &resolveColor);
        glBindTexture(GL_TEXTURE_2D, resolveColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor, 0);
        glGenRenderbuffers(1, &resolveDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveDepth);
        // Depth and stencil share one buffer here, and DrawFrame clears both.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resolveDepth);
        if (samples > 1) {
            glGenFramebuffers(1, &msFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
            glGenRenderbuffers(1, &msColor);
            glBindRenderbuffer(GL_RENDERBUFFER, msColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
            glGenRenderbuffers(1, &msDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                // The driver refused this many samples: draw without.
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                glDeleteFramebuffers(1, &msFbo);
                GLuint rbs[] = {msColor, msDepth};
                glDeleteRenderbuffers(2, rbs);
                msFbo = msColor = msDepth = 0;
                samples = 1;
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Frees GL objects for meshes and textures that no longer exist. Their classes only collect
    // the ids, and the GL calls happen here, at the start of Draw. An id that was never drawn has
    // no entry in the map and is skipped.
    void ReleaseFreed() {
        for (uint64_t id : Mesh::TakeReleased()) {
            auto it = meshes.find(id);
            if (it == meshes.end()) continue;
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            meshes.erase(it);
        }
        for (uint64_t id : Texture::TakeReleased()) {
            auto it = textures.find(id);
            if (it == textures.end()) continue;
            glDeleteTextures(1, &it->second.tex);
            textures.erase(it);
        }
    }

    // Returns the mesh's GL buffers and refills them only when its version has changed. Whoever
    // edits a mesh must therefore see that its version changes, or the old shape stays on screen.
    // The vertex array and its attribute layout are set up once; later versions replace only the
    // buffer contents.
    GLMesh& Upload(const Mesh& mesh) {
        GLMesh& g = meshes[mesh.id()];
        if (g.vao && g.version == mesh.version()) return g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, pos));
            Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
            Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
            Attribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
            Attribute(4, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, smooth));
            // Attributes 5 to 11 come from the instance buffer: four matrix columns, then color,
            // params and outlineColor. A divisor of 1 advances them once per instance instead of
            // once per vertex. Their pointers are set in DrawBatches, because the offset differs
            // from batch to batch.
            for (int i = 5; i <= 11; ++i) {
                glEnableVertexAttribArray(static_cast<GLuint>(i));
                glVertexAttribDivisor(static_cast<GLuint>(i), 1);
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        }
        // Outline normals: every vertex at the same place pushes out the same
        // way, so hard edges do not open gaps in the outline.
        std::unordered_map<uint64_t, Vector3> sums;
        // Packs a position into 63 bits, 21 an axis, in steps of 1/4096 unit, so corners that
        // differ only by rounding noise usually share a key. For example 1.5 becomes 6144, and -1
        // becomes 2097152 - 4096 = 2093056 after masking. An axis wraps after 2097152 / 4096 = 512
        // units, so keys stay distinct within a mesh smaller than that.
        auto keyOf = [](Vector3 p) {
            auto q = [](float v) { return static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 4096.0f)) & 0x1fffff); };
            return q(p.x) | (q(p.y) << 21) | (q(p.z) << 42);
        };
        const size_t n = mesh.positions.size();
        for (size_t i = 0; i < n; ++i) {
            // A mesh may have fewer normals than positions; the missing ones count as up, here and
            // in the vertices below, so the two loops agree.
            Vector3 nn = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
            sums[keyOf(mesh.positions[i])] += nn;
        }
        std::vector<Vertex> verts(n);
        for (size_t i = 0; i < n; ++i) {
            Vertex& v = verts[i];
            Vector3 p = mesh.positions[i];
            Vector3 nn = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
            // Missing colours become white and missing texture coordinates zero, so shorter arrays
            // are not read past their end.
            Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
            Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
            // At a cube's corner the normals of three faces add up to (1,1,1), which normalises to
            // about 0.577 an axis: a diagonal push shared by all the vertices there.
            Vector3 s = sums[keyOf(p)].Normalized();
            v = {{p.x, p.y, p.z}, {nn.x, nn.y, nn.z}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
                 {uv.x, uv.y}, {s.x, s.y, s.z}};
        }
        // The vertex array must be bound before the index buffer, because that binding is stored
        // in whichever array is current. Without this line, refilling a mesh could attach its
        // indices to another mesh's array.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        // Recorded only after both buffers are filled, so the next call with this version takes
        // the early return.
        g.version = mesh.version();
        return g;
    }

    // Returns the GL texture for t and uploads it when its version is new. An upload binds the
    // texture on the active unit, so callers select unit 1 first; with unit 0 active it would push
    // out the shadow map.
    GLuint TextureOf(const Texture* t) {
        if (!t) return whiteTex;
        GLTexture& g = textures[t->id()];
        if (g.tex && g.version == t->version()) return g.tex;
        if (!g.tex) glGenTextures(1, &g.tex);
        glBindTexture(GL_TEXTURE_2D, g.tex);
        // Read only during an upload, so a change to linearFilter takes effect together with the
        // next new version.
        GLint filter = t->linearFilter ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Rows are packed without gaps. GL's default alignment of 4 would expect padding after a
        // one-channel row whose width is not a multiple of 4: a row of 5 bytes would be read as 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (t->format() == Texture::Format::RGBA8) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t->pixels().data());
        } else if (GLApi::kTextureSwizzle) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t->width(), t->height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         t->pixels().data());
            // Alpha-only textures read as white with that alpha.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        } else {
            // Without swizzling each alpha byte grows to four: the buffer starts as all 255 and
            // just the fourth byte is replaced, so 80 becomes (255, 255, 255, 80). This matches
            // what the swizzle above makes a shader read.
            std::vector<uint8_t> rgba(t->pixels().size() * 4, 255);
            for (size_t i = 0; i < t->pixels().size(); ++i) rgba[i * 4 + 3] = t->pixels()[i];
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.data());
        }
        g.version = t->version();
        g.width = t->width();
        g.height = t->height();
        return g.tex;
    }

    // Puts the whole frame's instances into one buffer, which the batches then address by
    // firstInstance. An empty list still reserves room for one, so the buffer always has storage.
    void UploadInstances(const std::vector<DrawInstance>& inst) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        size_t bytes = std::max<size_t>(inst.size(), 1) * sizeof(DrawInstance);
        if (bytes > instanceCapacity) {
            // Doubling leaves room to grow: 10 instances need 1120 bytes and reserve 2240, so up
            // to 20 fit before the next enlargement.
            instanceCapacity = bytes * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        } else {
            // Orphan last frame's data so the driver need not wait for it.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        if (!inst.empty())
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(inst.size() * sizeof(DrawInstance)),
                            inst.data());
    }

    // Turns feature bits into the #define lines that the shaders test. A new bit needs a line
    // here, or its variant would be compiled the same as the one without it.
    static std::string Defines(unsigned f) {
        std::string d;
        if (f & kBend) d += "#define BEND\n";
        if (f & kWaves) d += "#define WAVES\n";
        if (f & kShadows) d += "#define SHADOWS\n";
        if (f & kFog) d += "#define FOG\n";
        if (f & kTextured) d += "#define TEXTURED\n";
        if (f & kUnlit) d += "#define UNLIT\n";
        if (f & kSoftDisc) d += "#define SOFT_DISC\n";
        if (f & kOutline) d += "#define PASS_OUTLINE\n";
        if (f & kDepth) d += "#define PASS_DEPTH\n";
        return d;
    }

    using ProgramCache = std::unordered_map<unsigned, std::unique_ptr<GLProgram>>;

    // The cache's program for these flags, built on first use and made
    // current; true when it has not had its per-frame values yet this frame.
    bool UseProgram(ProgramCache& cache, unsigned flags, const char* name, const char* vertex, const char* fragment,
                    GLProgram*& out) {
        // A reference into the map, so the program built below is stored in the cache directly.
        auto& slot = cache[flags];
        if (!slot) {
            slot = std::make_unique<GLProgram>();
            slot->Build(name, vertex, fragment, Defines(flags));
        }
        out = slot.get();
        out->Use();
        // The program is already current at this point, so on false the caller can draw at once
        // with the values it received earlier in the frame.
        if (preparedFrame[out] == frame) return false;
        preparedFrame[out] = frame;
        return true;
    }

    // Makes the world program for these flags current, filling its uniforms the first time it is
    // used in a frame. Values that change within a frame must not go here, since later batches
    // with the same flags skip this block. Variants that lack some of these uniforms are fine,
    // because GL ignores a location of -1.
    GLProgram& World(unsigned flags) {
        GLProgram* prog = nullptr;
        if (UseProgram(worldPrograms, flags, "world", GLShaders::kWorldVertex, GLShaders::kWorldFragment, prog)) {
            GLProgram& p = *prog;
            // Texture units are fixed for the whole renderer: 0 holds the shadow map and 1 the
            // texture of the current draw.
            p.Set("u_ShadowMap", 0);
            p.Set("u_Texture", 1);
            // The depth variant renders from the light. DrawFrame has to run it while shadowMatrix
            // still maps to clip space, before the change to map coordinates.
            p.Set("u_ViewProj", (flags & kDepth) ? fu.shadowMatrix : fu.viewProj);
            p.Set("u_ShadowMatrix", fu.shadowMatrix);
            p.Set("u_ShadowStrength", fu.shadowStrength);
            p.Set("u_ShadowTexel", Vector2{fu.shadowTexel, fu.shadowTexel});
            p.Set("u_LightDir", fu.lightDir);
            p.Set("u_LightColor", fu.lightColor);
            p.Set("u_AmbientSky", fu.ambientSky);
            p.Set("u_AmbientGround", fu.ambientGround);
            p.Set("u_FogColor", fu.fogColor);
            p.Set("u_FogRange", fu.fogRange);
            p.Set("u_CameraPos", fu.cameraPos);
            p.Set("u_ViewportSize", fu.viewport);
            p.Set("u_OutlinePixels", fu.outlinePixels);
            SetBend(p);
        }
        return *prog;
    }

    // The sprite counterpart of World, sharing its camera, fog and bend values so that labels fog
    // and bend together with the ground they stand on.
    GLProgram& Sprite(unsigned flags) {
        GLProgram* prog = nullptr;
        if (UseProgram(spritePrograms, flags, "sprite", GLShaders::kSpriteVertex, GLShaders::kSpriteFragment, prog)) {
            GLProgram& p = *prog;
            p.Set("u_Texture", 1);
            p.Set("u_ViewProj", fu.viewProj);
            p.Set("u_Fog", (flags & kFog) ? 1 : 0);
            p.Set("u_FogColor", fu.fogColor);
            p.Set("u_FogRange", fu.fogRange);
            p.Set("u_CameraPos", fu.cameraPos);
            SetBend(p);
        }
        return *prog;
    }

    // The feature bits that depend on the material alone. A soft disc also counts as unlit, so it
    // gets both bits.
    static unsigned MaterialBits(const Material& m) {
        unsigned f = m.mainTexture ? kTextured : 0;
        if (m.shader == Material::kUnlit) f |= kUnlit;
        if (m.shader == Material::kSoftDisc) f |= kUnlit | kSoftDisc;
        return f;
    }

    // `base`: the frame's feature bits; each batch adds its material's.
    void DrawBatches(const std::vector<DrawBatch>& batches, unsigned base, bool materialBits) {
        for (const DrawBatch& b : batches) {
            unsigned flags = base;
            const Texture* t = b.material->mainTexture.get();
            // The shadow and outline passes turn this off: they use one variant for all their
            // batches and bind no texture.
            if (materialBits) flags |= MaterialBits(*b.material);
            World(flags);
            // May bind buffers and another vertex array while uploading, so both are bound again
            // below.
            GLMesh& g = Upload(*b.mesh);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            // GL 3.3 and ES 3.0 have no draw call that takes a first instance, so the attribute
            // pointers are moved instead. For firstInstance = 3 they start 3 * 112 = 336 bytes in.
            const size_t at = static_cast<size_t>(b.firstInstance) * sizeof(DrawInstance);
            // A matrix attribute takes four slots of one vec4 each, so column c goes to slot 5 +
            // c, 16 bytes after the one before.
            for (int c = 0; c < 4; ++c)
                glVertexAttribPointer(static_cast<GLuint>(5 + c), 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                      reinterpret_cast<const void*>(at + offsetof(DrawInstance, model) + c * 16));
            glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                  reinterpret_cast<const void*>(at + offsetof(DrawInstance, color)));
            glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                  reinterpret_cast<const void*>(at + offsetof(DrawInstance, params)));
            glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                  reinterpret_cast<const void*>(at + offsetof(DrawInstance, outlineColor)));
            if (flags & kTextured) {
                // Unit 1 has to be active before TextureOf runs, since that may bind while
                // uploading.
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, TextureOf(t));
            }
            // The range is counted in indices, and GL wants a byte offset, hence the 4 bytes per
            // index in the call.
            const Mesh::SubMesh sm = b.mesh->GetSubMesh(b.submesh);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(static_cast<size_t>(sm.firstIndex) * 4),
                                    static_cast<GLsizei>(b.instanceCount));
        }
    }

    void DrawFrame(const DrawList& list, const SpriteList& sprites, const RenderView& view,
                   const ScreenBatch* overlay, GLuint target);

    // Everything the still batches' picture depends on.
    void StillSignature(const DrawList& list, const RenderView& view, unsigned base) {
        // Whatever changes the look of the still batches must be added below; a value left out
        // would let an outdated picture be shown again. Shadow values are absent because DrawStill
        // does not use the picture when shadows are on. Whether bending and waves are on is
        // already part of base.
        still.BeginSignature();
        still.Add(base);
        still.Add(view.width);
        still.Add(view.height);
        still.Add(view.clearColor);
        still.Add(fu.viewProj);
        still.Add(fu.lightDir);
        still.Add(fu.lightColor);
        still.Add(fu.ambientSky);
        still.Add(fu.ambientGround);
        still.Add(fu.fogColor);
        still.Add(fu.fogRange);
        still.Add(fu.cameraPos);
        const WorldBend& b = fu.bend;
        still.Add(b.origin);
        still.Add(b.referenceDirection);
        still.Add(b.curvature);
        still.Add(b.scale);
        still.Add(b.flatMargin);
        still.Add(b.waveFrequency);
        for (const auto* batches : {&list.still, &list.stillDecal}) {
            // A batch moving from the opaque list to the blended one changes
            // the signature too.
            still.Add(batches->size());
            for (const DrawBatch& d : *batches) {
                const Texture* t = d.material->mainTexture.get();
                still.Add(d.mesh->id());
                still.Add(d.mesh->version());
                still.Add(d.submesh);
                // A missing texture is written as 0, so each batch adds the same number of fields
                // with or without one.
                still.Add(t ? t->id() : 0);
                still.Add(t ? t->version() : 0);
                still.Add(MaterialBits(*d.material));
                // The raw instance bytes cover matrix, color, params and outlineColor at once, so
                // moving or tinting a single object changes the signature.
                still.AddBytes(&list.instances[d.firstInstance], d.instanceCount * sizeof(DrawInstance));
            }
        }
    }

    // Blends over what is there and stops depth writes, so that blended surfaces are still hidden
    // by nearer objects but do not hide each other. Alpha has its own factors and accumulates as
    // coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Pair it with EndBlending.
    void BeginBlending() {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    void EndBlending() {
        // Depth writes must come back on, since GL applies this mask to glClear as well as to
        // drawing.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // The scenery: from the kept picture when it still shows this frame's,
    // else drawn. Shadows of moving casters fall on the scenery, and a
    // multisampled frame cannot take a single-sample picture: both draw it.
    // True when the picture holds the scenery's decals too; else they are
    // left to the decal pass.
    bool DrawStill(const DrawList& list, const RenderView& view, unsigned base, GLuint target) {
        // With no scenery there is nothing to keep, and no signature is taken.
        if (list.still.empty() && list.stillDecal.empty()) return false;
        GLStillLayer::Use use = GLStillLayer::Use::Live;
        if (samples == 1 && !(base & kShadows)) {
            StillSignature(list, view, base);
            use = still.Decide();
        }
        // Drawn straight into the frame, without the decals: returning false makes DrawFrame blend
        // them in its decal pass, after the outlines.
        if (use == GLStillLayer::Use::Live) {
            DrawBatches(list.still, base, true);
            return false;
        }
        if (use == GLStillLayer::Use::Redraw) {
            // The picture is drawn with the frame's own clear colour, and its decals are blended
            // in right after the scenery.
            still.BeginRedraw(view.width, view.height, view.clearColor);
            DrawBatches(list.still, base, true);
            BeginBlending();
            DrawBatches(list.stillDecal, base, true);
            EndBlending();
            // The frame's framebuffer and viewport come back before compositing, so the picture
            // and the passes that follow land in the target.
            glBindFramebuffer(GL_FRAMEBUFFER, target);
            glViewport(originX, originY, view.width, view.height);
        }
        still.Composite(originX, originY);
        // Back-face culling is set again for the opaque batches that follow, so they do not depend
        // on the state Composite leaves.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        return true;
    }

    // Shared by World and Sprite, so both kinds of program receive the same bend. Like their other
    // values, it is sent once per program and frame.
    void SetBend(GLProgram& p) {
        const WorldBend& b = fu.bend;
        p.Set("u_CurveOrigin", b.origin);
        p.Set("u_ReferenceDirection", b.referenceDirection);
        p.Set("u_Curvature", b.curvature);
        p.Set("u_BendScale", b.scale);
        p.Set("u_FlatMargin", b.flatMargin);
        p.Set("u_WaveFrequency", b.waveFrequency);
    }

    // Light-space projection that holds every shadow caster.
    Matrix4x4 ShadowMatrix(const DrawList& list, Vector3 lightDir) {
        // A view direction needs an up vector that is not parallel to it. Above 0.99 the light is
        // within about 8 degrees of vertical, where up would nearly coincide with it, so forward
        // is used instead.
        Quaternion rot = Quaternion::LookRotation(lightDir, std::fabs(lightDir.y) > 0.99f ? Vector3::forward() : Vector3::up());
        Matrix4x4 lightView = Matrix4x4::TRS({}, rot, Vector3::one()).Inverse();
        // Starts inside out, so the first corner replaces both limits on each axis.
        Vector3 mn{1e30f, 1e30f, 1e30f}, mx{-1e30f, -1e30f, -1e30f};
        const Bounds& b = list.casterBounds;
        // The three low bits of i choose max or min for x, y and z: i = 5 is binary 101 and gives
        // max.x, min.y, max.z. All eight corners are needed, because after rotation any of them
        // can be the extreme one.
        for (int i = 0; i < 8; ++i) {
            Vector3 c{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
            Vector3 l = lightView.MultiplyPoint(c);
            mn = {std::min(mn.x, l.x), std::min(mn.y, l.y), std::min(mn.z, l.z)};
            mx = {std::max(mx.x, l.x), std::max(mx.y, l.y), std::max(mx.z, l.z)};
        }
        // Half a unit of margin at the sides and 5 units in depth keep casters at the edge of the
        // bounds from being clipped.
        const float pad = 0.5f;
        return Ortho(mn.x - pad, mx.x + pad, mn.y - pad, mx.y + pad, mn.z - 5.0f, mx.z + 5.0f) * lightView;
    }
};

GLRenderer::GLRenderer() : GLRenderer(Options{}) {}

GLRenderer::GLRenderer(Options options) : impl_(std::make_unique<Impl>()) {
    // Init reads the sample count and shadow map size, so the options must be in place first.
    impl_->options = options;
    impl_->Init();
}

// Frees the GL objects that Impl holds as bare names. The shader programs delete themselves when
// impl_ is destroyed after this body, so the context must still be current then.
GLRenderer::~GLRenderer() {
    impl_->DestroyTargets();
    for (auto& [id, g] : impl_->meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    for (auto& [id, t] : impl_->textures) glDeleteTextures(1, &t.tex);
    glDeleteBuffers(1, &impl_->instanceVbo);
    glDeleteFramebuffers(1, &impl_->shadowFbo);
    glDeleteTextures(1, &impl_->shadowTex);
    glDeleteTextures(1, &impl_->whiteTex);
    GLuint vaos[] = {impl_->spriteVao, impl_->screenVao};
    glDeleteVertexArrays(2, vaos);
    GLuint bufs[] = {impl_->spriteVbo, impl_->spriteIbo, impl_->screenVbo, impl_->screenIbo};
    glDeleteBuffers(4, bufs);
}

// The count in use, which can be lower than the one asked for in the options.
int GLRenderer::msaaSamples() const { return impl_->samples; }

long long GLRenderer::stillRedraws() const { return impl_->still.redraws(); }

long long GLRenderer::stillReuses() const { return impl_->still.reuses(); }


// Draws a frame into the window and remembers the view and overlay so that ReadPixels can repeat
// it. GL objects of destroyed meshes and textures are freed first, before the new lists are drawn.
void GLRenderer::Draw(const DrawList& list, const SpriteList& sprites, const RenderView& view,
                      const ScreenBatch* overlay) {
    Impl& d = *impl_;
    d.ReleaseFreed();
    d.width = view.width;
    d.height = view.height;
    lastView_ = view;
    if (overlay) {
        // A copy, because the caller's batch may be refilled or gone by the time ReadPixels needs
        // it.
        lastOverlay_ = *overlay;
    } else {
        lastOverlay_.Clear();
    }
    int ox = 0, oy = 0;
    if (view.letterboxed()) {
        // The bars: the whole window in their colour, the frame then over its part.
        ox = view.areaX;
        // The view counts y down from the top and GL counts up from the bottom. In a window 1000
        // high, an area at y = 100 with height 700 starts 1000 - 100 - 700 = 200 from the bottom.
        oy = view.windowHeight - view.areaY - view.height;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // glClear obeys the scissor box, so a box left on would leave part of the bars uncleared.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, view.windowWidth, view.windowHeight);
        glClearColor(view.barColor.r, view.barColor.g, view.barColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (d.samples > 1) {
        d.EnsureTargets(view.width, view.height);
        // The multisampled buffer is only as large as the frame, so drawing starts at its corner;
        // the letterbox offset is applied in the copy below.
        d.originX = d.originY = 0;
        d.DrawFrame(list, sprites, view, overlay, d.msFbo);
        // Runs before the copy, so the late layer goes into the buffer and reaches the window with
        // the frame.
        DrawLateLayer(view, false);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Averages the samples while copying. GL needs both rectangles to have the same size for
        // that, so the frame is moved by (ox, oy) and not scaled.
        glBlitFramebuffer(0, 0, view.width, view.height, ox, oy, ox + view.width, oy + view.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // Straight into the window: no copy of the frame at all.
        d.originX = ox;
        d.originY = oy;
        d.DrawFrame(list, sprites, view, overlay, 0);
        // Reset because ReadPixels draws the same frame into a buffer of its own, which has no
        // letterbox offset.
        d.originX = d.originY = 0;
        DrawLateLayer(view, true);
    }
    d.drewFrame = true;
}

// Fills the per-frame values, then runs the passes in a fixed order: shadow map, scenery, opaque,
// outlines, decals, transparent, sprites, overlay. Blended passes come after the opaque ones
// because they need the finished colours and depths behind them.
void GLRenderer::Impl::DrawFrame(const DrawList& list, const SpriteList& sprites, const RenderView& view,
                                 const ScreenBatch* overlay, GLuint target) {
    // Marks every program's uniforms as out of date; each is filled again on its first use.
    ++frame;
    // Done once for all passes: the batches of every list index into this one buffer.
    UploadInstances(list.instances);

    const Light* light = Light::main();
    const Vector3 lightDir =
        light ? light->transform().forward().Normalized() : Vector3{0.3f, -1.0f, 0.4f}.Normalized();
    // Without a light the colour is black and the shadow strength below 0, so only the ambient
    // colours are left to light the scene. The fallback direction keeps the shadow matrix and
    // shaders supplied with a valid vector.
    const Color lc = light ? light->color * light->intensity : Color{0, 0, 0, 1};
    const Color sky = RenderSettings::ambientSkyColor, ground = RenderSettings::ambientGroundColor;
    const Color fc = RenderSettings::fogColor;
    fu.viewProj = view.projection * view.view;
    fu.lightDir = lightDir;
    fu.lightColor = {lc.r, lc.g, lc.b};
    fu.ambientSky = {sky.r, sky.g, sky.b};
    fu.ambientGround = {ground.r, ground.g, ground.b};
    fu.fogColor = {fc.r, fc.g, fc.b};
    fu.fogRange = {RenderSettings::fogStartDistance, RenderSettings::fogEndDistance};
    fu.cameraPos = view.position;
    fu.viewport = {static_cast<float>(view.width), static_cast<float>(view.height)};
    // Outline widths are authored for a 960-pixel-tall portrait frame.
    fu.outlinePixels = static_cast<float>(view.height) / 960.0f;
    fu.shadowStrength = light ? std::clamp(light->shadowStrength, 0.0f, 1.0f) : 0.0f;
    // The size of one shadow-map texel in texture coordinates: 1/2048 for a 2048 map.
    fu.shadowTexel = 1.0f / static_cast<float>(options.shadowMapSize);
    fu.bend = WorldBend::FromGlobals();

    unsigned base = 0;
    // Waves are a part of bending, so their bit is set only together with kBend.
    if (fu.bend.on) base |= kBend | (fu.bend.waves ? kWaves : 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clockwise triangles are the front ones, the opposite of GL's default. Back-face culling and
    // the inverted-hull outline both depend on it.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    if (list.shadowPass) {
        // Set before the depth batches, because World hands this matrix to the depth variant as
        // its view projection.
        fu.shadowMatrix = ShadowMatrix(list, lightDir);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, options.shadowMapSize, options.shadowMapSize);
        // Depth writes must be on before the clear, or the old map would stay.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        // With culling off, surfaces seen from behind by the light cast shadows as well.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths slightly away from the light, so that a lit surface does not
        // shadow itself through rounding.
        glPolygonOffset(2.0f, 4.0f);
        DrawBatches(list.shadow, base | kDepth, false);
        glDisable(GL_POLYGON_OFFSET_FILL);
        // From light clip space to shadow-map coordinates.
        Matrix4x4 bias;
        // Scales by 0.5 and adds 0.5, taking -1..1 to 0..1 on all three axes: -1 becomes 0, -0.5
        // becomes 0.25 and 1 becomes 1.
        bias.m[0][0] = bias.m[1][1] = bias.m[2][2] = 0.5f;
        bias.m[3][0] = bias.m[3][1] = bias.m[3][2] = 0.5f;
        fu.shadowMatrix = bias * fu.shadowMatrix;
        // Added after the map is drawn, so the depth pass itself does not try to read the texture
        // it writes to.
        base |= kShadows;
        ++frame;  // the depth variant saw the light's matrix; the others need the map's
    }
    if (RenderSettings::fog) base |= kFog;

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(originX, originY, view.width, view.height);
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0f);
    // Needed for the depth part of the clear below, which this mask would otherwise block.
    glDepthMask(GL_TRUE);
    // Only the frame's own part of the window; the letterbox bars stay.
    glEnable(GL_SCISSOR_TEST);
    glScissor(originX, originY, view.width, view.height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // The shadow map stays on unit 0 for the rest of the frame; later texture binds go to unit 1.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTex);

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The result says whether a kept picture already holds the still decals. Drawing them again
    // would blend them twice.
    const bool stillDecalsDrawn = DrawStill(list, view, base, target);
    DrawBatches(list.opaque, base, true);

    if (!list.outline.empty()) {
        // Inverted hull: the back faces, pushed out, show only around the silhouette.
        glCullFace(GL_FRONT);
        // Outlines take no shadows and ignore material bits, so one variant serves them all.
        DrawBatches(list.outline, (base & ~kShadows) | kOutline, false);
        glCullFace(GL_BACK);
    }

    if (!list.decal.empty() || (!stillDecalsDrawn && !list.stillDecal.empty())) {
        BeginBlending();
        // Both decal lists drop the shadow bit, so decals are drawn without received shadows.
        // Still decals go below moving ones.
        if (!stillDecalsDrawn) DrawBatches(list.stillDecal, base & ~kShadows, true);
        DrawBatches(list.decal, base & ~kShadows, true);
        EndBlending();
    }
    if (!list.transparent.empty()) {
        BeginBlending();
        // Drawn in list order: with depth writes off, that order decides what blends over what, so
        // the list has to arrive sorted.
        DrawBatches(list.transparent, base, true);
        EndBlending();
    }

    if (!sprites.empty()) {
        // Labels and particles: blended over the scene, hidden behind what stands in front.
        Sprite(base & (kBend | kWaves | kFog));
        // Sprites are drawn from either side. Depth testing stays on while depth writes are turned
        // off below.
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // Also brings back the index buffer recorded at set-up, which is the one the second
        // glBufferData fills.
        glBindVertexArray(spriteVao);
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.vertices.size() * sizeof(SpriteVertex)),
                     sprites.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.indices.size() * 4),
                     sprites.indices.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE1);
        // All draws share the two buffers and differ in texture and index range, so a sprite list
        // costs one upload and one draw call per entry.
        for (const SpriteDraw& sd : sprites.draws) {
            glBindTexture(GL_TEXTURE_2D, TextureOf(sd.texture.get()));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sd.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<size_t>(sd.firstIndex) * 4));
        }
        // Restored for the next clear and for later passes that write depth.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    if (overlay && !overlay->empty()) {
        GLProgram& sc = screen;
        sc.Use();
        sc.Set("u_Texture", 1);
        // The lower limit avoids dividing by zero in the next line. At a scale of 2, a view 1280
        // pixels wide is 640 overlay units wide.
        const float scale = std::max(overlay->pixelScale, 0.01f);
        sc.Set("u_ScreenSize", Vector2{view.width / scale, view.height / scale});
        sc.Set("u_PixelScale", scale);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(screenVao);
        glBindBuffer(GL_ARRAY_BUFFER, screenVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay->vertices.size() * sizeof(ScreenVertex)),
                     overlay->vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay->indices.size() * 4),
                     overlay->indices.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE1);
        for (const ScreenDraw& sd : overlay->draws) {
            if (sd.clipped) {
                // Window pixels, y down, to drawable pixels, y up.
                int x0 = static_cast<int>(std::floor(sd.clip.x * scale));
                int y1 = static_cast<int>(std::ceil((sd.clip.y + sd.clip.height) * scale));
                int x1 = static_cast<int>(std::ceil((sd.clip.x + sd.clip.width) * scale));
                int y0 = static_cast<int>(std::floor(sd.clip.y * scale));
                glEnable(GL_SCISSOR_TEST);
                // GL rejects a negative size and would keep the previous box, so an inverted clip
                // becomes empty instead.
                glScissor(originX + x0, originY + view.height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, TextureOf(sd.texture.get()));
            // Set only for RGBA textures. Alpha-only ones, such as a glyph atlas, are bound all
            // the same but leave this at 0, as does a draw without a texture.
            sc.Set("u_HasTexture", sd.texture && sd.texture->format() == Texture::Format::RGBA8 ? 1 : 0);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sd.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<size_t>(sd.firstIndex) * 4));
        }
        // Turned off even if the last draw was clipped, so the clip does not limit what is drawn
        // or cleared next.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
    }
    glBindVertexArray(0);
}

// Calls the lateLayer hook, if one is set, once the frame is drawn. wholeWindow tells it whether
// the window or a buffer of just the frame's size is bound; the area is given with y counted from
// the top, as in the view.
void GLRenderer::DrawLateLayer(const RenderView& view, bool intoWindow) {
    if (!lateLayer) return;
    LateLayerTarget t;
    t.wholeWindow = intoWindow;
    t.areaX = view.letterboxed() ? view.areaX : 0;
    t.areaY = view.letterboxed() ? view.areaY : 0;
    t.width = view.width;
    t.height = view.height;
    lateLayer(t);
}

bool GLRenderer::ReadPixels(Image& out) {
    Impl& d = *impl_;
    if (!d.drewFrame) return false;
    // The window's buffer is gone once presented: draw the last frame again
    // into a target of our own and read that.
    const int w = d.width, h = d.height;
    // When samples is 1, Draw goes straight into the window and makes no targets, so the first
    // read creates them here.
    d.EnsureTargets(w, h);
    // An empty saved overlay is passed as null, the same as a frame drawn without one.
    d.DrawFrame(lastDrawList(), lastSprites(), lastView_, lastOverlay_.empty() ? nullptr : &lastOverlay_,
                d.samples > 1 ? d.msFbo : d.resolveFbo);
    DrawLateLayer(lastView_, false);
    if (d.samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.resolveFbo);
        // glReadPixels cannot read a multisampled buffer, so the samples are averaged into the
        // plain one first.
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    std::vector<uint8_t> tmp(out.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, tmp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom up.
    const size_t row = static_cast<size_t>(w) * 4;
    // Copies rows in reverse so that the image starts at the top: with h = 3, output row 0 comes
    // from row 2 of tmp.
    for (int y = 0; y < h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * row], &tmp[static_cast<size_t>(h - 1 - y) * row], row);
    // Makes each pixel opaque by setting every fourth byte, 3, 7, 11 and so on; blending may have
    // left other alpha values in the buffer.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

// Blocks until GL has carried out all commands issued so far.
void GLRenderer::FinishPixels() { glFinish(); }

}  // namespace Engine
