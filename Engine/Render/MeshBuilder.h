#pragma once
// Procedural low-poly shapes, centred on the origin unless said otherwise.
// Every shape has outward normals and clockwise front faces; colours start
// white so that a part can be tinted when it is appended to a model.
#include <vector>

#include "Engine/Render/Mesh.h"

namespace Engine {

class MeshBuilder {
public:
    // The faces of a box, by the axis they face; a part set into another or
    // standing on the board leaves out the faces nothing ever sees.
    enum Face : unsigned {
        kNoFaces = 0,
        kLeft = 1,     // -x
        kRight = 2,    // +x
        kBottom = 4,   // -y
        kTop = 8,      // +y
        kBack = 16,    // -z
        kFront = 32,   // +z
        kAllFaces = 63,
    };
    // How a rounded box ends underneath.
    enum class Bottom {
        Rounded,  // rounded like the top
        Flat,     // a shallow fan across the rim of the rounding: closed (the
                  // outline hull stays whole) for about half the triangles
        Open,     // nothing: the part stands on or in something that hides it
    };

    // Flat-shaded box, with only the faces in `faces`.
    static Mesh Box(Vector3 size, unsigned faces = kAllFaces);
    // Box with every edge rounded by `radius` (clamped to half the smallest side).
    // `seamAtX` puts a row of vertices along x = 0, so that cutting the part
    // into its left and right sides there splits no triangle.
    static Mesh RoundedBox(Vector3 size, float radius, int segments = 3, Bottom bottom = Bottom::Rounded,
                           bool seamAtX = false);
    // A block standing on its bottom, which it leaves out: seen from above,
    // a rectangle with its corners rounded by `cornerRadius` in
    // `cornerSegments` steps; its top edge rounded by `edgeRadius` (at most
    // the corner's) in `edgeSegments` steps; the sides straight down. The
    // rounding is shaded smooth, so a few steps read as a curve.
    static Mesh Slab(Vector3 size, float cornerRadius, int cornerSegments, float edgeRadius, int edgeSegments);
    // Along y from -height/2 to +height/2; different radii make a cone frustum.
    // `caps`: kBottom and kTop, the discs at each end.
    static Mesh Cylinder(float radiusBottom, float radiusTop, float height, int segments = 16,
                         unsigned caps = kBottom | kTop);
    // Both caps or none (a plain `true` must not read as a set of faces).
    static Mesh Cylinder(float radiusBottom, float radiusTop, float height, int segments, bool caps) {
        return Cylinder(radiusBottom, radiusTop, height, segments, caps ? unsigned{kBottom | kTop} : unsigned{kNoFaces});
    }
    // Flat polygon in the x-z plane facing +y, the corners on a circle.
    static Mesh Disc(float radius, int segments = 8);
    // `openBottom` leaves out the ring of triangles around the bottom pole,
    // for a ball that sits on something.
    static Mesh Sphere(float radius, int longitude = 16, int latitude = 10, bool openBottom = false);
    // Along y; `height` is the whole length, caps included. `rings` a
    // hemisphere (0: half of `segments`). `flatBottom` ends the lower cap at
    // its lowest ring that is no more than 60 degrees under the middle,
    // closed by a flat polygon: what is cut off faces the ground.
    static Mesh Capsule(float radius, float height, int segments = 12, int rings = 0, bool flatBottom = false);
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
