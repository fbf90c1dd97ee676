/*
 * Builds the trail page of the shop: a preview ring on top and a two-column grid of trail buttons
 * below it. The previews are 3D objects outside the canvas, kept behind the ring by FollowPanel,
 * one for the menu and one for an offer in the purchase window. The purchase window's trail
 * backdrop decides between them, as one preview is hidden with it and the other shown with it.
 * Buttons, previews and purchase window are tied together here, so the overlay must already exist.
 */
#include "scenes/trail_panel_ui.h"

#include <string>

#include "art/mesh_names.h"
#include "art/sprite_names.h"
#include "cosmetics/buy_skin_window.h"
#include "cosmetics/select_trail.h"
#include "cosmetics/shared_materials.h"
#include "cosmetics/trail_shop_preview.h"
#include "cosmetics/trails.h"
#include "menus/follow_panel.h"
#include "menus/menu_rotate.h"
#include "menus/track_element.h"
#include "platform/host/host.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "play/trail_preview.h"
#include "scenes/purchase_window_ui.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

using engine::vec2;

constexpr vec2 kPanelSize{510.0f, 560.0f};
// Far to the right of the canvas's top middle, where the panel waits out of the way until it is
// moved in.
constexpr vec2 kParkedPosition{1600.0f, -200.0f};
constexpr int kColumns = 2;
constexpr vec2 kButtonSize{236.0f, 64.0f};
constexpr vec2 kButtonStep{248.0f, 72.0f};
constexpr float kBackgroundTop = -166.0f;
constexpr float kButtonsMargin = 12.0f;
// -166 - 12 = -178, measured from the panel's top edge.
constexpr float kFirstButtonTop = kBackgroundTop - kButtonsMargin;
constexpr engine::Color kPanelColor{0.98f, 0.98f, 0.99f, 0.96f};
constexpr engine::Color kButtonColor{0.9f, 0.91f, 0.93f, 1.0f};
constexpr engine::Color kTextColor{0.15f, 0.16f, 0.2f, 1.0f};
constexpr engine::Color kLockColor{0.1f, 0.1f, 0.12f, 0.8f};
constexpr engine::Color kWornColor{0.2f, 0.62f, 0.35f, 1.0f};
constexpr engine::Color kRingColor{1.0f, 1.0f, 1.0f, 0.9f};
// Far enough from the camera that the circling cube fits inside its ring.
constexpr float kPreviewDistance = 14.0f;
constexpr float kOrbitRadius = 0.75f;
constexpr float kCubeScale = 0.6f;
// Near the cube's own sliding speed, so the trail looks as it does in a level.
constexpr float kTurnSpeed = 240.0f;

// A rig under the parent turning a cube about the parent's centre; the cube wears the trails
// of the holder made on it.
template <class Holder>
Holder& AddCirclingCube(engine::GameObject& parent) {
    // The rig itself stays at the parent's centre and only turns; the cube is set off from it by
    // kOrbitRadius, and that offset turns the rotation into a circle.
    engine::GameObject& rig = engine::CreateObject("Rig", &parent.transform());
    rig.AddComponent<MenuRotate>().speed = kTurnSpeed;
    engine::GameObject& cube = engine::CreateObject("Cube", &rig.transform());
    cube.transform().setLocalPosition({kOrbitRadius, 0.0f, 0.0f});
    cube.transform().setLocalScale(engine::vec3(kCubeScale));
    // The shared material, so a new palette shows on the preview at once.
    cube.AddComponent<engine::MeshRenderer>(meshes::kCube, SharedMaterials::Player());
    // Under the cube, so the trails travel with it; they also inherit its scale of 0.6.
    engine::GameObject& holder = engine::CreateObject("Trails", &cube.transform());
    auto& trails = holder.AddComponent<Holder>();
    // The list is filled in the order of kTrails, the same order that gives the buttons their
    // index, so position and index name the same trail. Any Holder used with this template needs a
    // trailList that accepts particle effects.
    for (const TrailLook& look : kTrails) {
        engine::GameObject& trail = engine::CreateObject(look.name, &holder.transform());
        trails.trailList.push_back(&trail.AddComponent<engine::ParticleEffect>(look.style));
    }
    return trails;
}

