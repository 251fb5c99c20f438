#pragma once
// Procedural low-poly shapes, centred on the origin unless said otherwise.
// Every shape has outward normals and clockwise front faces; colours start
// white so that a part can be tinted when it is appended to a model.
#include <vector>

#include "Engine/Render/Mesh.h"

namespace Engine {

class MeshBuilder {
public:
    // Flat-shaded box.
    static Mesh Box(Vector3 size);
    // Box with every edge rounded by `radius` (clamped to half the smallest side).
    static Mesh RoundedBox(Vector3 size, float radius, int segments = 3);
    // Along y from -height/2 to +height/2; different radii make a cone frustum.
    static Mesh Cylinder(float radiusBottom, float radiusTop, float height, int segments = 16, bool caps = true);
    static Mesh Sphere(float radius, int longitude = 16, int latitude = 10);
    // Along y; `height` is the whole length, caps included.
    static Mesh Capsule(float radius, float height, int segments = 12);
    // Ring around the y axis.
    static Mesh Torus(float majorRadius, float minorRadius, int majorSegments = 24, int minorSegments = 10);
    // A simple polygon (x, y, counter-clockwise seen from -z) extruded along z
    // from -depth/2 to +depth/2; concave outlines are fine, holes are not.
    static Mesh Extrude(const std::vector<Vector2>& outline, float depth);
    // Polygon with its outline swept inward by `bevel` and down, like a
    // cushion: the front face is the outline shrunk by `bevel`.
    static Mesh ExtrudeBeveled(const std::vector<Vector2>& outline, float depth, float bevel, int bevelSegments = 2);
    // Flat square in the x-z plane facing +y.
    static Mesh Plane(Vector2 size);
    // Rounded rectangle outline (x, y), counter-clockwise seen from -z.
    static std::vector<Vector2> RoundedRectOutline(Vector2 size, float radius, int cornerSegments = 4);
    // Outline of an arch: a rectangle with a round top and a round-topped opening.
    static std::vector<Vector2> ArchOutline(float width, float height, float thickness, int segments = 10);

    // The part of `mesh` on the side of the plane that `normal` points to
    // (points p with dot(p, normal) >= offset); triangles that cross the
    // plane are cut along it. Cutting a model at x = 0 gives its two sides.
    static Mesh ClipByPlane(const Mesh& mesh, Vector3 normal, float offset = 0.0f);

    // Triangle indices of a simple polygon (ear clipping), counter-clockwise
    // outline in, clockwise-from-the-front (-z) triangles out.
    static std::vector<uint32_t> Triangulate(const std::vector<Vector2>& polygon);
};

}  // namespace Engine
