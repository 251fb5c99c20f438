#include "Engine/Render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Engine {

namespace {

// Emits a triangle whose front faces the side that `outward` points to, so
// that builders need not track their winding by hand.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
    Vector3 n = Vector3::Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (n.SqrMagnitude() < 1e-14f) return;  // degenerate sliver
    if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void AddTriangleSmooth(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    AddTriangle(m, a, b, c, m.normals[a] + m.normals[b] + m.normals[c]);
}

uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv = {}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// A convex ring of `count` vertices from `first`, closed by a fan: two
// triangles fewer than a fan from a middle point. The fan starts a quarter
// of the way round, on x = 0 for a ring that starts on +x, so that cutting
// the shape at x = 0 splits none of its triangles.
void FanFromQuarter(Mesh& m, uint32_t first, int count, Vector3 outward) {
    auto at = [&](int i) { return first + static_cast<uint32_t>((i + count / 4) % count); };
    for (int i = 2; i < count; ++i) AddTriangle(m, at(0), at(i - 1), at(i), outward);
}

void Finish(Mesh& m) {
    m.colors.assign(m.positions.size(), Color::white());
    m.MarkChanged();
}

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

std::vector<Vector2> CounterClockwise(std::vector<Vector2> p) {
    if (p.size() >= 3 && SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

// Moves every point of a counter-clockwise outline inward by `d` along the
// mean of its two edge normals.
std::vector<Vector2> Inset(const std::vector<Vector2>& p, float d) {
    std::vector<Vector2> out(p.size());
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
        auto inward = [](Vector2 a, Vector2 b) {
            Vector2 e = b - a;
            float len = e.Magnitude();
            return len > 1e-6f ? Vector2{-e.y / len, e.x / len} : Vector2{};
        };
        Vector2 n1 = inward(prev, cur), n2 = inward(cur, next);
        Vector2 avg = n1 + n2;
        float len = avg.Magnitude();
        if (len < 1e-6f) {
            out[i] = cur + n1 * d;
            continue;
        }
        avg = avg / len;
        float cosHalf = std::max(0.25f, avg.x * n1.x + avg.y * n1.y);
        out[i] = cur + avg * (d / cosHalf);
    }
    return out;
}

}  // namespace

Mesh MeshBuilder::Box(Vector3 size, unsigned faces) {
    Mesh m;
    Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (int s = -1; s <= 1; s += 2) {
            if (!(faces & (1u << (2 * a + (s > 0))))) continue;
            Vector3 n = axes[a] * static_cast<float>(s);
            Vector3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            Vector3 c = Vector3::Scale(n, h);
            Vector3 du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
            uint32_t i0 = AddVertex(m, c - du - dv, n, {0, 0});
            uint32_t i1 = AddVertex(m, c + du - dv, n, {1, 0});
            uint32_t i2 = AddVertex(m, c + du + dv, n, {1, 1});
            uint32_t i3 = AddVertex(m, c - du + dv, n, {0, 1});
            AddTriangle(m, i0, i1, i2, n);
            AddTriangle(m, i0, i2, i3, n);
        }
    }
    Finish(m);
    return m;
}

