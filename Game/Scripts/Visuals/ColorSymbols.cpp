/*
 * Draws each colour-blind symbol as a closed 2D outline around the origin and turns it into a thin
 * flat mesh. Outline computes the points afresh on each call, while Mesh extrudes them once per
 * symbol and returns the same shared mesh from then on.
 */
#include "Game/Scripts/Visuals/ColorSymbols.h"

#include <array>
#include <cmath>

#include "Engine/Render/MeshBuilder.h"
#include "Game/Scripts/Visuals/ModelKit.h"

using Engine::Vector2;
using S = BlockPalette::Symbol;

namespace {
constexpr float kPi = Engine::kPi;

// The first corner lies at the start angle and is not repeated at the end. A quarter turn puts the
// triangle's corner at the top.
std::vector<Vector2> Regular(int n, float r, float start) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) {
        float a = start + 2 * kPi * i / n;
        p.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return p;
}

// Corners alternate between the two radii, starting with an outer one at the top. Five points give
// ten corners, 36 degrees apart.
std::vector<Vector2> StarShape(int points, float outer, float inner) {
    std::vector<Vector2> p;
    for (int i = 0; i < points * 2; ++i) {
        float a = kPi * 0.5f + kPi * i / points;
        float r = i % 2 ? inner : outer;
        p.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return p;
}
}  // namespace

std::vector<Vector2> ColorSymbols::Outline(BlockPalette::Symbol s) {
    switch (s) {
        case S::Circle: return Regular(24, 0.5f, 0);
        case S::Star: return StarShape(5, 0.55f, 0.24f);
        case S::Crescent: {
            // The outer disc with a smaller disc bitten out of its right side.
            const float d2r = kPi / 180.0f;
            std::vector<Vector2> p;
            for (int i = 0; i <= 16; ++i) {
                float a = (52.4f + 255.2f * i / 16) * d2r;
                p.push_back({std::cos(a) * 0.5f, std::sin(a) * 0.5f});
            }
            // The inner arc runs back from the lower horn to the upper. Both ends are skipped
            // because the outer arc already holds them: the horns are at about (0.305, 0.396) and
            // (0.305, -0.396) on either circle.
            for (int i = 1; i < 16; ++i) {
                float a = (-82.1f - 195.8f * i / 16) * d2r;
                p.push_back({0.25f + std::cos(a) * 0.4f, std::sin(a) * 0.4f});
            }
            return p;
        }
        case S::Triangle: return Regular(3, 0.58f, kPi * 0.5f);
        case S::Bolt: return {{0.1f, 0.55f}, {-0.32f, -0.05f}, {-0.02f, -0.05f}, {-0.12f, -0.55f},
                              {0.32f, 0.08f}, {0.02f, 0.08f}};
        case S::Heart: {
            std::vector<Vector2> p;
            // The curve starts in the notch at y = 0.21 and reaches the lower tip, about -0.48,
            // halfway round. Dividing by 32 makes it one unit wide.
            for (int i = 0; i < 32; ++i) {
                float t = 2 * kPi * i / 32;
                float x = 16 * std::pow(std::sin(t), 3.0f);
                float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
                p.push_back({x / 32.0f, y / 32.0f + 0.05f});
            }
            return p;
        }
        case S::Sparkle: return StarShape(4, 0.58f, 0.17f);
        case S::Diamond: return {{0, 0.58f}, {-0.38f, 0}, {0, -0.58f}, {0.38f, 0}};
        case S::Bowtie: return {{-0.5f, -0.42f}, {0, -0.12f}, {0.5f, -0.42f}, {0.5f, 0.42f}, {0, 0.12f}, {-0.5f, 0.42f}};
        case S::Square: return Engine::MeshBuilder::RoundedRectOutline({0.86f, 0.86f}, 0.1f, 3);
        case S::Drop: {
            // A round bottom drawn to a point at the top along its tangents.
            const float d2r = kPi / 180.0f;
            std::vector<Vector2> p{{0, 0.58f}};
            // The arc goes from 149 degrees through the bottom to 391, which is 31. Those are the
            // angles where lines from the tip at 0.58 touch this circle.
            for (int i = 0; i <= 18; ++i) {
                float a = (149.0f + 242.0f * i / 18) * d2r;
                p.push_back({std::cos(a) * 0.36f, -0.12f + std::sin(a) * 0.36f});
            }
            return p;
        }
        case S::Hexagon: return Regular(6, 0.52f, 0);
        case S::Arrow: return {{0, 0.58f}, {-0.48f, 0.06f}, {-0.18f, 0.06f}, {-0.18f, -0.52f},
                               {0.18f, -0.52f}, {0.18f, 0.06f}, {0.48f, 0.06f}};
        case S::Plus: return {{-0.17f, 0.52f}, {-0.17f, 0.17f}, {-0.52f, 0.17f}, {-0.52f, -0.17f}, {-0.17f, -0.17f},
                              {-0.17f, -0.52f}, {0.17f, -0.52f}, {0.17f, -0.17f}, {0.52f, -0.17f}, {0.52f, 0.17f},
                              {0.17f, 0.17f}, {0.17f, 0.52f}};
    }
    // Reached only by a value outside the enum; it falls back to the circle.
    return Regular(24, 0.5f, 0);
}

Engine::MeshPtr ColorSymbols::Mesh(BlockPalette::Symbol s) {
    // Indexed by the enum value, so a new symbol needs a larger array.
    static std::array<Engine::MeshPtr, 14> cache;
    auto& m = cache[static_cast<size_t>(s)];
    if (!m) {
        m = std::make_shared<Engine::Mesh>();
        // Lying flat: the outline's y points forward (+z), thickness is up.
        m->Append(Engine::MeshBuilder::Extrude(Outline(s), 0.06f), ModelKit::At({0, 0.03f, 0}, {90, 0, 0}));
    }
    return m;
}
