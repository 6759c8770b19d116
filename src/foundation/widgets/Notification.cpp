/*
 * Counts the time down on each update, then starts a fade-out whose completion destroys the node.
 */
#include "foundation/widgets/Notification.h"

#include "engine/time/Clocks.h"

namespace pellora {

namespace {
constexpr float fadeSeconds = 0.5f;
}

void Notification::onCreate() {
    text_ = node().get<Text>();
    if (!text_) text_ = &node().add<Text>();
    text_->color = Color::clear();
}

void Notification::onUpdate() {
    remainingTime -= clocks().deltaTime();
    // The time stays below zero during the fade-out, so leaving_ keeps it from being started
    // again.
    if (remainingTime > 0 || leaving_) return;
    leaving_ = true;
    fade_ = tween::alpha(*text_, 0, fadeSeconds).onComplete(this, [this] { node().destroy(); });
}

void Notification::show(std::string notification, int time) {
    text_->setText(std::move(notification));
    remainingTime = static_cast<float>(time);
    leaving_ = false;
    // Without this, an unfinished fade-out could still destroy the node under the new text.
    fade_.cancel();
    fade_ = tween::alpha(*text_, 1, fadeSeconds);
}

}  // namespace pellora
