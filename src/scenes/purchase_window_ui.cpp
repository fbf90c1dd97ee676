/*
 * Builds the overlay of the cosmetics screen: a shade, the window that asks whether to buy, and
 * the message about equal block colours. BuildPurchaseOverlay creates them on a canvas one sorting
 * step above the menu, and AddWindow makes the window's parts and stores pointers to them in its
 * BuySkinWindow, whose Yes and No the two buttons call. The three start hidden, as do the swatch
 * and the trail ring inside the window. The caller gets the canvas, the window, its component and
 * the message; the shade is reached through the component.
 */
#include "scenes/purchase_window_ui.h"

#include "art/sprite_names.h"
#include "cosmetics/arrow_up.h"
#include "cosmetics/buy_skin_window.h"
#include "cosmetics/same_color_error_window.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr engine::Color kWindowColor{0.98f, 0.98f, 0.99f, 1.0f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kOfferRing{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float kUnderlayOverhang = 80.0f;
constexpr engine::Color kErrorColor{0.85f, 0.12f, 0.15f, 1.0f};
constexpr engine::Color kYesColor{0.30f, 0.72f, 0.45f, 1.0f};
constexpr engine::Color kNoColor{0.86f, 0.36f, 0.34f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kMessageColor{0.15f, 0.15f, 0.18f, 0.95f};
constexpr engine::vec2 kArrowSize{40.0f, 40.0f};
// The frame is 8 larger than the swatch, which leaves a dark border 4 wide on each side.
constexpr engine::vec2 kSwatchFrameSize{60.0f, 60.0f};
constexpr engine::vec2 kSwatchSize{52.0f, 52.0f};
// The outline is a little larger than the coloured arrow inside it.
constexpr engine::vec2 kArrowOutlineSize{48.0f, 48.0f};

// Fills an empty root with one arrow; it is handed to the window as the builder of its arrow
// template, so it must rely on nothing but the root. The black arrow is added first and the white
// one over it: 48 against 40 leaves a rim of 4 on each side.
void BuildArrow(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = kArrowSize;
    const engine::UiPlacement centred = Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, kArrowOutlineSize);
    auto& arrow = root.AddComponent<ArrowUp>();
    arrow.blackArrow = AddImageElement(root, "BlackArrow", centred, sprites::kArrowUp, kBlack)
                           .GetComponent<engine::Image>();
    arrow.whiteArrow =
        AddImageElement(root, "WhiteArrow", Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, kArrowSize),
                        sprites::kArrowUp, kWhite)
            .GetComponent<engine::Image>();
    // Presses pass through the arrow to whatever it is drawn over.
    arrow.blackArrow->raycastTarget = arrow.whiteArrow->raycastTarget = false;
}

// Places a button by its horizontal offset from the middle of the window's bottom edge. At -90 and
// 90, buttons 150 wide span -165 to -15 and 15 to 165, so 30 is left between them and both fit the
// 420 wide window.
engine::GameObject& AddAnswer(engine::GameObject& window, const char* name, float x,
                              const char* text, engine::Color color,
                              std::function<void()> onClick) {
    engine::GameObject& button =
        AddButton(window, name, Anchored({0.5f, 0.0f}, {x, 24.0f}, {150.0f, 64.0f}), sprites::kPill,
                  color, std::move(onClick));
    AddLabel(button, "Label", engine::FillParent(), text, 30.0f, kWhite);
    return button;
}

// A swatch right of the question, in a dark frame that shows a white or a light grey too.
engine::Image& AddOfferedColour(engine::GameObject& window) {
    engine::GameObject& frame =
        AddImageElement(window, "OfferedColour",
                        Anchored({0.5f, 0.5f}, {150.0f, 30.0f}, kSwatchFrameSize), "", kBlack);
    frame.GetComponent<engine::Image>()->raycastTarget = false;
    auto& swatch = *AddImageElement(frame, "Swatch",
                                    Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, kSwatchSize), "", kWhite)
                        .GetComponent<engine::Image>();
    swatch.raycastTarget = false;
    // Hiding the frame hides the swatch in it. The swatch's own object stays active, so showing
    // the colour means activating its parent, the frame, and not just the returned image's object.
    frame.SetActive(false);
    return swatch;
}

