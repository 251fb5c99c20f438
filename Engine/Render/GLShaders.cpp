/*
 * Holds the GLSL bodies for three vertex and fragment pairs: world meshes, sprites standing in the
 * world, and flat shapes in window pixels. None of them carries a #version line, so that line and
 * the chosen defines have to go in front before compiling. A world variant needs the same defines
 * in both stages, because the vertex stage fills some outputs only under the define that makes the
 * fragment stage read them. The bend function is pasted into the world and sprite vertex shaders,
 * so both sink along one curve when built with BEND. Attribute locations are fixed here, and
 * vertex buffers must follow them.
 */
#include "Engine/Render/GLShaders.h"

namespace Engine::GLShaders {

// The bend must match WorldBend::Apply. World shaders are compiled in
// variants (#define BEND, WAVES, SHADOWS, TEXTURED, UNLIT, PASS_OUTLINE,
// PASS_DEPTH) rather than branching on uniforms: a software rasteriser runs
// both sides of every branch, so untaken features would cost every pixel.
#define COMMUTE_BEND_GLSL                                                        \
    "uniform vec3 u_CurveOrigin;\n"                                              \
    "uniform vec3 u_ReferenceDirection;\n"                                       \
    "uniform float u_Curvature;\n"                                               \
    "uniform vec3 u_BendScale;\n"                                                \
    "uniform float u_FlatMargin;\n"                                              \
    "uniform float u_WaveFrequency;\n"                                           \
    "vec3 Bend(vec3 wp) {\n"                                                     \
    "#ifdef BEND\n"                                                              \
    "    vec2 rel = wp.xz - u_CurveOrigin.xz;\n"                                 \
    "    vec2 f = u_ReferenceDirection.xz;\n"                                    \
    "    float len = length(f);\n"                                               \
    "    f = len < 1e-4 ? vec2(0.0, 1.0) : f / len;\n"                           \
    "    float along = dot(rel, f);\n"                                           \
    "    float side = rel.x * f.y - rel.y * f.x;\n"                              \
    "    vec2 d = vec2(side * u_BendScale.x, along * u_BendScale.z);\n"          \
    "    float dist = max(length(d) - u_FlatMargin, 0.0);\n"                     \
    "    float drop = dist * dist * u_Curvature;\n"                              \
    "#ifdef WAVES\n"                                                             \
    "    drop -= sin(side * u_WaveFrequency) * drop * 0.15;\n"                   \
    "#endif\n"                                                                   \
    "    wp.y -= drop;\n"                                                        \
    "#endif\n"                                                                   \
    "    return wp;\n"                                                           \
    "}\n"

// Lighting is worked out per vertex: on a software rasteriser the pixels
// are what costs, and soft low-poly shapes look the same either way.
const char* const kWorldVertex =
    "layout(location = 0) in vec3 a_Position;\n"
    "layout(location = 1) in vec3 a_Normal;\n"
    "layout(location = 2) in vec4 a_Color;\n"
    "layout(location = 3) in vec2 a_UV;\n"
    "layout(location = 4) in vec3 a_SmoothNormal;\n"
    "layout(location = 5) in mat4 i_Model;\n"
    "layout(location = 9) in vec4 i_Color;\n"
    "layout(location = 10) in vec4 i_Params;\n"
    "layout(location = 11) in vec4 i_OutlineColor;\n"
    "uniform mat4 u_ViewProj;\n"
    "uniform mat4 u_ShadowMatrix;\n"
    "uniform vec2 u_ViewportSize;\n"
    "uniform float u_OutlinePixels;\n"
    "uniform vec3 u_LightDir;\n"
    "uniform vec3 u_LightColor;\n"
    "uniform vec3 u_AmbientSky;\n"
    "uniform vec3 u_AmbientGround;\n"
    "uniform vec3 u_CameraPos;\n"
    "uniform vec2 u_FogRange;\n"
    "out vec4 v_Ambient;\n"  // rgb: light that shadows do not take away; a: alpha
    "out vec4 v_Direct;\n"   // rgb: the sun's share; a: fog (1 clear .. 0 all fog)
    "out vec2 v_UV;\n"
    "out vec4 v_Shadow;\n" COMMUTE_BEND_GLSL
    "float FogOf(vec3 wp) {\n"
    "#ifdef FOG\n"
    "    float d = distance(wp, u_CameraPos);\n"
    "    return clamp((u_FogRange.y - d) / max(u_FogRange.y - u_FogRange.x, 1e-4), 0.0, 1.0);\n"
    "#else\n"
    "    return 1.0;\n"
    "#endif\n"
    "}\n"
    "void main() {\n"
    "    vec3 wp = Bend((i_Model * vec4(a_Position, 1.0)).xyz);\n"
    "    vec4 clip = u_ViewProj * vec4(wp, 1.0);\n"
    "#ifndef PASS_DEPTH\n"
    "    vec3 s2 = max(vec3(dot(i_Model[0].xyz, i_Model[0].xyz), dot(i_Model[1].xyz, i_Model[1].xyz),\n"
    "                       dot(i_Model[2].xyz, i_Model[2].xyz)), vec3(1e-10));\n"
    "#ifdef PASS_OUTLINE\n"
    "    vec3 sn = normalize(mat3(i_Model) * (a_SmoothNormal / s2));\n"
    "    vec2 dir = (u_ViewProj * vec4(sn, 0.0)).xy * u_ViewportSize;\n"
    "    float l = length(dir);\n"
    "    dir = l > 1e-6 ? dir / l : vec2(0.0);\n"
    "    clip.xy += dir * i_Params.x * u_OutlinePixels * 2.0 / u_ViewportSize * clip.w;\n"
    "    v_Ambient = vec4(i_OutlineColor.rgb, 1.0);\n"
    "    v_Direct = vec4(0.0, 0.0, 0.0, FogOf(wp));\n"
    "#else\n"
    "    vec4 base = a_Color * i_Color;\n"
    "#ifdef UNLIT\n"
    "    v_Ambient = base;\n"
    "    v_Direct = vec4(0.0, 0.0, 0.0, FogOf(wp));\n"
    "#else\n"
    "    vec3 N = normalize(mat3(i_Model) * (a_Normal / s2));\n"
    "    vec3 L = -u_LightDir;\n"
    "    vec3 V = normalize(u_CameraPos - wp);\n"
    // Wrapped diffuse keeps the turned-away sides soft instead of dark.
    "    float diff = clamp(dot(N, L) * 0.8 + 0.2, 0.0, 1.0);\n"
    "    vec3 amb = mix(u_AmbientGround, u_AmbientSky, N.y * 0.5 + 0.5);\n"
    "    float rim = 1.0 - max(dot(N, V), 0.0);\n"
    "    vec3 H = normalize(L + V);\n"
    "    float shine = i_Params.y > 0.5 ? pow(max(dot(N, H), 0.0), i_Params.y) * 0.3 : 0.0;\n"
    "    v_Ambient = vec4(base.rgb * (amb + i_Params.z) + vec3(rim * rim * rim * 0.12), base.a);\n"
    "    v_Direct = vec4(base.rgb * u_LightColor * diff + u_LightColor * shine, FogOf(wp));\n"
    "#endif\n"
    "#if defined(TEXTURED) || defined(SOFT_DISC)\n"
    "    v_UV = a_UV;\n"
    "#endif\n"
    "#ifdef SHADOWS\n"
    "    v_Shadow = u_ShadowMatrix * vec4(wp, 1.0);\n"
    "#endif\n"
    "#endif\n"
    "#endif\n"
    "    gl_Position = clip;\n"
    "}\n";

// Shadow scales only v_Direct: at strength 0.4 a fully shadowed point keeps 0.6 of the sun and all
// its ambient light. PASS_OUTLINE leaves v_UV and v_Shadow unwritten in the vertex stage, so it
// must not be combined with TEXTURED, SOFT_DISC or SHADOWS. A colour of (2, 1, 0.5) is divided by
// 2 to (1, 0.5, 0.25), which keeps its hue. Fog is mixed in after that, so a face at full fog
// distance lands exactly on u_FogColor however bright it was. For SOFT_DISC, r = 0.8 gives 0.8 *
// 0.5 = 0.4 of the alpha.
const char* const kWorldFragment =
    "in vec4 v_Ambient;\n"
    "in vec4 v_Direct;\n"
    "in vec2 v_UV;\n"
    "in vec4 v_Shadow;\n"
    "uniform sampler2DShadow u_ShadowMap;\n"
    "uniform float u_ShadowStrength;\n"
    "uniform vec2 u_ShadowTexel;\n"
    "uniform vec3 u_FogColor;\n"
    "uniform sampler2D u_Texture;\n"
    "out vec4 o_Color;\n"
    "void main() {\n"
    "#ifdef PASS_DEPTH\n"
    "    o_Color = vec4(1.0);\n"
    "#else\n"
    "    float sh = 1.0;\n"
    "#ifdef SHADOWS\n"
    // Two bilinear comparisons a texel and a half apart: a soft edge for little cost.
    "    vec3 p = v_Shadow.xyz / v_Shadow.w;\n"
    "    vec2 o = u_ShadowTexel * vec2(0.75, -0.75);\n"
    "    sh = 0.5 * (texture(u_ShadowMap, vec3(p.xy + o, p.z)) + texture(u_ShadowMap, vec3(p.xy - o, p.z)));\n"
    "    sh = mix(1.0 - u_ShadowStrength, 1.0, sh);\n"
    "#endif\n"
    "    vec3 col = v_Ambient.rgb + v_Direct.rgb * sh;\n"
    "    float a = v_Ambient.a;\n"
    "#ifdef TEXTURED\n"
    "    vec4 t = texture(u_Texture, v_UV);\n"
    "    col *= t.rgb;\n"
    "    a *= t.a;\n"
    "#endif\n"
    "#ifdef SOFT_DISC\n"
    // Full in the middle, four fifths at three fifths out, clear at the rim.
    "    float r = length(v_UV * 2.0 - 1.0);\n"
    "    a *= mix(1.0, 0.8, clamp(r / 0.6, 0.0, 1.0)) * (1.0 - clamp((r - 0.6) / 0.4, 0.0, 1.0));\n"
    "#endif\n"
    // An over-bright face is scaled back as a whole rather than clipped
    // channel by channel, which would bleach bright paints toward white.
    "    col /= max(1.0, max(col.r, max(col.g, col.b)));\n"
    "#ifdef FOG\n"
    "    col = mix(u_FogColor, col, v_Direct.a);\n"
    "#endif\n"
    "    o_Color = vec4(col, a);\n"
    "#endif\n"
    "}\n";

// Positions arrive already in world space, so there is no model matrix and Bend comes first.
// Sprites need the same BEND and WAVES defines and curve uniforms as the meshes around them, or
// they would part from the bent ground. With a flat margin of 10, a curvature of 0.001 and bend
// scales of 1, a point 30 ahead has dist 20 and drops 400 * 0.001 = 0.4. v_World carries the bent
// position, so fog is measured to where the sprite is drawn, as FogOf does for meshes. a_Mode is
// interpolated, so the corners of one sprite must share its value.
const char* const kSpriteVertex =
    "layout(location = 0) in vec3 a_Position;\n"
    "layout(location = 1) in vec2 a_UV;\n"
    "layout(location = 2) in vec4 a_Color;\n"
    "layout(location = 3) in float a_Mode;\n"
    "uniform mat4 u_ViewProj;\n"
    "out vec2 v_UV;\n"
    "out vec4 v_Color;\n"
    "out float v_Mode;\n"
    "out vec3 v_World;\n" COMMUTE_BEND_GLSL
    "void main() {\n"
    "    vec3 wp = Bend(a_Position);\n"
    "    v_UV = a_UV;\n"
    "    v_Color = a_Color;\n"
    "    v_Mode = a_Mode;\n"
    "    v_World = wp;\n"
    "    gl_Position = u_ViewProj * vec4(wp, 1.0);\n"
    "}\n";

// The mode decides what v_UV means. Mode 0 takes it in texels and divides by the texture size, so
// texel 64 of 256 becomes 0.25; only the texture's alpha is used, and the colour comes from the
// vertex. Modes 1 and 2 expect 0 to 1 across the quad: a disc that is solid to d = 0.55 and gone
// at 1, or a rectangle that fades over the outer twelfth, where 0.05 from an edge gives 0.6.
// Nearly clear pixels are discarded, so they write neither colour nor depth. Fog leaves alpha
// alone, and the 1e-4 floor avoids dividing by zero when both fog distances are equal.
const char* const kSpriteFragment =
    "in vec2 v_UV;\n"
    "in vec4 v_Color;\n"
    "in float v_Mode;\n"
    "in vec3 v_World;\n"
    "uniform sampler2D u_Texture;\n"
    "uniform int u_Fog;\n"
    "uniform vec3 u_FogColor;\n"
    "uniform vec2 u_FogRange;\n"
    "uniform vec3 u_CameraPos;\n"
    "out vec4 o_Color;\n"
    "void main() {\n"
    "    vec4 c = v_Color;\n"
    "    if (v_Mode < 0.5) {\n"
    "        c.a *= texture(u_Texture, v_UV / vec2(textureSize(u_Texture, 0))).a;\n"
    "    } else if (v_Mode < 1.5) {\n"
    "        float d = length(v_UV * 2.0 - 1.0);\n"
    "        c.a *= 1.0 - smoothstep(0.55, 1.0, d);\n"
    "        c.rgb *= 1.0 - 0.12 * d;\n"
    "    } else {\n"
    "        vec2 e = min(v_UV, 1.0 - v_UV);\n"
    "        c.a *= clamp(min(e.x, e.y) * 12.0, 0.0, 1.0);\n"
    "    }\n"
    "    if (c.a < 0.004) discard;\n"
    "    if (u_Fog == 1) {\n"
    "        float d = distance(v_World, u_CameraPos);\n"
    "        float f = clamp((u_FogRange.y - d) / max(u_FogRange.y - u_FogRange.x, 1e-4), 0.0, 1.0);\n"
    "        c.rgb = mix(u_FogColor, c.rgb, f);\n"
    "    }\n"
    "    o_Color = c;\n"
    "}\n";

// Positions count pixels from the top left with y downwards, while clip space has y upwards, hence
// the flipped sign on y. In an 800 by 600 target, (200, 150) becomes (-0.5, 0.5). u_ScreenSize
// must not be zero in either direction. Every shape gets depth 0, so depth cannot separate
// overlapping shapes and the drawing order has to. Only the local x and y in a_Shape should differ
// between the corners of a shape: the half sizes, radius, outline width, outline colour and mode
// are interpolated too, and unequal values would warp the distance worked out per pixel.
const char* const kScreenVertex =
    "layout(location = 0) in vec2 a_Position;\n"
    "layout(location = 1) in vec2 a_UV;\n"
    "layout(location = 2) in vec4 a_Color;\n"
    "layout(location = 3) in vec4 a_Shape;\n"     // local x, y, half width, half height
    "layout(location = 4) in vec2 a_Edge;\n"      // radius, outline width
    "layout(location = 5) in vec4 a_OutlineColor;\n"
    "layout(location = 6) in float a_Mode;\n"
    "uniform vec2 u_ScreenSize;\n"                // window pixels
    "out vec2 v_UV;\n"
    "out vec4 v_Color;\n"
    "out vec4 v_Shape;\n"
    "out vec2 v_Edge;\n"
    "out vec4 v_OutlineColor;\n"
    "out float v_Mode;\n"
    "void main() {\n"
    "    v_UV = a_UV;\n"
    "    v_Color = a_Color;\n"
    "    v_Shape = a_Shape;\n"
    "    v_Edge = a_Edge;\n"
    "    v_OutlineColor = a_OutlineColor;\n"
    "    v_Mode = a_Mode;\n"
    "    vec2 ndc = vec2(a_Position.x / u_ScreenSize.x * 2.0 - 1.0, 1.0 - a_Position.y / u_ScreenSize.y * 2.0);\n"
    "    gl_Position = vec4(ndc, 0.0, 1.0);\n"
    "}\n";

// Glyph pixels return early and read v_UV in texels, while a textured fill reads it as 0 to 1. For
// the rest, d is negative inside: with half sizes 50 and 20 and radius 8, the point (50, 0) gives
// q = (8, -12) and d = 8 + 0 - 8 = 0, so cover is 0.5. At u_PixelScale 1 the fade runs from d =
// -0.5 to 0.5, so a quad must reach half a pixel past its shape to show the outer half. The
// outline grows inwards: at width 2, the fill takes over around d = -2. A width of 0 skips it.
const char* const kScreenFragment =
    "in vec2 v_UV;\n"
    "in vec4 v_Color;\n"
    "in vec4 v_Shape;\n"
    "in vec2 v_Edge;\n"
    "in vec4 v_OutlineColor;\n"
    "in float v_Mode;\n"
    "uniform sampler2D u_Texture;\n"
    "uniform int u_HasTexture;\n"
    "uniform float u_PixelScale;\n"
    "out vec4 o_Color;\n"
    "void main() {\n"
    "    if (v_Mode > 0.5) {\n"
    "        float a = texture(u_Texture, v_UV / vec2(textureSize(u_Texture, 0))).a;\n"
    "        o_Color = vec4(v_Color.rgb, v_Color.a * a);\n"
    "        return;\n"
    "    }\n"
    // Signed distance to the rounded rectangle's edge, in window pixels.
    "    float r = v_Edge.x;\n"
    "    vec2 q = abs(v_Shape.xy) - (v_Shape.zw - vec2(r));\n"
    "    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;\n"
    "    float cover = clamp(0.5 - d * u_PixelScale, 0.0, 1.0);\n"
    "    vec4 fill = v_Color;\n"
    "    if (u_HasTexture == 1) fill *= texture(u_Texture, v_UV);\n"
    "    if (v_Edge.y > 0.0) {\n"
    "        float inner = clamp(0.5 - (d + v_Edge.y) * u_PixelScale, 0.0, 1.0);\n"
    "        fill = mix(v_OutlineColor, fill, inner);\n"
    "    }\n"
    "    o_Color = vec4(fill.rgb, fill.a * cover);\n"
    "}\n";

}  // namespace Engine::GLShaders
