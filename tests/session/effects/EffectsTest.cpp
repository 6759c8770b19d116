/*
 * Plays the small sprite, fade, shake and swing effects on one node and samples them as simulated
 * time passes. The fixture supplies four pictures, and watch turns the picture on an image into
 * its index, so that an animation reads as a string of digits. The tests compare these strings, or
 * colour, position and rotation, at moments chosen around a change that is due.
 */
#include "session/effects/FreeNotiAnimation.h"
#include "session/effects/GlowObjAnim.h"
#include "session/effects/ShakeEffect.h"
#include "session/effects/SprAnimController.h"
#include "session/effects/SpriteAnimController.h"
#include "session/effects/UISpriteAnimator.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

class EffectsTest : public FoundationTest {
protected:
    EffectsTest() {
        for (Sprite& picture : pictures) picture = Sprite::fromSvg(R"(<svg width="1" height="1"/>)");
    }

    /// The indices that an image shows now and after each further tenth of a second.
    std::string watch(const Image& watched, int steps) const {
        std::string seen;
        for (int step = 0; step < steps; ++step, runSeconds(0.1)) {
            // A sprite outside pictures would read as 4, because find then returns the end. The
            // wait follows the reading, so the first digit is the present state.
            seen += std::to_string(std::ranges::find(pictures, watched.sprite) - pictures.begin());
        }
        return seen;
    }

    Frames pictures = Frames(4);
    Node& node = canvas->addChild("effect");
    Image& image = node.add<Image>();
};

TEST_F(EffectsTest, TheStepperRunsOnceOrUntilStoppedWithASecondImageHalfACycleApart) {
    auto& stepper = node.add<SpriteAnimController>(image, pictures);
    stepper.frameTime = 0.1f;
    stepper.image2 = node.addChild("second").add<Image>();
    int completions = 0;
    stepper.startAnim([&] { ++completions; }, 0);
    // Waits for the stepper to be running, so that the first digit is the first picture.
    ASSERT_TRUE(runUntil([&] { return stepper.running(); }));
    EXPECT_EQ(watch(image, 5), "01233");
    EXPECT_EQ(completions, 1);

    stepper.repeatEnable = true;
    stepper.runAnim();
    // With four pictures half a cycle is two, so the second image starts at 2 when the first is at
    // 0.
    EXPECT_EQ(watch(*stepper.image2, 6), "230123");
    stepper.defaultSpriteIndex = 1;
    stepper.stopAnim();
    EXPECT_EQ(watch(image, 3), "111");
    // Neither the repeating run nor its stop calls the completion again.
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectsTest, TheImageAnimatorStopsOnTheLastPictureUnlessItLoops) {
    auto& animator = node.add<UISpriteAnimator>();
    animator.PlayUISpriteAnimation(pictures, 0.1f, false);
    EXPECT_EQ(watch(image, 6), "012333");
    animator.PlayUISpriteAnimation(pictures, 0.1f, true);
    EXPECT_EQ(watch(image, 6), "012301");
    animator.StopUISpriteAnimation();
    // Stopping freezes the picture: the readings 0, 1, 2, 3, 0, 1 are followed by 2, which stays.
    EXPECT_EQ(watch(image, 2), "22");
}

TEST_F(EffectsTest, TheStarBurstIgnoresASecondStartButPlaysAgainAfterBeingStopped) {
    auto& stars = node.add<SprAnimController>(image, pictures, true);
    stars.PlayAnim(6, false);
    runSeconds(0.8);
    EXPECT_TRUE(node.activeSelf());
    EXPECT_EQ(image.sprite, pictures.back());

    // Ignored, as the burst is still running; the start after StopAnim takes effect and hides the
    // node between 0.7 and 0.8 s later.
    stars.PlayAnim(45, true);
    runSeconds(0.2);
    stars.StopAnim();
    stars.PlayAnim(45, false);
    runSeconds(0.7);
    EXPECT_TRUE(node.activeSelf());
    runSeconds(0.1);
    EXPECT_FALSE(node.activeSelf());
}

TEST_F(EffectsTest, TheGlowFadesAndEndsReadyForTheNextTime) {
    auto& glow = node.add<GlowObjAnim>(image);
    glow.onlyStarsAnimSprites = pictures;
    glow.stars.emplace_back(node.addChild("star").add<Image>());
    glow.ShowGlowAnimation(0.5f, true);
    runSeconds(0.8);
    EXPECT_EQ(image.color.a, 0.75f);
    runSeconds(0.4);
    EXPECT_EQ(image.color.a, 0);

    glow.ScaleUpAnim(0.2f);
    runSeconds(1);
    // The glow ends hidden by its zero scale, with the colours back at opaque white for the next
    // showing.
    EXPECT_EQ(node.scale, Vec2(0));
    EXPECT_EQ(image.color, Color::white());
    EXPECT_EQ(glow.stars[0]->color, Color::white());
}

TEST_F(EffectsTest, AShakeStaysWithinItsAmountAndEndsWhereItBegan) {
    const Vec2 rest(30, 40);
    node.at(rest.x, rest.y).add<ShakeEffect>();
    ShakeEffect::Shake(0.5f, 10);
    runSeconds(0.3);
    EXPECT_NE(node.localPosition(), rest);
    EXPECT_LE(length(node.localPosition() - rest), 10);
    runSeconds(0.3);
    EXPECT_EQ(node.localPosition(), rest);
}

TEST_F(EffectsTest, TheBadgeSwingsBothWaysAndHidesWithoutAVideo) {
    auto& badge = canvas->add<FreeNotiAnimation>(node);
    EXPECT_TRUE(badge.runNotiAnim());
    // The swing starts near (2.67, 7.11), a point on the curve y = x * x, and takes about 1.4 s to
    // reach the other side.
    EXPECT_LT(length(node.localPosition() - Vec2(8 / 3.0f, 64 / 9.0f)), 0.01f);
    runSeconds(1.38);
    EXPECT_NEAR(node.localPosition().x, -8 / 3.0f, 0.01f);
    EXPECT_NEAR(node.rotation, 15, 1);
    runSeconds(1.4);
    EXPECT_NEAR(node.localPosition().x, 8 / 3.0f, 0.01f);
    EXPECT_NEAR(node.rotation, -15, 1);

    EXPECT_FALSE(badge.checkVideoAdAndShowFree());
    runSeconds(1);
    EXPECT_FALSE(node.activeSelf());
    EXPECT_EQ(node.rotation, 0);
}

}  // namespace
}  // namespace pellora
