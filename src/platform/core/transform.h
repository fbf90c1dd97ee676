#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    vec3 localPosition() const { return localPosition_; }
    quat localRotation() const { return localRotation_; }
    vec3 localScale() const { return localScale_; }
    void setLocalPosition(vec3 p);
    void setLocalRotation(quat r);
    void setLocalScale(vec3 s);

    vec3 position() const { return vec3(localToWorld()[3]); }
    quat rotation() const {
        localToWorld();
        return worldRotation_;
    }
    void setPosition(vec3 p);
    void setRotation(quat r);

    // The object's own axes in world space.
    vec3 right() const { return rotation() * vec3(1, 0, 0); }
    vec3 up() const { return rotation() * vec3(0, 1, 0); }
    vec3 forward() const { return rotation() * vec3(0, 0, 1); }

    const glm::mat4& localToWorld() const {
        if (dirty_) UpdateWorld();
        return world_;
    }
    vec3 TransformPoint(vec3 local) const { return vec3(localToWorld() * vec4(local, 1.0f)); }
    vec3 InverseTransformPoint(vec3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position and rotation when worldPositionStays is true.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(index); }
    // The position among the parent's children, which sets their order (0 without a parent).
    int GetSiblingIndex() const;
    // Moves this object to that position among its siblings; clamped to the list.
    void SetSiblingIndex(int index);
    // The first direct child with this name, or null.
    Transform* Find(std::string_view name) const;
    Transform& root();

    // Counts the changes of the world matrix; caches compare it.
    unsigned long long worldVersion() const {
        localToWorld();
        return version_;
    }

private:
    void MarkDirty();
    void UpdateWorld() const;

    GameObject& owner_;
    vec3 localPosition_{0.0f};
    quat localRotation_{kIdentity};
    vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable glm::mat4 world_{1.0f};
    mutable quat worldRotation_{kIdentity};
    mutable bool dirty_ = true;
    mutable unsigned long long version_ = 0;
};

}  // namespace engine