// Makes an object outside the canvas and leaves content and the hiding or showing condition to the
// caller, because the two previews differ in just those.
FollowPanel& AddPreviewBehind(engine::RectTransform& ring, const char* name) {
    engine::GameObject& preview = engine::CreateObject(name);
    auto& follow = preview.AddComponent<FollowPanel>();
    follow.panel = &ring;
    follow.distance = kPreviewDistance;
    return follow;
}

engine::RectTransform& AddPreviewRing(engine::GameObject& panel) {
    engine::GameObject& ring = AddImageElement(
        panel, "TrailPreviewRing", Anchored({0.5f, 1.0f}, {0.0f, -6.0f}, {146.0f, 146.0f}),
        sprites::kCircleOutline, kRingColor);
    // The ring is a frame only and must not catch touches.
    ring.GetComponent<engine::Image>()->raycastTarget = false;
    return *ring.GetComponent<engine::RectTransform>();
}

// The menu's cube gives way to the window's while a trail is offered.
TrailPreview& AddMenuPreview(engine::RectTransform& ring, engine::GameObject& offerBackdrop) {
    FollowPanel& follow = AddPreviewBehind(ring, "MenuTrailPreview");
    TrailPreview& holder = AddCirclingCube<TrailPreview>(follow.gameObject());
    // Child 0 is the rig, so this has to follow AddCirclingCube. The rig is the content and not
    // the followed object itself, so FollowPanel stays on an active object while the cube is
    // hidden.
    follow.content = &follow.transform().GetChild(0).gameObject();
    follow.hiddenWith = &offerBackdrop;
    return holder;
}

// Everything 3D lies below the UI, and the window covers the middle of the screen, so the
// offered trail plays in the menu's ring, framed by the window's backdrop drawn over it.
TrailShopPreview& AddShopPreview(engine::RectTransform& ring, engine::GameObject& offerBackdrop) {
    // The backdrop was created without a placement; the ring is given to it as the target to
    // track.
    offerBackdrop.AddComponent<TrackElement>().target = &ring;
    FollowPanel& follow = AddPreviewBehind(ring, "ShopTrailPreview");
    // An extra object between follower and rig, so the content can be named before the rig exists.
    engine::GameObject& content = engine::CreateObject("Content", &follow.transform());
    follow.content = &content;
    follow.shownWith = &offerBackdrop;
    return AddCirclingCube<TrailShopPreview>(content);
}

