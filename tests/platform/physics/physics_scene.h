#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

// Builders for the small scenes of the physics tests.
inline engine::GameObject& MakeBox(std::string name, engine::vec3 position, engine::vec3 size,
                                   bool trigger = false, int layer = 0) {
    auto& box = engine::CreateObject(std::move(name));
    box.transform().setPosition(position);
    box.setLayer(layer);
    box.AddComponent<engine::BoxCollider>(engine::vec3(0.0f), size, trigger);
    return box;
}

// A unit cube with a solid collider, moving at the given velocity.
inline engine::GameObject& MakeBody(std::string name, engine::vec3 position,
                                    engine::vec3 velocity) {
    auto& body = MakeBox(std::move(name), position, engine::vec3(1.0f));
    body.AddComponent<engine::Rigidbody>().setVelocity(velocity);
    return body;
}