// The ring inside which the offered trail plays; the trail panel places it.
engine::GameObject& AddTrailBackdrop(engine::GameObject& window) {
    engine::GameObject& backdrop =
        AddImageElement(window, "TrailBackdrop", {}, sprites::kCircleOutline, kOfferRing);
    backdrop.GetComponent<engine::Image>()->raycastTarget = false;
    backdrop.SetActive(false);
    return backdrop;
}

// Expects a bare window and fills in the fields of its BuySkinWindow. The parts are children of
// the window, except the shade and the canvas, which are passed in and must live as long as it
// does.
BuySkinWindow& AddWindow(engine::GameObject& canvas, engine::GameObject& window,
                         engine::GameObject& underlay) {
    auto& buy = window.AddComponent<BuySkinWindow>();
    buy.label = &AddLabel(window, "Label", Anchored({0.5f, 1.0f}, {0.0f, -20.0f}, {380.0f, 180.0f}),
                          "", 30.0f, kBlack);
    buy.errorColor = kErrorColor;
    // A name and a builder only: no arrow exists until one is made from the template.
    buy.arrowTemplate = {"ArrowUp", BuildArrow};
    buy.canvas = &canvas;
    buy.trailBG = &AddTrailBackdrop(window);
    buy.underlay = &underlay;
    buy.offeredColour = &AddOfferedColour(window);
    // The listeners capture the component, not a local copy, so they stay valid after this
    // function returns. Entries in braces are evaluated in order, so Yes is created before No.
    buy.answers = {&AddAnswer(window, "YesButton", -90.0f, "Yes", kYesColor, [&buy] { buy.Yes(); }),
                   &AddAnswer(window, "NoButton", 90.0f, "No", kNoColor, [&buy] { buy.No(); })};
    return buy;
}

// The line break is part of the text, splitting the sentence into two lines for a panel 420 wide.
engine::GameObject& AddSameColorMessage(engine::GameObject& canvas) {
    engine::GameObject& message = AddImageElement(
        canvas, "SameColorErrorWindow", Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 130.0f}),
        sprites::kPanel, kMessageColor);
    AddLabel(message, "Text", engine::FillParent(),
             "Blocks need a border colour\ndifferent from their main colour", 24.0f, kWhite);
    message.AddComponent<SameColorErrorWindow>();
    message.SetActive(false);
    return message;
}

}  // namespace

PurchaseOverlay BuildPurchaseOverlay(int menuSortingOrder) {
    // One above the menu's order draws the whole overlay over the menu: a menu at 3 gives an
    // overlay at 4.
    engine::GameObject& canvas = engine::CreateCanvas("CosmeticsOverlay", menuSortingOrder + 1);
    // A little larger than the screen, so the panel's rounded corners fall outside it.
    engine::UiPlacement beyondScreen = engine::FillParent();
    beyondScreen.sizeDelta = {kUnderlayOverhang, kUnderlayOverhang};
    // Created before the window and the message, so that it lies behind both and dims only what is
    // under this canvas.
    engine::GameObject& underlay = AddImageElement(canvas, "Underlay", beyondScreen, "", kShade);
    underlay.SetActive(false);
    engine::GameObject& window = AddImageElement(
        canvas, "BuySkinWindow", Anchored({0.5f, 0.5f}, {0.0f, -60.0f}, {420.0f, 300.0f}),
        sprites::kPanel, kWindowColor);
    BuySkinWindow& buy = AddWindow(canvas, window, underlay);
    window.SetActive(false);
    // The message is created here, after the window, and so is drawn over it where they overlap:
    // the window is centred 60 lower but still covers the middle of the screen.
    return {canvas, window, buy, AddSameColorMessage(canvas)};
}

}  // namespace glissade
