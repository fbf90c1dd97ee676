/*
 * Keeps the goal locked or open according to the coins collected, and paints the scene's shared
 * materials. Awake paints and starts a delayed task that finds the goal and turns it red; from
 * then on Update passes the count to the coin row and opens the goal once the count reaches
 * goalUnlock. LockGoal is the way back, called from outside.
 */
#include "play/game_manager.h"

#include "art/palette_materials.h"
#include "common/scene_ids.h"
#include "platform/host/host.h"
#include "platform/render/mesh_renderer.h"
#include "play/coin_display.h"
#include "play/goal.h"

namespace glissade {

namespace {

// Slots place their blocks when the scene starts; the goal is looked for after that.
constexpr float kGoalCachingDelay = 0.1f;

engine::GameObject* FindGoalObject() {
    Goal* placed = engine::FindObjectOfType<Goal>();
    return placed ? &placed->gameObject() : nullptr;
}

// Only the first renderer found on the goal or its children is coloured.
engine::Material* GoalMaterial(const engine::GameObject& goal) {
    auto* renderer = goal.GetComponentInChildren<engine::MeshRenderer>();
    return renderer ? &renderer->material() : nullptr;
}

}  // namespace

void GameManager::Awake() {
    SetColorPalette();
    StartTask(CacheGoal());
    generatedLevel = isGeneratedLevel;
}

void GameManager::SetColorPalette() {
    // Does nothing until the palette and both materials are set.
    if (palette && blocks && player) PaintMaterials(*palette, *blocks, *player);
}

engine::Task GameManager::CacheGoal() {
    co_await engine::WaitForSeconds{kGoalCachingDelay};
    // A goal set with the scene is kept; the search is only for boards whose goal is placed at
    // start.
    if (!goal) goal = FindGoalObject();
    if (!goal) co_return;
    if (engine::Material* material = GoalMaterial(*goal)) {
        // The goal's own colour has to be read before red overwrites it.
        colorCache = material->GetColor("_Color1");
        material->SetColor("_Color1", kLockedGoalColor);
    }
}

// Leaves colorCache alone, since the material may be showing the open colour by now. The caller
// also has to bring coinsCollected below goalUnlock, or the next Update opens the goal again.
void GameManager::LockGoal() {
    if (!goal) return;
    if (engine::Material* material = GoalMaterial(*goal)) {
        material->SetColor("_Color1", kLockedGoalColor);
    }
    if (auto* locked = goal->GetComponent<Goal>()) {
        locked->active = false;
        if (locked->beam) locked->beam->SetActive(false);
    }
}

void GameManager::Update() {
    FindCoinDisplay();
    if (coinDisplay) coinDisplay->collected = coinsCollected;
    if (coinsCollected >= goalUnlock && goal) OpenGoal();
}

void GameManager::FindCoinDisplay() {
    // Called every frame, so the search repeats until a coin row exists; the main menu is left out
    // of it.
    if (coinDisplay || engine::Scenes().activeIndex() == kMainMenuScene) return;
    coinDisplay = engine::FindObjectOfType<CoinDisplay>();
}

// Repeated every frame: the goal never closes again.
void GameManager::OpenGoal() {
    if (engine::Material* material = GoalMaterial(*goal)) {
        material->SetColor("_Color1", kOpenGoalColor);
    }
    if (auto* open = goal->GetComponent<Goal>()) open->active = true;
}

}  // namespace glissade
