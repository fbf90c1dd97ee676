#include "platform/core/game_object.h"

#include "platform/core/host.h"

namespace engine {

GameObject::GameObject(Host& host, std::string name)
    : host_(host), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    layer_ = layer & 31;
    host_.physics().ForgetQueries();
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
    host_.OnActivityChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    c.OnAttached();
    host_.OnComponentAttached(c);
}

void GameObject::OnParentChanged() {
    if (!destroying_) host_.OnActivityChanged(*this);
}

}  // namespace engine
