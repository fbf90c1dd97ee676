#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "cosmetics/buy_skin_window.h"
#include "cosmetics/color_node.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "scenes/cosmetics_preview_scene.h"

namespace glissade::testing {

// The cosmetics screen of the preview scene in a headless host, one frame in.
class CosmeticsSceneTest : public ::testing::Test {
protected:
    CosmeticsSceneTest() {
        host_.scenes().Register(0, "Cosmetics", BuildCosmeticsPreviewScene);
        host_.LoadSceneNow(0);
        driver_.Frame();
    }

    // An object by its path of names from a root object, hidden ones included.
    static engine::GameObject& At(std::string_view path) {
        const std::string whole(path);
        std::size_t slash = path.find('/');
        engine::GameObject* object = RootNamed(path.substr(0, slash));
        while (object && slash != std::string_view::npos) {
            path.remove_prefix(slash + 1);
            slash = path.find('/');
            engine::Transform* child = object->transform().Find(path.substr(0, slash));
            object = child ? &child->gameObject() : nullptr;
        }
        if (!object) throw std::runtime_error("no object at " + whole);
        return *object;
    }

    static void Click(engine::GameObject& object) {
        object.GetComponent<engine::Button>()->Click();
    }
    static void Click(std::string_view path) { Click(At(path)); }
    // A tab of the shop, chosen as the player does before using its buttons.
    void OpenTab(std::string_view name) {
        Click("MenuCanvas/ShopTabs/" + std::string(name) + "Tab");
        driver_.Frame();
    }

    static engine::GameObject& WindowObject() { return At("CosmeticsOverlay/BuySkinWindow"); }
    static BuySkinWindow& Window() { return *WindowObject().GetComponent<BuySkinWindow>(); }
    static engine::GameObject& Picker() {
        return At("MenuCanvas/ColorPalettePanel/ColoursPage/ColorPicker");
    }

    // The picker cell offering the colour of this name.
    static ColorNode& Cell(std::string_view name) {
        for (engine::Transform* child : Picker().transform().children()) {
            auto* node = child->gameObject().GetComponent<ColorNode>();
            if (node && node->customColor.name == name) return *node;
        }
        throw std::runtime_error("no cell " + std::string(name));
    }

    engine::Host host_;
    engine::HeadlessDriver driver_{host_};

private:
    static engine::GameObject* RootNamed(std::string_view name) {
        for (const auto& object : engine::Host::current().objects()) {
            if (!object->destroying() && !object->transform().parent() && object->name() == name)
                return object.get();
        }
        return nullptr;
    }
};

}  // namespace glissade::testing
