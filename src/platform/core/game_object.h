/*
 * Holds a scene object's state and owns its components, and answers typed queries by trying a
 * dynamic_cast on the components in the order they were attached. Searches below the object follow
 * the transform's children, depth first. Pointers and references handed out are borrowed: they
 * last only as long as the component they refer to.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/lifetime.h"
#include "platform/core/transform.h"

namespace engine {

class World;

// A node of the scene tree: a name, a tag, a layer, an active flag, a transform and components.
class GameObject : public LifetimeOwner {
public:
    GameObject(World& world, std::string name);
    // Not copyable: the transform and the components refer back to this object's address.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Destroy was called; the object gets no further callbacks and is freed at the frame's end.
    bool destroying() const { return destroying_; }
    // Grows with each object made: orders objects by when they were made, whatever world.
    std::uint64_t sequence() const { return sequence_; }

    // The component is constructed before it is attached, so its constructor runs before
    // gameObject_ is set. The returned reference stays valid when the list grows, since the list
    // holds pointers.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // Returns the first attached component that is a T or derives from it, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }

    // This object's and its descendants' components, depth first, self first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Stops at the first match, searching one child's whole subtree before the next child. An
    // object that is inactive, itself or through an ancestor, gives null at once unless
    // includeInactive is set.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const Transform* child : transform_.children()) {
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void OnTransformChanged() {
        for (const auto& c : components_)
            c->OnTransformChanged();
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        // Tested again at each level, so an inactive child cuts off its own subtree while its
        // siblings are still searched.
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        for (const Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    World& world_;
    std::uint64_t sequence_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own switch; an inactive ancestor can still keep it off.
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool freed_ = false;  // destroyed, its memory not yet released
    // Read on root objects when a scene loads: a marked root stays, and its subtree with it.
    bool surviving_ = false;
    // Set while the object waits in the wake queue, so that it is queued only once.
    bool pendingAwake_ = false;
    // Declared before components_, so it is destroyed after them and still exists while their
    // destructors run.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined down here because the body needs the complete GameObject class.
template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

}  // namespace engine
