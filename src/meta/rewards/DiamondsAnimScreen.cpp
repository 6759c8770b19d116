/*
 * Shows a gem reward in one of two variants and counts the shown balance up meanwhile. Init reads
 * the record, sets up the count and starts either startAnim2, where each landing gem makes a step,
 * or StartAnimatorAnim, where a timed sequence does. Both end in onAnimComplete, which refreshes
 * the HUD during play and closes the screen. Delayed calls and sequences hang on timers_, so
 * CleanUp stops them.
 */
#include "meta/rewards/DiamondsAnimScreen.h"

#include "engine/core/Strings.h"
#include "engine/gfx/Particles.h"
#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/sound/SoundManager.h"
#include "meta/rewards/GemPaths.h"
#include "meta/rewards/GemShower.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameManager.h"

namespace pellora {

namespace {
// Where pop leaves the screen, far to the side; Init brings x back to 0 and keeps y.
constexpr Vec2 parkedPosition{3000, 0};
constexpr float emptySourceSize = 80;

// The short variant.
constexpr float flightSeconds = 0.5f;
constexpr float fanSpread = 300;
constexpr float launchScale = 1.6f;
constexpr float textRise = 110;

// The long variant, in seconds from its start.
constexpr float singleGemCountTime = 2.3f;
constexpr float countTime = 2.5f;
constexpr float countInterval = 0.1f;
// Counting starts at 2.5 seconds with a step every 0.1, so about five of the at most seven steps
// fit in before this.
constexpr float endTime = 3;

bool inGame() {
    return shownScene() == SceneName::GamePlay;
}

void playCollectSound() {
    SoundManager::instance->PlaySound(soundClips().collectSound);
}
}  // namespace

void DiamondsAnimScreen::onCreate() {
    node().addChild("shield").stretch().add<Image>(Color::clear()).blocksPointer = true;
    emptySource = &node().addChild("source").sized(emptySourceSize, emptySourceSize);
    GemsRecieveAnim = &node().addChild("shower").stretch().add<GemShower>();

    mainPanel = &node().addChild("flight");
    // Made without a size, because startAnim2 gives them the size of their target each time.
    for (Node*& gem : diamondList) gem = &kit::picture(*mainPanel, "gem", 0).node();
    sparks = &gemSparks(*mainPanel);
    diamondsQtyText = &kit::label(*mainPanel, "", kit::fontSize::huge);
    diamondsQtyText->outlineWidth = 8;
    diamondsQtyText->outlineColor = kit::colors::well;
}

void DiamondsAnimScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<DiamondsAnimScreenData>(data);
    if (!record) return;
    // A reward that is still showing may be paid by its callback, so that is not dropped.
    OnPop.raise();
    CleanUp();
    setOnPop(record->onPop);

    source = record->source ? record->source : emptySource;
    destination = record->destination;
    diamondText = record->targetText;
    diamondAdded = record->coinsAdded;
    // The count has to start below the reward. With a balance of 150 and 50 gems already in it, it
    // runs from 100 to 150; with the 50 still to come, from 150 to 200.
    const std::int64_t alreadyAdded = record->isCoinsAlreadyAdded ? diamondAdded : 0;
    count = GemCount(saturatingAdd(currentProfile().currency, -alreadyAdded), diamondAdded);

    node().setLocalPosition({0, node().localPosition().y});
    if (diamondAdded <= 0) {
        // Nothing to celebrate. The opener still hears of the close, but not from inside its push.
        delayedCall(timers_, 0, [this] { onAnimComplete(); });
        return;
    }
    SoundManager::instance->HapticVibration(HapticPlacement::Diamond);
    if (record->isAnim2) {
        startAnim2(!record->dontShowText);
    } else {
        StartAnimatorAnim();
    }
}

