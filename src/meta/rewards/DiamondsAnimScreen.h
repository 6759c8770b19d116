#pragma once

#include <array>

#include "engine/time/Sequence.h"
#include "foundation/screens/ClosableScreen.h"
#include "meta/rewards/GemCount.h"

namespace pellora {

class GemShower;
class Particles;
class Text;

/// Flies gems to a counter and counts it up, then closes by itself. It grants nothing, and the count may stop
/// short of the balance: the opener's callback writes the true one.
class DiamondsAnimScreen : public ClosableScreen {
public:
    DiamondsAnimScreen() : ClosableScreen(ScreenType::DiamondsAnimScreen) {}

    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

private:
    static constexpr int diamondCount = 6;

    void onCreate() override;

    /// The short variant: the gems fly straight from the source.
    void startAnim2(bool showText);
    void onFinalPosReached(int index);
    void DirectFinalPosReached();
    /// The long variant.
    void StartAnimatorAnim();
    Sequence countUp();
    void updateCoins();
    void onAnimComplete();
    void pop();
    Node& target() const { return destination ? *destination : *emptySource; }

    Node* mainPanel = nullptr;
    std::array<Node*, diamondCount> diamondList{};
    Text* diamondsQtyText = nullptr;
    Particles* sparks = nullptr;
    Node* emptySource = nullptr;
    GemShower* GemsRecieveAnim = nullptr;

    Handle<Node> source;
    Handle<Node> destination;
    Handle<Text> diamondText;
    int diamondAdded = 0;
    GemCount count;
    Scope timers_;
};

}  // namespace pellora
