/*
 * Steps an image through sprites in a sequence that waits in game time after each one. Both entry
 * points check their input first and then start that sequence on the image. AnimateImage works out
 * the time per sprite from a total, while AnimateImageLoop is given it.
 */
#include "foundation/widgets/SpriteAnimatorManager.h"

#include "engine/core/Log.h"
#include "foundation/core/Singleton.h"

namespace pellora {

namespace {

/// Runs under the image as its owner.
Sequence showSprites(Image* image, std::vector<Sprite> sprites, float secondsEach, bool loop, Action done) {
    // The sprites come in by value, so the coroutine keeps its own list across the waits.
    while (true) {
        for (const Sprite& sprite : sprites) {
            image->sprite = sprite;
            // Also waits after the last sprite, so done runs one full step after that appears.
            co_await gameSeconds(secondsEach);
        }
        if (!loop) break;
    }
    if (done) done();
}

bool canAnimate(const Image* image, const std::vector<Sprite>& sprites) {
    if (image && !sprites.empty()) return true;
    logError("Image or sprites list is null or empty.");
    return false;
}

}  // namespace

void SpriteAnimatorManager::onCreate() {
    claimInstance(instance, *this);
}

void SpriteAnimatorManager::AnimateImage(Handle<Image> image, std::vector<Sprite> sprites, float duration,
                                         Lifetime owner, Action onComplete) {
    if (!canAnimate(image.get(), sprites)) return;
    const Action done = onComplete ? ownedBy(std::move(owner), std::move(onComplete)) : Action();
    // Without a positive duration, the last sprite and onComplete both come before this call
    // returns.
    if (duration <= 0) {
        image->sprite = sprites.back();
        if (done) done();
        return;
    }
    // Four sprites over 2 seconds get 0.5 seconds each.
    const float secondsEach = duration / static_cast<float>(sprites.size());
    startSequence(*image, showSprites(image.get(), std::move(sprites), secondsEach, false, done));
}

void SpriteAnimatorManager::AnimateImageLoop(std::vector<Sprite> sprites, float frameDuration, bool loop) {
    Image* image = node().get<Image>();
    if (!canAnimate(image, sprites)) return;
    startSequence(image, showSprites(image, std::move(sprites), frameDuration, loop, {}));
}

}  // namespace pellora