Mesh MeshBuilder::RoundedBox(Vector3 size, float radius, int segments, Bottom bottom, bool seamAtX) {
    Vector3 h = size * 0.5f;
    float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 1e-5f) return Box(size, bottom == Bottom::Open ? kAllFaces & ~kBottom : kAllFaces);
    segments = std::max(1, segments);
    Vector3 inner = h - Vector3{r, r, r};

    // Grid values along one axis of a face: dense near the edges, so that the
    // rounding is evenly divided in angle once the points are pushed out.
    auto values = [&](float hi, bool seam) {
        std::vector<float> v;
        for (int k = segments; k >= 0; --k) v.push_back(-hi - r * std::tan(0.25f * kPi * k / segments));
        if (seam && hi > 1e-5f) v.push_back(0.0f);
        for (int k = 0; k <= segments; ++k) v.push_back(hi + r * std::tan(0.25f * kPi * k / segments));
        return v;
    };

    // With one step of rounding, each corner is a single triangle across it
    // instead of three quads around the point on its diagonal.
    const bool chamfered = segments == 1;
    Mesh m;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        int ua = (a + 1) % 3, va = (a + 2) % 3;
        std::vector<float> us = values(inner[ua], seamAtX && ua == 0), vs = values(inner[va], seamAtX && va == 0);
        for (int s = -1; s <= 1; s += 2) {
            const bool underside = a == 1 && s < 0;
            if (underside && bottom == Bottom::Open) continue;
            Vector3 faceNormal = axes[a] * static_cast<float>(s);
            auto base = static_cast<uint32_t>(m.positions.size());
            auto point = [&](float uu, float vv) {
                Vector3 p{};
                p[a] = s * h[a];
                p[ua] = uu;
                p[va] = vv;
                Vector3 c{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                          std::clamp(p.z, -inner.z, inner.z)};
                Vector3 n = (p - c).Normalized();
                if (n.SqrMagnitude() < 0.5f) n = faceNormal;
                return AddVertex(m, c + n * r, n, {(uu / h[ua]) * 0.5f + 0.5f, (vv / h[va]) * 0.5f + 0.5f});
            };
            if (underside && bottom == Bottom::Flat) {
                // The rim of the face's grid, once around, and a fan to a
                // point in the middle (the rim rises toward the corners, so a
                // fan from a rim point would fold). The rim keeps the
                // rounding's normals: the outline pushes out as from a
                // rounded bottom. With a seam the middle is on it, and no
                // triangle crosses x = 0.
                std::vector<std::pair<float, float>> rim;
                const size_t nu = us.size(), nv = vs.size();
                for (size_t i = 0; i + 1 < nu; ++i) rim.push_back({us[i], vs.front()});
                for (size_t j = 0; j + 1 < nv; ++j) rim.push_back({us.back(), vs[j]});
                for (size_t i = nu - 1; i > 0; --i) rim.push_back({us[i], vs.back()});
                for (size_t j = nv - 1; j > 0; --j) rim.push_back({us.front(), vs[j]});
                std::vector<uint32_t> ring;
                float y = 0;
                for (auto [uu, vv] : rim) {
                    // One step of rounding: the corners are cut by their own triangles.
                    if (chamfered && std::abs(uu) > inner[ua] + 0.5f * r && std::abs(vv) > inner[va] + 0.5f * r)
                        continue;
                    ring.push_back(point(uu, vv));
                    y += m.positions[ring.back()].y;
                }
                uint32_t middle = AddVertex(m, {0, y / static_cast<float>(ring.size()), 0}, faceNormal, {0.5f, 0.5f});
                for (size_t i = 0; i < ring.size(); ++i)
                    AddTriangle(m, middle, ring[i], ring[(i + 1) % ring.size()], faceNormal);
                continue;
            }
            for (float vv : vs)
                for (float uu : us) point(uu, vv);
            const auto nu = static_cast<uint32_t>(us.size()), nv = static_cast<uint32_t>(vs.size());
            for (uint32_t j = 0; j + 1 < nv; ++j) {
                for (uint32_t i = 0; i + 1 < nu; ++i) {
                    uint32_t i0 = base + j * nu + i, i1 = i0 + 1, i2 = i0 + nu + 1, i3 = i0 + nu;
                    const bool cornerU = i == 0 || i + 2 == nu, cornerV = j == 0 || j + 2 == nv;
                    if (chamfered && cornerU && cornerV) {
                        // Leave out the point on the corner's diagonal: the
                        // three faces' triangles and one across the corner
                        // (below) close it with four triangles, not six.
                        uint32_t q[4] = {i0, i1, i2, i3};
                        int skip = (i == 0 ? 0 : 1) + (j == 0 ? 0 : 2);
                        const int order[4] = {0, 1, 3, 2};  // grid corner -> position in q
                        int at = order[skip];
                        AddTriangle(m, q[(at + 1) % 4], q[(at + 2) % 4], q[(at + 3) % 4], faceNormal);
                        continue;
                    }
                    AddTriangle(m, i0, i1, i2, faceNormal);
                    AddTriangle(m, i0, i2, i3, faceNormal);
                }
            }
        }
    }
    if (chamfered) {
        const float k = r * std::sqrt(0.5f);
        for (int sy = -1; sy <= 1; sy += 2)
            for (int sx = -1; sx <= 1; sx += 2)
                for (int sz = -1; sz <= 1; sz += 2) {
                    Vector3 c{sx * inner.x, sy * inner.y, sz * inner.z};
                    const Vector3 offsets[3] = {{sx * k, sy * k, 0}, {0, sy * k, sz * k}, {sx * k, 0, sz * k}};
                    uint32_t v[3];
                    for (int i = 0; i < 3; ++i) v[i] = AddVertex(m, c + offsets[i], offsets[i].Normalized());
                    AddTriangle(m, v[0], v[1], v[2], Vector3{static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz)});
                }
    }
    Finish(m);
    return m;
}

