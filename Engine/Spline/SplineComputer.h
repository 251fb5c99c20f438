#pragma once
// A spline as a scene object: the road's curve, kept in world space so that
// its points can be laid out and read back without reference to the object's
// own pose. Followers and path meshes point at it and read it each time they
// are set.
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Spline/Spline.h"

namespace Engine {

class SplineComputer : public Component {
public:
    const Spline& spline() const { return spline_; }
    const std::vector<SplinePoint>& GetPoints() const { return spline_.points(); }
    void SetPoints(std::vector<SplinePoint> points) { spline_.SetPoints(std::move(points)); }
    int pointCount() const { return spline_.pointCount(); }
    float GetPointPercent(int index) const { return spline_.PointPercent(index); }
    SplineSample Evaluate(float percent) const { return spline_.Evaluate(percent); }
    Vector3 EvaluatePosition(float percent) const { return spline_.EvaluatePosition(percent); }
    float length() const { return spline_.length(); }

private:
    Spline spline_;
};

}  // namespace Engine
