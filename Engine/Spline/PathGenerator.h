#pragma once
// A flat ribbon along a spline, `width` wide and lifted by `offset`, drawn by
// the MeshRenderer of the same object. The ribbon can be clipped to the part
// between `clipFrom` and `clipTo` (percents): a growing road is a ribbon whose
// end moves. The cross sections are made once per change of the spline;
// moving the clip only copies the rows inside it and adds the two cut rows,
// so a clip tween costs a few hundred vertices a frame.
//
// The mesh lies in world space (the object should sit at the origin without
// rotation or scale). Its u coordinate runs across (0 left, 1 right), v along
// the road in world units, and the vertex colour fades to `edgeColor` at the
// two borders when `edgeRows` adds a soft kerb.
#include <memory>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {

class SplineComputer;

class PathGenerator : public Component {
public:
    Ref<SplineComputer> spline;
    float width = 1.0f;
    float offset = 0.0f;
    // Cross sections per world unit of curve (at least one per segment end).
    float sampleDensity = 2.0f;
    Color color = Color::white();
    // A second, lower band on each side, `edgeWidth` wide, in `edgeColor`.
    float edgeWidth = 0.0f;
    float edgeDrop = 0.0f;
    Color edgeColor = Color::white();

    float clipFrom() const { return clipFrom_; }
    float clipTo() const { return clipTo_; }
    void SetClipRange(float from, float to);
    void SetClipTo(float to) { SetClipRange(clipFrom_, to); }

    // The mesh as clipped now (built on first use and after any change).
    const MeshPtr& mesh();
    // Builds the cross sections again from the spline and the settings.
    void RebuildImmediate();

protected:
    void Awake() override;

private:
    struct Row {
        float percent;
        Vector3 center;
        Vector3 right;
        float along;
    };
    // The spline's points moved since the cross sections were made.
    bool SplineChanged() const;
    Row RowAt(float percent) const;
    void AppendRow(const Row& r);
    void Fill();
    int Columns() const { return edgeWidth > 0 ? 4 : 2; }

    std::vector<Row> rows_;
    unsigned builtVersion_ = ~0u;
    float clipFrom_ = 0.0f, clipTo_ = 1.0f;
    MeshPtr mesh_;
};

}  // namespace Engine
