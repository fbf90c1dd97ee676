/*
 * Sets a coin to a fixed height when it starts and, once an object tagged "Player" enters its
 * trigger, counts it, gives feedback and destroys the coin.
 */
#include "play/coin_collect.h"

#include <cstdint>

#include "ads_haptics/vibration.h"
#include "art/sound_effects.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "play/game_manager.h"
#include "play/swipe_events.h"

namespace glissade {

namespace {
constexpr float kCoinHeight = 0.5f;
constexpr std::int64_t kVibrationMilliseconds = 50;
}  // namespace

void CoinCollect::Start() {
    GM = engine::FindObjectOfType<GameManager>();
    engine::vec3 p = transform().position();
    p.y = kCoinHeight;
    transform().setPosition(p);
}

void CoinCollect::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // GameManager::Update compares this count with goalUnlock. Without a manager the coin still
    // disappears, uncounted.
    if (GM) GM->coinsCollected += 1;
    if (SwipeEvents::vibration) Vibration::Vibrate(kVibrationMilliseconds);
    PlayEffect("coin");
    engine::Destroy(gameObject());
}

}  // namespace glissade
