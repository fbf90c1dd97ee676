#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace engine {

// Draws a named mesh of the game's mesh library with a material. An object's renderers, in
// the order GetComponentsInChildren lists them, are "its renderers" (self first, depth first).
class MeshRenderer : public Component {
public:
    MeshRenderer(std::string mesh, MaterialPtr material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const std::string& mesh() const { return mesh_; }
    void setMesh(std::string mesh) { mesh_ = std::move(mesh); }
    Material& material() const { return *material_; }
    const MaterialPtr& sharedMaterial() const { return material_; }
    void setMaterial(MaterialPtr material) { material_ = std::move(material); }

    // Every renderer that exists, in any world, in the order a scan of the objects meets them.
    static const std::vector<MeshRenderer*>& existing();
    // isActiveAndEnabled() as of the last switch of the renderer, its object or a parent, read
    // without walking up the parents (the object's being destroyed is not part of it).
    bool switchedOn() const { return switchedOn_; }

protected:
    void OnAttached() override;
    void OnDetached() override;
    void OnActivityChanged() override;

private:
    std::string mesh_;
    MaterialPtr material_;
    bool switchedOn_ = false;
};

}  // namespace engine
