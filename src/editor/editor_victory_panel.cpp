/*
 * Posts the level just beaten in the editor, with its recorded solution and screenshot, as a card,
 * paid for with coins or a rewarded video. Both payments first check that there is a client and a
 * list to post to, and both end in the same upload. The level travels through the seed preference:
 * the upload remembers it, posts it and clears it, and the way back to the editor can restore it
 * from that memory.
 */
#include "editor/editor_victory_panel.h"

#include "ads_haptics/rewarded_video.h"
#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "cosmetics/coin_wallet.h"
#include "editor/record_movement.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/render/screen_capture.h"
#include "shared_levels/card_settings.h"
#include "shared_levels/next_level_queue.h"

namespace glissade {

namespace {

constexpr float kErrorSeconds = 1.5f;
constexpr engine::Color kErrorColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kLabelColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kSharingOff = "Sharing levels is off";

}  // namespace

EditorVictoryPanel::EditorVictoryPanel() {
    if (const CardSettings* settings = ActiveCardSettings()) list = settings->uploadList;
}

void EditorVictoryPanel::Awake() {
    engine::DebugLog("trigger2");
    UseQueueClient();
    CopyRecording();
}

// The queue's client outlives this panel, so a post is not cut off when the panel hides.
void EditorVictoryPanel::UseQueueClient() {
    // A client that is already set is kept; without a queue it stays null and sharing counts as
    // off.
    if (Trello) return;
    if (NextLevelQueue* queue = NextLevelQueue::instance.get().get()) Trello = queue->Trello;
}

void EditorVictoryPanel::OnEnable() {
    UseQueueClient();
    if (costLabel) costLabel->text = "cost:\n" + std::to_string(uploadCost) + " coins";
    engine::DebugLog("trigger1");
    CopyRecording();
    if (CanShare()) return;
    engine::LogWarning("level sharing is off: no card service to send it to");
    if (uploadLabel) uploadLabel->text = kSharingOff;
}

// Runs on waking and on every enable, so a panel shown again takes the recorder's present
// movements. Objects with another name keep their solution as it is.
void EditorVictoryPanel::CopyRecording() {
    if (gameObject().name() == "UploadButton" && rm) solution = rm->movements;
}

bool EditorVictoryPanel::CanShare() const {
    return Trello && !list.empty();
}

void EditorVictoryPanel::PayCoins() {
    if (!CanShare()) return;
    const int coins = CoinsInWallet();
    // The exact price is enough: at a cost of 20, 19 coins are refused and 20 leave 0.
    if (coins < uploadCost) {
        if (!showingError_) StartTask(ShowNotEnoughCoins());
        return;
    }
    // The coins paid and the board cleared by the upload are one commit.
    const engine::PreferenceBatch upload(engine::Prefs());
    SetCoinsInWallet(coins - uploadCost);
    UploadLevel();
}

void EditorVictoryPanel::PayAd() {
    if (CanShare()) ShowRewardedVideo(*this);
}

void EditorVictoryPanel::HandleShowResult(engine::AdResult result) {
    if (!RefuseUnrewardedResult(result, closedEarly)) UploadLevel();
}

void EditorVictoryPanel::BackToEditor() {
    // Empty when this panel has uploaded nothing; the stored seed was then not cleared by it and
    // is left alone.
    if (!shared_.empty()) engine::Prefs().SetString(prefkeys::kSeed, shared_);
    engine::Scenes().Load(kLevelEditorScene);
}

void EditorVictoryPanel::MakeNewLevel() {
    engine::Prefs().SetString(prefkeys::kSeed, "");
    engine::Scenes().Load(kLevelEditorScene);
}

// A second press during the display would otherwise remember the error as the label's text.
engine::Task EditorVictoryPanel::ShowNotEnoughCoins() {
    if (!uploadLabel) co_return;
    showingError_ = true;
    const std::string previous = uploadLabel->text;
    uploadLabel->color = kErrorColor;
    uploadLabel->text = "Not enough coins";
    co_await engine::WaitForSeconds{kErrorSeconds};
    // The colour returns to a fixed black, while the text returns to what was remembered.
    uploadLabel->color = kLabelColor;
    uploadLabel->text = previous;
    showingError_ = false;
}

void EditorVictoryPanel::UploadLevel() {
    // Must be read before the seed is cleared below, since both the card and BackToEditor use this
    // copy.
    shared_ = engine::Prefs().GetString(prefkeys::kSeed);
    TrelloCard card(shared_, solution);
    if (rm && rm->screenshot && !rm->screenshot->empty())
        card.screenshot = engine::EncodePng(*rm->screenshot);
    if (Trello) Trello->PostCard(card, list, false);
    if (thankYou) thankYou->SetActive(true);
    if (otherButton) otherButton->SetActive(false);
    engine::Prefs().SetString(prefkeys::kSeed, "");
    gameObject().SetActive(false);
    // Comes last because the card's PNG is encoded from this screenshot.
    if (rm) rm->DestroyTexture();
}

}  // namespace glissade
