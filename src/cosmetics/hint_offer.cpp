/*
 * Sells a hint in two stages: payment or a finished video starts a search, and a later frame picks
 * up its answer. Between the two, the waiting flag blocks a second offer and the paid flag
 * remembers whether coins are owed. The wallet is touched only when the answer is a move, so a
 * dead or too complex board costs nothing.
 */
#include "cosmetics/hint_offer.h"

#include "ads_haptics/rewarded_video.h"
#include "cosmetics/coin_wallet.h"
#include "menus/level_hint.h"
#include "platform/host/host.h"
#include "play/hint_arrow.h"

namespace glissade {

namespace {
constexpr engine::Color kQuestionColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kErrorColor{1.0f, 0.35f, 0.3f, 1.0f};
}  // namespace

void HintOffer::Open() {
    if (!hint || hint->searching() || waiting_) return;
    window->SetActive(true);
}

void HintOffer::Close() {
    // Closing during the error puts the question back at once; the emptied store then tells the
    // sleeping task to leave the text alone.
    if (hiddenQuestion_) question->text = *hiddenQuestion_;
    if (question) question->color = kQuestionColor;
    hiddenQuestion_.reset();
    window->SetActive(false);
}

void HintOffer::PayCoins() {
    if (CoinsInWallet() < price) {
        StartTask(NotEnoughCoins());
        return;
    }
    Ask(true);
}

void HintOffer::WatchVideo() {
    ShowRewardedVideo(*this);
}

void HintOffer::HandleShowResult(engine::AdResult result) {
    if (RefuseUnrewardedResult(result, closedEarly)) return;
    Ask(false);
}

void HintOffer::Ask(bool paid) {
    // A refused search leaves the window open and both flags as they were.
    if (!hint->Ask()) return;
    paid_ = paid;
    waiting_ = true;
    Close();
}

void HintOffer::Update() {
    if (waiting_ && hint->answer()) ShowAnswer();
}

void HintOffer::ShowAnswer() {
    const HintAnswer& answer = *hint->answer();
    // Cleared first, so the next frame does not handle the same answer and charge again.
    waiting_ = false;
    switch (answer.kind) {
        case HintAnswer::Kind::move:
            if (paid_) SetCoinsInWallet(CoinsInWallet() - price);
            if (arrow) arrow->Show(answer.swipe);
            break;
        case HintAnswer::Kind::noWay:
            StartTask(ShowMessage("No way to win from here: undo or restart"));
            break;
        case HintAnswer::Kind::tooHard:
            StartTask(ShowMessage("Too many ways to try from here"));
            break;
    }
}

engine::Task HintOffer::NotEnoughCoins() {
    // Saved only when nothing is stored yet: a second press during the error would otherwise save
    // the error text as the question.
    if (!hiddenQuestion_) hiddenQuestion_ = question->text;
    question->color = kErrorColor;
    question->text = "Not enough Coins!";
    co_await engine::WaitForSeconds{errorShownFor};
    if (!hiddenQuestion_) co_return;
    question->color = kQuestionColor;
    question->text = *hiddenQuestion_;
    hiddenQuestion_.reset();
}

engine::Task HintOffer::ShowMessage(std::string text) {
    message->text = std::move(text);
    message->gameObject().SetActive(true);
    co_await engine::WaitForSeconds{messageShownFor};
    message->gameObject().SetActive(false);
}

}  // namespace glissade
