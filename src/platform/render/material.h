#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

// A colour: red, green, blue, alpha in 0..1.
using Color = vec4;

// A shared material: the shader it is drawn with and named colour, vector and float
// properties. Materials are shared through pointers, so a change shows on everything that
// uses the material, in every scene.
class Material {
public:
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    // Changes whenever a property changes; materials with the same stamp have the same
    // properties (one is an unchanged copy of the other), so what was read can be kept, and a
    // property set again to its value leaves the picture as it was.
    std::uint64_t stamp() const { return stamp_; }

    void SetColor(std::string_view name, Color value) { Set(colors_, name, value); }
    // The colour, or opaque white when it was never set.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const { return colors_.contains(std::string(name)); }

    void SetVector(std::string_view name, vec4 value) { Set(vectors_, name, value); }
    vec4 GetVector(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
    float GetFloat(std::string_view name) const;

    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, vec4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    static std::uint64_t NextStamp() {
        static std::atomic<std::uint64_t> next{0};
        return ++next;
    }
    template <class Value>
    void Set(std::map<std::string, Value, std::less<>>& properties, std::string_view name,
             Value value) {
        const auto found = properties.find(name);
        if (found != properties.end() && found->second == value) return;
        properties.insert_or_assign(std::string(name), value);
        stamp_ = NextStamp();
    }

    std::string shader_;
    std::uint64_t stamp_ = NextStamp();
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, vec4, std::less<>> vectors_;
    std::map<std::string, float, std::less<>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
