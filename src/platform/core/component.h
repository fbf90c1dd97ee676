#pragma once

#include "platform/core/lifetime.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to an object: a behaviour, a collider, a body, a renderer, a UI element.
class Component : public LifetimeOwner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active with all its parents, and not being destroyed.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

protected:
    // Called once the component sits on its object, before any other callback.
    virtual void OnAttached() {}
    // Called when the component is destroyed with its object.
    virtual void OnDetached() {}
    // Called whenever isActiveAndEnabled may have changed.
    virtual void OnActivityChanged() {}
    // Called when the object's world position, rotation or scale has changed since it was
    // last read.
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class World;
    // Ends the component with its object: its own clean-up, then its lifetime.
    void Detach() {
        OnDetached();
        EndLifetime();
    }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