Mesh MeshBuilder::Slab(Vector3 size, float cornerRadius, int cornerSegments, float edgeRadius, int edgeSegments) {
    Mesh m;
    const Vector3 h = size * 0.5f;
    const float rc = std::clamp(cornerRadius, 0.0f, std::min(h.x, h.z));
    const float re = std::clamp(edgeRadius, 0.0f, std::min(rc, size.y));
    cornerSegments = rc > 1e-6f ? std::max(1, cornerSegments) : 0;
    edgeSegments = re > 1e-6f ? std::max(1, edgeSegments) : 0;
    // The outline as corner centres and directions out of them; a square
    // corner is one point.
    std::vector<std::pair<Vector2, Vector2>> outline;
    const Vector2 centres[4] = {{h.x - rc, -h.z + rc}, {h.x - rc, h.z - rc}, {-h.x + rc, h.z - rc}, {-h.x + rc, -h.z + rc}};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k <= cornerSegments; ++k) {
            float a = -0.5f * kPi + c * 0.5f * kPi + (cornerSegments ? 0.5f * kPi * k / cornerSegments : 0.25f * kPi);
            outline.push_back({centres[c], {std::cos(a), std::sin(a)}});
        }
    const auto n = static_cast<uint32_t>(outline.size());
    // Rings from the top's rim down the rounding, then the foot of the sides.
    auto ring = [&](float inset, float y, float lean) {
        for (auto [c, d] : outline) {
            Vector2 p = c + d * (rc - inset);
            Vector3 nn = Vector3{d.x * std::sin(lean), std::cos(lean), d.y * std::sin(lean)}.Normalized();
            AddVertex(m, {p.x, y, p.y}, nn, {p.x / size.x + 0.5f, p.y / size.z + 0.5f});
        }
    };
    for (int i = 0; i <= edgeSegments; ++i) {
        float t = edgeSegments ? 0.5f * kPi * i / edgeSegments : 0.5f * kPi;
        ring(re * (1 - std::sin(t)), h.y - re * (1 - std::cos(t)), t);
    }
    ring(0.0f, -h.y, 0.5f * kPi);
    const auto rings = static_cast<uint32_t>(edgeSegments + 2);
    for (uint32_t r = 0; r + 1 < rings; ++r)
        for (uint32_t k = 0; k < n; ++k) {
            uint32_t a = r * n + k, b = r * n + (k + 1) % n, c = b + n, d = a + n;
            AddTriangleSmooth(m, a, b, c);
            AddTriangleSmooth(m, a, c, d);
        }
    // The top: the first ring faces straight up (with no rounding it is
    // the sides' top, so it gets its own upward copy).
    uint32_t top = 0;
    if (edgeSegments == 0) {
        top = static_cast<uint32_t>(m.positions.size());
        for (uint32_t k = 0; k < n; ++k) AddVertex(m, m.positions[k], Vector3::up(), m.uvs[k]);
    }
    FanFromQuarter(m, top, static_cast<int>(n), Vector3::up());
    Finish(m);
    return m;
}

