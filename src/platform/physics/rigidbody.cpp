#include "platform/physics/rigidbody.h"

#include "platform/core/host.h"

namespace engine {

void Rigidbody::OnAttached() {
    gameObject().host().physics().Register(*this);
}

void Rigidbody::OnDetached() {
    gameObject().host().physics().Unregister(*this);
}

}  // namespace engine
