#pragma once
// Placement of a GameObject: local position, rotation and scale relative to
// its parent, and the world placement derived from them. The hierarchy itself
// (who owns whom) lives in GameObject; Transform is its geometric view.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        Touch();
    }

    // Watching: something below this transform (or on it) keeps a world
    // placement it worked out, such as a collider's box. A watched
    // transform whose local values or parent are set goes on a list of
    // moved transforms until the watcher takes the list, so the watcher
    // need not check every placement it keeps. Every setter of a local
    // value or of the parent calls Touch.
    ~Transform();
    uint32_t watchers() const { return watchers_; }
    // `delta` more (or fewer) watchers on this transform and every one above it.
    void AddWatchers(int delta);
    // Hands the moved watched transforms to `take`, once each, and empties the list.
    template <class Take>
    static void TakeMoved(Take&& take) {
        while (!moved_.empty()) {
            Transform* t = moved_.back();
            moved_.pop_back();
            if (!t) continue;  // destroyed while listed
            t->listed_ = false;
            take(*t);
        }
    }
    void Touch() {
        if (watchers_ == 0 || listed_) return;
        listed_ = true;
        listedAt_ = moved_.size();
        moved_.push_back(this);
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring any skew from rotated non-uniform parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    // Turns the forward axis toward a world point.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

    // Hierarchy, forwarded to the owning GameObject.
    Transform* parent() const;
    // worldPositionStays: keep the world placement (true) or the local values (false).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    static inline std::vector<Transform*> moved_;
    GameObject* owner_;
    uint32_t watchers_ = 0;
    bool listed_ = false;
    size_t listedAt_ = 0;  // where in moved_, while listed
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace Engine