Mesh MeshBuilder::Cylinder(float radiusBottom, float radiusTop, float height, int segments, unsigned caps) {
    Mesh m;
    segments = std::max(3, segments);
    float hh = height * 0.5f;
    // Side normals lean by the slope of a frustum.
    float slope = (radiusBottom - radiusTop) / std::max(height, 1e-6f);
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments;
        float ang = t * 2 * kPi;
        float cx = std::cos(ang), cz = std::sin(ang);
        Vector3 n = Vector3{cx, slope, cz}.Normalized();
        AddVertex(m, {cx * radiusBottom, -hh, cz * radiusBottom}, n, {t, 0});
        AddVertex(m, {cx * radiusTop, hh, cz * radiusTop}, n, {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        auto b0 = static_cast<uint32_t>(i * 2), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        AddTriangleSmooth(m, b0, t0, t1);
        AddTriangleSmooth(m, b0, t1, b1);
    }
    for (int s = -1; s <= 1; s += 2) {
        float r = s < 0 ? radiusBottom : radiusTop;
        if (r <= 1e-6f || !(caps & (s < 0 ? kBottom : kTop))) continue;
        Vector3 n{0, static_cast<float>(s), 0};
        auto first = static_cast<uint32_t>(m.positions.size());
        for (int i = 0; i < segments; ++i) {
            float ang = static_cast<float>(i) / segments * 2 * kPi;
            AddVertex(m, {std::cos(ang) * r, s * hh, std::sin(ang) * r}, n,
                      {0.5f + 0.5f * std::cos(ang), 0.5f + 0.5f * std::sin(ang)});
        }
        FanFromQuarter(m, first, segments, n);
    }
    Finish(m);
    return m;
}

Mesh MeshBuilder::Disc(float radius, int segments) {
    Mesh m;
    segments = std::max(3, segments);
    const Vector3 n = Vector3::up();
    for (int i = 0; i < segments; ++i) {
        float ang = static_cast<float>(i) / segments * 2 * kPi;
        AddVertex(m, {std::cos(ang) * radius, 0, std::sin(ang) * radius}, n,
                  {0.5f + 0.5f * std::cos(ang), 0.5f + 0.5f * std::sin(ang)});
    }
    FanFromQuarter(m, 0, segments, n);
    Finish(m);
    return m;
}

Mesh MeshBuilder::Sphere(float radius, int longitude, int latitude, bool openBottom) {
    Mesh m;
    longitude = std::max(3, longitude);
    latitude = std::max(2, latitude);
    for (int j = 0; j <= latitude; ++j) {
        float v = static_cast<float>(j) / latitude;
        float phi = v * kPi;
        for (int i = 0; i <= longitude; ++i) {
            float u = static_cast<float>(i) / longitude;
            float th = u * 2 * kPi;
            Vector3 n{std::sin(phi) * std::cos(th), -std::cos(phi), std::sin(phi) * std::sin(th)};
            AddVertex(m, n * radius, n, {u, v});
        }
    }
    const auto row = static_cast<uint32_t>(longitude + 1);
    for (int j = openBottom ? 1 : 0; j < latitude; ++j) {
        for (int i = 0; i < longitude; ++i) {
            uint32_t i0 = j * row + i, i1 = i0 + 1, i2 = i0 + row + 1, i3 = i0 + row;
            AddTriangleSmooth(m, i0, i1, i2);
            AddTriangleSmooth(m, i0, i2, i3);
        }
    }
    Finish(m);
    return m;
}

Mesh MeshBuilder::Capsule(float radius, float height, int segments, int rings, bool flatBottom) {
    Mesh m;
    segments = std::max(4, segments);
    float half = std::max(0.0f, height * 0.5f - radius);
    rings = rings > 0 ? std::max(2, rings) : std::max(2, segments / 2);  // per hemisphere
    // Rings from the bottom pole to the top pole; the two hemispheres are
    // joined by the straight middle section. A flat bottom starts at the
    // lowest ring at most 45 degrees under the middle: the bands below it
    // face further down than the board's camera ever looks.
    std::vector<std::pair<float, float>> profile;  // (y offset, polar angle)
    int lowest = 0;
    if (flatBottom)
        while (lowest < rings && kPi * 0.5f * lowest / rings < kPi / 4 - 1e-4f) ++lowest;
    for (int j = lowest; j <= rings; ++j) profile.push_back({-half, kPi * 0.5f * j / rings});
    for (int j = 0; j <= rings; ++j) profile.push_back({half, kPi * 0.5f + kPi * 0.5f * j / rings});
    const auto row = static_cast<uint32_t>(segments + 1);
    for (auto [yo, phi] : profile) {
        for (int i = 0; i <= segments; ++i) {
            float th = static_cast<float>(i) / segments * 2 * kPi;
            Vector3 n{std::sin(phi) * std::cos(th), -std::cos(phi), std::sin(phi) * std::sin(th)};
            AddVertex(m, n * radius + Vector3{0, yo, 0}, n, {static_cast<float>(i) / segments, 0});
        }
    }
    for (uint32_t j = 0; j + 1 < profile.size(); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
            uint32_t i0 = j * row + i, i1 = i0 + 1, i2 = i0 + row + 1, i3 = i0 + row;
            AddTriangleSmooth(m, i0, i1, i2);
            AddTriangleSmooth(m, i0, i2, i3);
        }
    }
    if (lowest > 0) {
        // The flat bottom shares the lowest ring's places, not its normals.
        const Vector3 down{0, -1, 0};
        auto first = static_cast<uint32_t>(m.positions.size());
        for (int i = 0; i < segments; ++i) AddVertex(m, m.positions[i], down, m.uvs[i]);
        FanFromQuarter(m, first, segments, down);
    }
    Finish(m);
    return m;
}

