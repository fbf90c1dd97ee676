/*
 * Keeps an object's local position, rotation and scale and derives its world matrix from them on
 * demand. A setter stores the local value and marks the subtree dirty; the next read of a world
 * value rebuilds the matrix, refreshing dirty parents on the way. The world-space setters convert
 * into the parent's space and then go through the local ones.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {

void Transform::setLocalPosition(vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::setLocalRotation(quat r) {
    localRotation_ = r;
    MarkDirty();
}

void Transform::setLocalScale(vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::setPosition(vec3 p) {
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::setRotation(quat r) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::UpdateWorld() const {
    // Translation times rotation times scale, without multiplying whole matrices.
    glm::mat4 local = glm::mat4_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= localScale_[axis];
    local[3] = vec4(localPosition_, 1.0f);
    // Reading the parent refreshes it first, which keeps the rule MarkDirty relies on: a clean
    // transform never has a dirty parent.
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    dirty_ = false;
    ++version_;
}

vec3 Transform::InverseTransformPoint(vec3 world) const {
    return vec3(glm::inverse(localToWorld()) * vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Read before the link changes; the read also cleans this transform, so that the later
    // MarkDirty is not cut short and reaches the children.
    const vec3 worldPos = position();
    const quat worldRot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    MarkDirty();
    owner_.OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, last);
    // Moving from 1 to 3 in A B C D rotates B C D and gives A C D B; the others keep their order.
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1,
                    siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name() == name) return child;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

void Transform::MarkDirty() {
    // A clean transform has clean parents, so a dirty one has dirty children already.
    if (dirty_) return;
    dirty_ = true;
    // The owner hears of the first change after a read; further changes before the next read are
    // silent.
    owner_.OnTransformChanged();
    for (Transform* child : children_)
        child->MarkDirty();
}

}  // namespace engine
