#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A recipe that builds an object tree. Copies made by Instantiate are named "<name>(Clone)";
// a scene that places the template by hand keeps the plain name.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace engine