Mesh MeshBuilder::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    Mesh m;
    majorSegments = std::max(3, majorSegments);
    minorSegments = std::max(3, minorSegments);
    const auto row = static_cast<uint32_t>(minorSegments + 1);
    for (int i = 0; i <= majorSegments; ++i) {
        float a = static_cast<float>(i) / majorSegments * 2 * kPi;
        Vector3 dir{std::cos(a), 0, std::sin(a)};
        for (int j = 0; j <= minorSegments; ++j) {
            float b = static_cast<float>(j) / minorSegments * 2 * kPi;
            Vector3 n = dir * std::cos(b) + Vector3{0, std::sin(b), 0};
            AddVertex(m, dir * majorRadius + n * minorRadius, n,
                      {static_cast<float>(i) / majorSegments, static_cast<float>(j) / minorSegments});
        }
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(majorSegments); ++i) {
        for (uint32_t j = 0; j < static_cast<uint32_t>(minorSegments); ++j) {
            uint32_t i0 = i * row + j, i1 = i0 + 1, i2 = i0 + row + 1, i3 = i0 + row;
            AddTriangleSmooth(m, i0, i1, i2);
            AddTriangleSmooth(m, i0, i2, i3);
        }
    }
    Finish(m);
    return m;
}

std::vector<uint32_t> MeshBuilder::Triangulate(const std::vector<Vector2>& polygonIn) {
    std::vector<uint32_t> out;
    const size_t n = polygonIn.size();
    if (n < 3) return out;
    std::vector<uint32_t> idx(n);
    for (uint32_t i = 0; i < n; ++i) idx[i] = i;
    if (SignedArea(polygonIn) < 0) std::reverse(idx.begin(), idx.end());
    const auto& p = polygonIn;
    auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    // Points on the candidate's edges count as inside: a reflex corner that
    // touches the diagonal would otherwise let the ear cut across it.
    auto inside = [&](Vector2 a, Vector2 b, Vector2 c, Vector2 q) {
        if (q == a || q == b || q == c) return false;
        return cross(a, b, q) >= -1e-7f && cross(b, c, q) >= -1e-7f && cross(c, a, q) >= -1e-7f;
    };
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            uint32_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            if (cross(p[ia], p[ib], p[ic]) <= 1e-9f) continue;  // reflex corner
            bool ear = true;
            for (uint32_t q : idx) {
                if (q == ia || q == ib || q == ic) continue;
                if (inside(p[ia], p[ib], p[ic], p[q])) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            // Counter-clockwise in the plane is clockwise seen from -z.
            out.insert(out.end(), {ia, ic, ib});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon; keep what we have
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[2], idx[1]});
    return out;
}

Mesh MeshBuilder::Extrude(const std::vector<Vector2>& outlineIn, float depth) {
    return ExtrudeBeveled(outlineIn, depth, 0.0f, 0);
}