// Columns are centred on the panel: index 0 gives -0.5 and x = -124, index 1 gives 0.5 and x =
// 124. Index 3 is in column 1 of row 1, so it lands at x = 124 and y = -178 - 72 = -250. The steps
// exceed the button size by 12 across and 8 down, which are the gaps. The index must be valid for
// kTrails, as the price is read from there.
void AddTrailButton(engine::GameObject& panel, int index, TrailPreview& holder,
                    const PurchaseOverlay& overlay, PlayerMovement* menuCube) {
    const float column = static_cast<float>(index % kColumns) - 0.5f * (kColumns - 1);
    const vec2 at{column * kButtonStep.x,
                  kFirstButtonTop - static_cast<float>(index / kColumns) * kButtonStep.y};
    engine::GameObject& button =
        AddImageElement(panel, "TrailButton " + std::to_string(index),
                        Anchored({0.5f, 1.0f}, at, kButtonSize), sprites::kPanel, kButtonColor);
    auto& select = button.AddComponent<SelectTrail>();
    button.AddComponent<engine::Button>().AddListener([&select] { select.Preview(); });
    select.buttonLabel =
        &AddLabel(button, "Label", Anchored({0.0f, 0.5f}, {14.0f, 0.0f}, {150.0f, 40.0f}), "",
                  22.0f, kTextColor);
    select.buttonLabel->alignment = engine::TextAlignment::left;
    // Groups the icon and the price under one object, so that both can be switched together as the
    // lock.
    engine::GameObject& lock = engine::CreateUiElement(
        "Lock", button, Anchored({1.0f, 0.5f}, {-10.0f, 0.0f}, {48.0f, 52.0f}));
    AddImageElement(lock, "Icon", Anchored({0.5f, 1.0f}, {0.0f, -2.0f}, {22.0f, 22.0f}),
                    sprites::kLock, kLockColor);
    AddLabel(lock, "Price", Anchored({0.5f, 0.0f}, {0.0f, 2.0f}, {48.0f, 20.0f}),
             std::to_string(kTrails[index].price), 14.0f, kTextColor);
    select.lockIcon = &lock;
    engine::GameObject& worn =
        AddImageElement(button, "InUse", Anchored({1.0f, 0.5f}, {-14.0f, 0.0f}, {30.0f, 30.0f}),
                        sprites::kCheck, kWornColor);
    // The mark lies on the button, so without this a press on it could miss the button.
    worn.GetComponent<engine::Image>()->raycastTarget = false;
    select.inUseMark = &worn;
    select.trailHolder = &holder;
    select.player = menuCube;
    select.buyWindow = &overlay.window;
    // The same table entry as the printed price, so the amount shown and the amount asked agree.
    select.cost = kTrails[index].price;
    select.index = index;
}

}  // namespace

// Reads trailBG from the purchase window, so that must be set before the call. At the end it fills
// in the window's two trail fields, which completes the wiring between shop and window.
TrailPanel BuildTrailPanel(engine::GameObject& canvas, const PurchaseOverlay& overlay,
                           PlayerMovement* menuCube) {
    // Two nested objects: the outer one carries the parked position and is returned as the panel
    // to move, the inner one holds the content and is returned as the page. The page can thus be
    // switched without touching the position.
    engine::GameObject& slider = engine::CreateUiElement(
        "TrailPanel", canvas, Anchored({0.5f, 1.0f}, kParkedPosition, kPanelSize));
    engine::GameObject& panel = engine::CreateUiElement("TrailsPage", slider, engine::FillParent());
    engine::RectTransform& ring = AddPreviewRing(panel);
    engine::GameObject& offerBackdrop = *overlay.buySkinWindow.trailBG;
    TrailPreview& holder = AddMenuPreview(ring, offerBackdrop);
    // Only below the ring, which must leave the preview behind it in sight.
    const int rows = (static_cast<int>(kTrails.size()) + kColumns - 1) / kColumns;
    // The rows are rounded up, so 7 trails take (7 + 1) / 2 = 4 of them. The last row needs no gap
    // after it, hence 72 * 4 - 72 + 64 = 280, and 304 with both margins. Starting 166 below the
    // top of a panel 560 high, five rows still fit (166 + 376 = 542), while a sixth would run past
    // the lower edge.
    const float buttonsHeight =
        kButtonStep.y * static_cast<float>(rows) - kButtonStep.y + kButtonSize.y;
    AddImageElement(panel, "ButtonsBackground",
                    Anchored({0.5f, 1.0f}, {0.0f, kBackgroundTop},
                             {kPanelSize.x, buttonsHeight + 2.0f * kButtonsMargin}),
                    sprites::kPanel, kPanelColor);
    for (int index = 0; index < static_cast<int>(kTrails.size()); ++index)
        AddTrailButton(panel, index, holder, overlay, menuCube);
    // The window gets the very holder the buttons use, so both work on the same set of trails.
    overlay.buySkinWindow.trailHolder = &holder;
    overlay.buySkinWindow.trailPreview = &AddShopPreview(ring, offerBackdrop);
    return {.panel = slider.GetComponent<engine::RectTransform>(), .page = &panel};
}

}  // namespace glissade
