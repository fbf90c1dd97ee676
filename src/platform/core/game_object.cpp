/*
 * Applies layer, activity and component changes to the object first and tells its world
 * afterwards, so the world finds the new state in place.
 */
#include "platform/core/game_object.h"

#include "platform/core/world.h"

namespace engine {

namespace {

std::uint64_t objectsMade = 0;

}  // namespace

GameObject::GameObject(World& world, std::string name)
    : world_(world), sequence_(objectsMade++), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    // The mask keeps the layer in 0..31: 32 becomes 0 and -1 becomes 31.
    layer_ = layer & 31;
    world_.NotifyObjectsChanged();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.OnActivityChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointer is set before OnAttached runs, and the world is told last, when the
    // component is already in the list.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    c.OnAttached();
    world_.OnComponentAttached(c);
}

void GameObject::OnParentChanged() {
    if (!destroying_) world_.OnActivityChanged(*this);
}

}  // namespace engine