Mesh MeshBuilder::ExtrudeBeveled(const std::vector<Vector2>& outlineIn, float depth, float bevel, int bevelSegments) {
    Mesh m;
    std::vector<Vector2> outline = CounterClockwise(outlineIn);
    if (outline.size() < 3) return m;
    float hd = depth * 0.5f;
    bevel = std::clamp(bevel, 0.0f, hd);
    if (bevel <= 1e-5f) bevelSegments = 0;
    const size_t n = outline.size();

    // Rings of the profile from the back face to the front face: inset and z.
    std::vector<std::pair<float, float>> rings;
    for (int k = bevelSegments; k >= 0; --k) {
        float a = 0.5f * kPi * k / std::max(1, bevelSegments);
        rings.push_back({bevel * (1 - std::cos(a)), hd - bevel + bevel * std::sin(a)});
    }
    // `rings` runs from the edge of the +z face toward the middle; the
    // profile runs from the -z face to the +z face.
    std::vector<std::pair<float, float>> profile;
    for (auto& r : rings) profile.push_back({r.first, -r.second});
    for (auto it = rings.rbegin(); it != rings.rend(); ++it) profile.push_back(*it);
    if (bevelSegments == 0) profile = {{0.0f, -hd}, {0.0f, hd}};

    // Side walls: flat per edge, each edge its own vertices.
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        for (size_t r = 0; r + 1 < profile.size(); ++r) {
            auto ringPoint = [&](size_t v, size_t ring) {
                auto ins = Inset(outline, profile[ring].first);
                return Vector3{ins[v].x, ins[v].y, profile[ring].second};
            };
            Vector3 a = ringPoint(i, r), b = ringPoint(j, r), c = ringPoint(j, r + 1), d = ringPoint(i, r + 1);
            Vector2 e = outline[j] - outline[i];
            Vector3 out = Vector3{e.y, -e.x, 0}.Normalized();
            Vector3 fn = Vector3::Cross(b - a, d - a).Normalized();
            if (Vector3::Dot(fn, out) < 0) fn = -fn;
            uint32_t ia = AddVertex(m, a, fn), ib = AddVertex(m, b, fn), ic = AddVertex(m, c, fn),
                     id = AddVertex(m, d, fn);
            AddTriangle(m, ia, ib, ic, fn);
            AddTriangle(m, ia, ic, id, fn);
        }
    }
    // Caps from the innermost rings.
    auto capOutline = Inset(outline, profile.front().first);
    auto tri = Triangulate(capOutline);
    float minx = capOutline[0].x, maxx = minx, miny = capOutline[0].y, maxy = miny;
    for (auto q : capOutline) {
        minx = std::min(minx, q.x), maxx = std::max(maxx, q.x);
        miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
    }
    for (int s = -1; s <= 1; s += 2) {
        Vector3 fn{0, 0, static_cast<float>(s)};
        auto base = static_cast<uint32_t>(m.positions.size());
        for (auto q : capOutline)
            AddVertex(m, {q.x, q.y, s * hd}, fn,
                      {(q.x - minx) / std::max(1e-6f, maxx - minx), (q.y - miny) / std::max(1e-6f, maxy - miny)});
        for (size_t t = 0; t + 2 < tri.size(); t += 3) AddTriangle(m, base + tri[t], base + tri[t + 1], base + tri[t + 2], fn);
    }
    Finish(m);
    return m;
}

Mesh MeshBuilder::ClipByPlane(const Mesh& in, Vector3 normal, float offset) {
    constexpr float kOnPlane = 1e-5f;
    Mesh out;
    const bool hasColors = !in.colors.empty(), hasUvs = !in.uvs.empty();
    const size_t n = in.positions.size();
    std::vector<float> dist(n);
    for (size_t i = 0; i < n; ++i) dist[i] = Vector3::Dot(in.positions[i], normal) - offset;
    // Kept vertices and cut points are shared between the triangles that use
    // them, so the halves cost no more vertices than the whole.
    std::vector<uint32_t> kept(n, UINT32_MAX);
    std::unordered_map<uint64_t, uint32_t> cuts;
    auto push = [&](Vector3 p, Vector3 nn, Color c, Vector2 uv) {
        out.positions.push_back(p);
        out.normals.push_back(nn);
        out.colors.push_back(c);
        out.uvs.push_back(uv);
        return static_cast<uint32_t>(out.positions.size() - 1);
    };
    auto normalOf = [&](uint32_t i) { return i < in.normals.size() ? in.normals[i] : Vector3::up(); };
    auto colorOf = [&](uint32_t i) { return hasColors ? in.colors[i] : Color::white(); };
    auto uvOf = [&](uint32_t i) { return hasUvs ? in.uvs[i] : Vector2{}; };
    auto keep = [&](uint32_t i) {
        if (kept[i] == UINT32_MAX) kept[i] = push(in.positions[i], normalOf(i), colorOf(i), uvOf(i));
        return kept[i];
    };
    auto cut = [&](uint32_t a, uint32_t b) {
        uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
        auto it = cuts.find(key);
        if (it != cuts.end()) return it->second;
        float t = dist[a] / (dist[a] - dist[b]);
        uint32_t v = push(Vector3::Lerp(in.positions[a], in.positions[b], t),
                          Vector3::Lerp(normalOf(a), normalOf(b), t).Normalized(),
                          Color::Lerp(colorOf(a), colorOf(b), t), Vector2::Lerp(uvOf(a), uvOf(b), t));
        cuts.emplace(key, v);
        return v;
    };
    const int subs = in.subMeshCount();
    for (int s = 0; s < subs; ++s) {
        const Mesh::SubMesh sm = in.GetSubMesh(s);
        const auto first = static_cast<uint32_t>(out.indices.size());
        for (uint32_t k = sm.firstIndex; k + 2 < sm.firstIndex + sm.indexCount; k += 3) {
            const uint32_t tri[3] = {in.indices[k], in.indices[k + 1], in.indices[k + 2]};
            // A point within kOnPlane of the plane belongs to both sides: a
            // part with a seam along the cut goes over whole, with no slivers.
            bool above = false, below = false;
            for (uint32_t v : tri) {
                above |= dist[v] > kOnPlane;
                below |= dist[v] < -kOnPlane;
            }
            if (!above) {
                // Wholly behind, or lying in the plane: then the side its front faces keeps it.
                if (below) continue;
                Vector3 fn = Vector3::Cross(in.positions[tri[1]] - in.positions[tri[0]], in.positions[tri[2]] - in.positions[tri[0]]);
                if (Vector3::Dot(fn, normal) <= 0) continue;
            }
            // Keep the polygon on the positive side, in the triangle's own order.
            uint32_t poly[4];
            int m = 0;
            for (int i = 0; i < 3; ++i) {
                uint32_t a = tri[i], b = tri[(i + 1) % 3];
                if (dist[a] >= -kOnPlane) poly[m++] = keep(a);
                if ((dist[a] > kOnPlane && dist[b] < -kOnPlane) || (dist[a] < -kOnPlane && dist[b] > kOnPlane))
                    poly[m++] = cut(a, b);
            }
            for (int i = 2; i < m; ++i) out.indices.insert(out.indices.end(), {poly[0], poly[i - 1], poly[i]});
        }
        if (subs > 1) out.submeshes.push_back({first, static_cast<uint32_t>(out.indices.size()) - first});
    }
    out.MarkChanged();
    return out;
}

