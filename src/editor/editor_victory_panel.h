#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/services/ad_service.h"
#include "platform/ui/text.h"
#include "shared_levels/trello_functions.h"

namespace glissade {

class RecordMovement;

// The test play's offer to share the level: paid with coins or a rewarded video, it posts
// the level code, the recorded solution and the screenshot as one card to the upload list.
// Lives on the object "UploadButton" inside the hidden victory panel, so creation and
// activation both happen when the level is won.
class EditorVictoryPanel : public engine::Behaviour {
public:
    EditorVictoryPanel();

    std::string solution;
    engine::Ref<RecordMovement> rm;
    // By default the surviving queue's client: a client of this scene would drop the upload
    // as soon as the player leaves.
    engine::Ref<TrelloFunctions> Trello;
    std::string list;
    engine::GameObject* thankYou = nullptr;
    engine::GameObject* otherButton = nullptr;
    engine::Text* uploadLabel = nullptr;
    int uploadCost = 30;
    engine::Text* costLabel = nullptr;
    // Shown when the video was closed before its end, which shares nothing.
    engine::GameObject* closedEarly = nullptr;

    void Awake() override;
    void OnEnable() override;

    void PayCoins();
    void PayAd();
    // Back to the level just played; after sharing, the shared level, though sharing cleared
    // the stored board.
    void BackToEditor();
    // The editor with an empty board.
    void MakeNewLevel();
    void HandleShowResult(engine::AdResult result);
    void UploadLevel();

private:
    void CopyRecording();
    // With shared levels off, or no client to carry the card, nothing can be shared.
    bool CanShare() const;
    void UseQueueClient();
    engine::Task ShowNotEnoughCoins();

    bool showingError_ = false;
    // The level shared from this panel; empty until it is.
    std::string shared_;
};

}  // namespace glissade