void DiamondsAnimScreen::CleanUp() {
    ClosableScreen::CleanUp();
    timers_.cancelAll();
    // The tweens are not started through timers_, so they are cancelled node by node.
    for (const Node* gem : diamondList) tween::cancel(*gem);
    tween::cancel(diamondsQtyText->node());
    mainPanel->setActive(false);
    GemsRecieveAnim->node().setActive(false);
}

void DiamondsAnimScreen::startAnim2(bool showText) {
    logInfo("ZT: diamond: startAnim2: diamondAdded: {}", diamondAdded);
    const Vec2 from = source->worldPosition();
    const Vec2 to = target().worldPosition();
    mainPanel->setActive(true).setWorldPosition(from);
    sparks->node().setWorldPosition(to);
    // The first gem leaves without delay, so this is the moment it lands.
    delayedCall(timers_, flightSeconds, playCollectSound);

    diamondsQtyText->setText(fmt::format("+{}", diamondAdded));
    Node& text = diamondsQtyText->node().setActive(showText).at(0, 0);
    tween::moveLocalY(text, textRise, 2 * flightSeconds).ease(Ease::OutQuart);

    for (int index = 0; index < diamondCount; ++index) {
        Node& gem = diamondList[index]->setActive(true).at(0, 0).sized(target().size().x, target().size().y);
        gem.scale = Vec2(launchScale);
        // Spreads the starts over one flight time: gem 1 leaves after about 0.08 seconds, gem 5
        // after about 0.42, landing at about 0.92.
        const float delay = static_cast<float>(index) * flightSeconds / diamondCount;
        const auto path = fanPath(from, to, index, diamondCount, fanSpread * Canvas::pixelsPerUnit());
        tween::scale(gem, 1, flightSeconds).delay(delay).ease(Ease::InQuad);
        tween::moveAlong(gem, path, flightSeconds)
            .delay(delay)
            .ease(Ease::InSine)
            .onComplete(timers_, [this, index] { onFinalPosReached(index); });
    }
}

void DiamondsAnimScreen::onFinalPosReached(int index) {
    constexpr int sparksPerGem = 4;
    diamondList[index]->setActive(false);
    sparks->burst(sparksPerGem);
    // The gem with the highest index starts last and lands last, so it closes the screen. Six gems
    // make six steps: 50 gems on top of 100 go up by 8 at a time and stop at 148, which is why the
    // opener writes the true balance.
    if (index == diamondCount - 1) return DirectFinalPosReached();
    updateCoins();
}

void DiamondsAnimScreen::DirectFinalPosReached() {
    updateCoins();
    onAnimComplete();
}

void DiamondsAnimScreen::StartAnimatorAnim() {
    logInfo("ZT: diamond: diamondAdded: {}", diamondAdded);
    GemsRecieveAnim->node().setActive(true);
    GemsRecieveAnim->play(diamondAdded, target().worldPosition());
    startSequence(timers_, countUp());
    delayedCall(timers_, endTime, [this] { onAnimComplete(); });
}

// One step per gem, but GemCount stops at its final value, so with more than seven the later steps
// change nothing. Outside the game-play scene there is neither sound nor count.
Sequence DiamondsAnimScreen::countUp() {
    co_await gameSeconds(diamondAdded == 1 ? singleGemCountTime : countTime);
    if (!inGame()) co_return;
    playCollectSound();
    for (int step = 0; step < diamondAdded; ++step) {
        updateCoins();
        co_await gameSeconds(countInterval);
    }
}

void DiamondsAnimScreen::updateCoins() {
    const int balance = count.advance();
    // The label may be absent; the count moves on all the same.
    if (diamondText) diamondText->setText(grouped(balance));
}

void DiamondsAnimScreen::OnBtnBack() {
    playClick();
    onAnimComplete();
}

void DiamondsAnimScreen::onAnimComplete() {
    if (inGame() && SandGameManager::Instance) SandGameManager::Instance->UpdateHUD();
    pop();
}

void DiamondsAnimScreen::pop() {
    node().setLocalPosition(parkedPosition);
    close();
}

}  // namespace pellora