Mesh MeshBuilder::Plane(Vector2 size) {
    Mesh m;
    Vector3 n{0, 1, 0};
    float hx = size.x * 0.5f, hz = size.y * 0.5f;
    uint32_t a = AddVertex(m, {-hx, 0, -hz}, n, {0, 0});
    uint32_t b = AddVertex(m, {hx, 0, -hz}, n, {1, 0});
    uint32_t c = AddVertex(m, {hx, 0, hz}, n, {1, 1});
    uint32_t d = AddVertex(m, {-hx, 0, hz}, n, {0, 1});
    AddTriangle(m, a, b, c, n);
    AddTriangle(m, a, c, d, n);
    Finish(m);
    return m;
}

std::vector<Vector2> MeshBuilder::RoundedRectOutline(Vector2 size, float radius, int cornerSegments) {
    std::vector<Vector2> out;
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    cornerSegments = std::max(1, cornerSegments);
    const Vector2 centres[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    for (int c = 0; c < 4; ++c) {
        float start = -0.5f * kPi + c * 0.5f * kPi;
        for (int k = 0; k <= cornerSegments; ++k) {
            if (r <= 1e-6f && k > 0) break;
            float a = start + 0.5f * kPi * k / cornerSegments;
            out.push_back(centres[c] + Vector2{std::cos(a), std::sin(a)} * r);
        }
    }
    return out;
}

std::vector<Vector2> MeshBuilder::ArchOutline(float width, float height, float thickness, int segments) {
    std::vector<Vector2> out;
    float ro = width * 0.5f;
    float ri = std::max(0.01f, ro - thickness);
    float springY = std::max(0.0f, height - ro);  // where the round top begins
    segments = std::max(2, segments);
    // Outer: bottom right, up, over the top to the left, down.
    out.push_back({ro, 0});
    for (int k = 0; k <= segments; ++k) {
        float a = kPi * k / segments;
        out.push_back({std::cos(a) * ro, springY + std::sin(a) * ro});
    }
    out.push_back({-ro, 0});
    // Inner: back along the opening, left to right.
    out.push_back({-ri, 0});
    for (int k = segments; k >= 0; --k) {
        float a = kPi * k / segments;
        out.push_back({std::cos(a) * ri, springY + std::sin(a) * ri});
    }
    out.push_back({ri, 0});
    return CounterClockwise(out);
}

}  // namespace Engine
