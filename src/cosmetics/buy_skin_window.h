#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/template.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace glissade {

class TrailPreview;
class TrailShopPreview;

// The window every shop button opens to confirm a purchase of a palette, a colour or a trail.
// An item is owned once its ownership key exists; buying takes the price from the wallet and
// writes the key as 1.
class BuySkinWindow : public engine::Behaviour {
public:
    std::string prefsKey;
    int cost = 0;
    std::string skinName;
    engine::Text* label = nullptr;
    engine::Color errorColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color instantiatedColor{1.0f};
    // Where the offered colour was tapped, in screen pixels; the arrow starts there.
    engine::vec2 arrowSpawn{0.0f};
    bool sendArrow = false;
    bool isTrail = false;
    TrailPreview* trailHolder = nullptr;
    // Builds an object carrying an ArrowUp.
    engine::Template arrowTemplate;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* trailBG = nullptr;
    TrailShopPreview* trailPreview = nullptr;
    engine::GameObject* underlay = nullptr;
    // The Yes and No buttons, out of the way while "Not enough Coins!" answers the press.
    std::vector<engine::GameObject*> answers;
    // The swatch of the colour on offer, shown only for a colour.
    engine::Image* offeredColour = nullptr;
    int trailIndex = 0;
    // Puts on what is offered, once it is bought: set by the offer's button, dropped on close.
    std::function<void()> wearBought;
    // Puts back what was worn before the offer showed itself on the preview board: set by the
    // offer's button, run when the offer closes unbought.
    std::function<void()> putBackWorn;

    void OnEnable() override;
    void OnDisable() override;

    // Palette offer.
    void Instantiate(const std::string& key, int price, const std::string& name);
    // Colour offer; the position is where the colour was tapped, in screen pixels.
    void InstantiateColor(const std::string& key, int price, engine::Color color,
                          engine::vec2 position);
    // Trail offer; the key is "TrailPurchased" followed by the suffix.
    void InstantiateTrail(const std::string& suffix, int price, int index);
    void Yes();
    void No();
    void HideTrailPreview();
    void PutBackWorn();
    // Shows "Not enough Coins!" for a moment, then the question again.
    engine::Task ErrorDisplay();

private:
    void ShowAnswers(bool shown);
    void ShowOfferedColour(bool shown);
    void ShowSwatch(bool shown);
    void SendArrow();
    void WearBoughtTrail();
    void Close();
    void EndErrorDisplay();
    std::string TrailName(int index) const;

    // The question hidden by the not-enough-coins message while it shows.
    std::optional<std::string> hiddenQuestion_;
    // The offer is a colour, whose swatch shows with the question.
    bool colourOffer_ = false;
};

}  // namespace glissade
