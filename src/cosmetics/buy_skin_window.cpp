#include "cosmetics/buy_skin_window.h"

#include <utility>

#include "common/pref_keys.h"
#include "cosmetics/arrow_up.h"
#include "cosmetics/coin_wallet.h"
#include "cosmetics/trail_shop_preview.h"
#include "platform/host/host.h"
#include "platform/ui/ui_layout.h"
#include "play/trail_preview.h"

namespace glissade {

namespace {

constexpr engine::Color kQuestionColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kErrorShownFor = 1.5f;

}  // namespace

void BuySkinWindow::OnEnable() {
    if (underlay) underlay->SetActive(true);
}

// A message still showing ends with the window, so the next offer opens on its own question.
// An offer closed unbought takes its preview with it; a scene going away needs no putting back.
void BuySkinWindow::OnDisable() {
    EndErrorDisplay();
    if (gameObject().destroying()) {
        putBackWorn = nullptr;
    } else {
        PutBackWorn();
    }
    if (trailPreview) trailPreview->StopAll();
    if (underlay) underlay->SetActive(false);
}

void BuySkinWindow::Instantiate(const std::string& key, int price, const std::string& name) {
    PutBackWorn();
    HideTrailPreview();
    prefsKey = key;
    cost = price;
    skinName = name;
    ShowOfferedColour(false);
    label->color = kQuestionColor;
    label->text = "Buy\n" + name + "\n for " + std::to_string(price) + " coins?";
}

void BuySkinWindow::InstantiateColor(const std::string& key, int price, engine::Color color,
                                     engine::vec2 position) {
    PutBackWorn();
    HideTrailPreview();
    prefsKey = key;
    cost = price;
    instantiatedColor = color;
    arrowSpawn = position;
    sendArrow = true;
    // The colour itself is shown in its swatch: written in it, a light grey on the white
    // window could not be read.
    ShowOfferedColour(true);
    if (offeredColour) offeredColour->color = color;
    label->color = kQuestionColor;
    label->text = "Buy\nthis colour\nfor " + std::to_string(price) + " coins?";
}

// The trail's name as its button shows it: the name of its effect in the menu's holder.
std::string BuySkinWindow::TrailName(int index) const {
    if (!trailHolder || index < 0 || index >= static_cast<int>(trailHolder->trailList.size())) {
        return "this trail";
    }
    return trailHolder->trailList[index]->gameObject().name();
}

void BuySkinWindow::InstantiateTrail(const std::string& suffix, int price, int index) {
    PutBackWorn();
    prefsKey = "TrailPurchased" + suffix;
    cost = price;
    ShowOfferedColour(false);
    if (trailBG) trailBG->SetActive(true);
    if (trailPreview) trailPreview->Activate(index);
    label->text = "Buy " + TrailName(index) + "\nfor " + std::to_string(price) + " coins?";
    trailIndex = index;
    isTrail = true;
}

void BuySkinWindow::Yes() {
    const int wallet = CoinsInWallet();
    if (wallet < cost) {
        // A second refusal while the message shows starts its time again.
        StopAllTasks();
        StartTask(ErrorDisplay());
        return;
    }
    {
        // The coins, the item and the worn trail are one commit: a crash keeps all or none.
        const engine::PreferenceBatch purchase(engine::Prefs());
        SetCoinsInWallet(wallet - cost);
        engine::Prefs().SetInt(prefsKey, 1);
        if (isTrail) WearBoughtTrail();
        if (wearBought) wearBought();
        putBackWorn = nullptr;
    }
    if (sendArrow) SendArrow();
    Close();
}

void BuySkinWindow::No() {
    Close();
}

void BuySkinWindow::HideTrailPreview() {
    if (trailBG) trailBG->SetActive(false);
}

void BuySkinWindow::PutBackWorn() {
    if (!putBackWorn) return;
    // Cleared first: putting back must not run twice.
    const std::function<void()> putBack = std::exchange(putBackWorn, nullptr);
    putBack();
}

engine::Task BuySkinWindow::ErrorDisplay() {
    if (!hiddenQuestion_) hiddenQuestion_ = label->text;
    ShowAnswers(false);
    label->color = errorColor;
    label->text = "Not enough Coins!";
    co_await engine::WaitForSeconds{kErrorShownFor};
    EndErrorDisplay();
}

void BuySkinWindow::EndErrorDisplay() {
    if (!hiddenQuestion_) return;
    ShowAnswers(true);
    label->color = kQuestionColor;
    label->text = *hiddenQuestion_;
    hiddenQuestion_.reset();
}

void BuySkinWindow::ShowOfferedColour(bool shown) {
    colourOffer_ = shown;
    ShowSwatch(shown);
}

// The swatch sits in its frame: the two come and go together.
void BuySkinWindow::ShowSwatch(bool shown) {
    if (engine::Transform* frame = offeredColour ? offeredColour->transform().parent() : nullptr)
        frame->gameObject().SetActive(shown);
}

// The answers and the swatch step aside while the refusal takes their place.
void BuySkinWindow::ShowAnswers(bool shown) {
    for (engine::GameObject* answer : answers)
        answer->SetActive(shown);
    ShowSwatch(shown && colourOffer_);
}

// The arrow rises from the tapped colour; UI positions are canvas units from the bottom-left.
void BuySkinWindow::SendArrow() {
    if (!canvas || !arrowTemplate.build) return;
    engine::GameObject& arrow =
        engine::Instantiate(arrowTemplate, {}, engine::kIdentity, &canvas->transform());
    if (auto* up = arrow.GetComponent<ArrowUp>()) up->SetColor(instantiatedColor);
    auto* rect = arrow.GetComponent<engine::RectTransform>();
    const auto* canvasComponent = canvas->GetComponent<engine::Canvas>();
    if (!rect || !canvasComponent) return;
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = arrowSpawn / engine::CanvasScale(*canvasComponent);
}

void BuySkinWindow::WearBoughtTrail() {
    if (trailHolder) {
        trailHolder->StopAll();
        trailHolder->Activate(trailIndex);
    }
    engine::Prefs().SetInt(prefkeys::kTrail, trailIndex);
}

void BuySkinWindow::Close() {
    sendArrow = false;
    isTrail = false;
    wearBought = nullptr;
    HideTrailPreview();
    gameObject().SetActive(false);
}

}  // namespace glissade
