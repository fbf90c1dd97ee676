#include "platform/ui/ui_draw_list.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_sprites.h"

namespace engine {

namespace {

constexpr float kPressedShade = 0.82f;
constexpr float kPressedShrink = 0.05f;

Color ButtonLook(const GameObject& object, Color color, bool pressed) {
    const auto* button = object.GetComponent<Button>();
    if (!button) return color;
    if (!button->interactable || !button->enabled()) {
        const float grey = (color.r + color.g + color.b) / 3.0f;
        return {vec3(glm::mix(grey, 0.75f, 0.4f)), color.a * 0.6f};
    }
    return pressed ? Color(vec3(color) * kPressedShade, color.a) : color;
}

ScreenRect Shrunk(ScreenRect rect, float amount) {
    const vec2 inset = rect.size() * amount * 0.5f;
    return {rect.min + inset, rect.max - inset};
}

void AddSlider(const Slider& slider, ScreenRect rect, std::vector<UiDrawItem>& items) {
    GameObject& object = slider.gameObject();
    const float range = slider.maxValue - slider.minValue;
    const float fraction = range > 0.0f ? (slider.value() - slider.minValue) / range : 0.0f;
    const float trackHeight = rect.size().y * 0.3f;
    const float middle = rect.centre().y;
    const ScreenRect track{{rect.min.x, middle - trackHeight * 0.5f},
                           {rect.max.x, middle + trackHeight * 0.5f}};
    const float knobX = glm::mix(rect.min.x, rect.max.x, fraction);
    const float knob = rect.size().y * 0.5f;
    // The whole slider takes the pointer, whichever of its parts is under it.
    auto part = [&](ScreenRect partRect, Color color, const char* sprite) {
        items.push_back({.rect = partRect,
                         .color = color,
                         .sprite = sprite,
                         .object = &object,
                         .catchesPointer = true});
    };
    part(track, {0.0f, 0.0f, 0.0f, 0.25f}, sprites::kPill);
    part({track.min, {knobX, track.max.y}}, {0.35f, 0.75f, 1.0f, 1.0f}, sprites::kPill);
    part({{knobX - knob, middle - knob}, {knobX + knob, middle + knob}}, {1.0f, 1.0f, 1.0f, 1.0f},
         sprites::kRoundButton);
}

// What a walk down one canvas's tree carries from parent to child.
struct TreeWalk {
    const GameObject* pressed;
    float scale;  // the canvas's own scale, for every element below it
    std::vector<UiDrawItem>& items;
};

// Where an element's children are placed: within its rectangle, or the whole screen when it
// has no rect transform.
struct Within {
    ScreenRect outer;
    float scale;   // of the nearest canvas at or above the element
    bool pressed;  // the pressed object is the element or one of its parents
};

void AddElement(GameObject& object, ScreenRect rect, bool isPressed, const TreeWalk& walk) {
    if (isPressed) rect = Shrunk(rect, kPressedShrink);
    if (const auto* image = object.GetComponent<Image>(); image && image->enabled()) {
        walk.items.push_back({UiDrawItem::Kind::image, rect,
                              ButtonLook(object, image->color, isPressed), image->sprite, nullptr,
                              0.0f, &object, image->raycastTarget});
    }
    if (const auto* slider = object.GetComponent<Slider>(); slider && slider->enabled()) {
        AddSlider(*slider, rect, walk.items);
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->enabled()) {
        walk.items.push_back({UiDrawItem::Kind::text, rect, text->color, "", text,
                              text->fontSize * walk.scale * object.transform().localScale().y,
                              &object, false});
    }
}

// Each element is placed within its parent's rectangle as the walk comes down, so no element
// looks up its parents again.
void AddTree(GameObject& object, Within parent, const TreeWalk& walk) {
    if (!object.activeSelf() || object.destroying()) return;
    const Canvas* canvas = object.GetComponent<Canvas>();
    Within here{CanvasRect(), canvas ? CanvasScale(*canvas) : parent.scale,
                parent.pressed || &object == walk.pressed};
    if (const auto* rectTransform = object.GetComponent<RectTransform>()) {
        if (!canvas) here.outer = ScreenRectWithin(*rectTransform, parent.outer, here.scale);
        AddElement(object, here.outer, here.pressed, walk);
    }
    for (Transform* child : object.transform().children())
        AddTree(child->gameObject(), here, walk);
}

}  // namespace

std::vector<UiDrawItem> BuildUiDrawList(const GameObject* pressed) {
    const World& world = World::current();
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::existing()) {
        const GameObject& object = canvas->gameObject();
        if (&object.world() != &world || object.destroying() || !canvas->enabled() ||
            object.GetComponent<Canvas>() != canvas || !object.activeInHierarchy()) {
            continue;
        }
        // A canvas inside another canvas is drawn as part of that one.
        const Transform* parent = object.transform().parent();
        if (!(parent && CanvasOf(parent->gameObject()))) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : canvases) {
        const float scale = CanvasScale(*canvas);
        AddTree(canvas->gameObject(), {CanvasRect(), scale, false}, {pressed, scale, items});
    }
    return items;
}

GameObject* ElementAt(const std::vector<UiDrawItem>& items, vec2 position) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->catchesPointer && it->rect.Contains(position)) return it->object;
    }
    return nullptr;
}

}  // namespace engine
