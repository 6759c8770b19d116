/*
 * Runs the widgets on bare nodes and reads back the sprites, colours, sizes and fonts they leave
 * behind. Each test adds a component to a fresh node, moves the virtual time on with runSeconds or
 * runFrames, and then looks at the node. Time is chosen to fall just before and just after an
 * expected change, so a change of duration in a widget shows up here. Tests about stored or
 * start-up state call restart, after which the nodes must be made anew.
 */
#include <gmock/gmock.h>

#include "engine/ui/ScrollView.h"
#include "foundation/widgets/AnimatorHelperScript.h"
#include "foundation/widgets/DeviceTypeDetector.h"
#include "foundation/widgets/DotsLoaderController.h"
#include "foundation/widgets/FontInitializer.h"
#include "foundation/widgets/FontManager.h"
#include "foundation/widgets/MainBGColorShift.h"
#include "foundation/widgets/Notification.h"
#include "foundation/widgets/SafeAreaInfo.h"
#include "foundation/widgets/SpriteAnimator.h"
#include "foundation/widgets/SpriteAnimatorManager.h"
#include "foundation/widgets/UpdateScrollRectChildWidth.h"
#include "support/PlatformTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;

class WidgetsTest : public PlatformTest {
protected:
    static Node& newNode() { return scenes().createPersistent("node"); }

    // Each element gets its own call to fromSvg instead of being a copy of one sprite.
    static std::vector<Sprite> sprites(int count) {
        std::vector<Sprite> made(count);
        for (Sprite& sprite : made) sprite = Sprite::fromSvg(R"(<svg width="1" height="1"/>)");
        return made;
    }
};

TEST_F(WidgetsTest, TheAnimatorHelperKeepsItsCallbackUntilItIsReplacedOrItsOwnerGoes) {
    auto& helper = newNode().add<AnimatorHelperScript>();
    // The event stands for a call placed in the animation itself: 0.1 seconds into "Hide" it hands
    // 7 to whichever callback the helper then holds.
    helper.animator->define("Hide").event(0.1f, [&helper] { helper.OnFunctionCall(7); });
    Scope owner;
    std::vector<int> heard;
    helper.PlayState("Hide", owner, [&](int index) {
        // Replaces the callback from inside its own call. The push on the next line still uses the
        // captured list, so the helper has to keep the running callback alive until it returns.
        helper.SetTrigger("Hide", owner, [&](int again) { heard.push_back(-again); });
        heard.push_back(index);
    });
    runSeconds(1);
    // Without a callback argument the last one stays. The first second gave 7 and, as the trigger
    // played "Hide" again, -7; this play adds the second -7.
    helper.PlayState("Hide");
    runSeconds(1);
    // Cancelling the owner drops the callback, so the third play adds nothing to the list.
    owner.cancelAll();
    helper.PlayState("Hide");
    runSeconds(1);
    EXPECT_THAT(heard, ElementsAre(7, -7, -7));
}

TEST_F(WidgetsTest, AChosenFontSetTakesEffectAtTheNextStart) {
    // The index is stored for the next start, while the running game keeps its present set;
    // otherwise texts already dressed would differ from later ones.
    newNode().add<FontManager>().setCurrentFontIndex(1);
    EXPECT_EQ(FontManager::instance->GetFontType(), FontType::Default);

    restart();
    EXPECT_EQ(newNode().add<FontManager>().GetFontType(), FontType::Font1);
    EXPECT_EQ(defaultFont(), Font::QuicksandBold);
    // There is no set with index 9, and the next start falls back to the default set instead of
    // failing.
    FontManager::instance->setCurrentFontIndex(9);

    restart();
    EXPECT_EQ(newNode().add<FontManager>().GetFontType(), FontType::Default);
}

TEST_F(WidgetsTest, TheFontSetReachesHiddenAndLateTextsButNotIcons) {
    newNode().add<FontManager>(
        std::vector<FontData>{{.font = Font::QuicksandBold, .wordSpacing = 0.5f, .shadowSize = {2, -2}}});
    Node& root = newNode();
    // This text is inactive when the initializer arrives, and the two below are added after it;
    // one frame later all three have been considered.
    auto& display = root.addChild("display").setActive(false).add<Text>();
    root.add<FontInitializer>();
    auto& plain = root.addChild("plain").add<Text>();
    plain.font = Font::DosisMedium;
    plain.outlineWidth = 3;
    auto& icon = root.addChild("icon").add<Text>();
    icon.font = Font::Icons;
    runFrames(1);

    EXPECT_EQ(display.wordSpacing, 0.5f);
    EXPECT_EQ(plain.font, Font::QuicksandBold);
    EXPECT_EQ(plain.shadowOffset, Vec2(2, -2));
    // The font data names no outline, so the text's own width has to survive.
    EXPECT_EQ(plain.outlineWidth, 3);
    EXPECT_EQ(icon.font, Font::Icons);
}

TEST_F(WidgetsTest, AnimateImageSpreadsTheSpritesOverTheDuration) {
    const std::vector<Sprite> frames = sprites(4);
    auto& image = newNode().add<Image>();
    int completed = 0;
    // An empty list must neither touch the image nor report completion: the count is still 0 in
    // the loop below and ends at 1, not 2.
    SpriteAnimatorManager::AnimateImage(image, {}, 1, appOwner(), [&] { ++completed; });
    SpriteAnimatorManager::AnimateImage(image, frames, 1, appOwner(), [&] { ++completed; });
    // Four sprites over one second make 0.25 seconds each. The first is expected before any time
    // has passed, and completion comes once the last has had its full share.
    for (const Sprite& frame : frames) {
        EXPECT_EQ(image.sprite, frame);
        EXPECT_EQ(completed, 0);
        runSeconds(0.25);
    }
    EXPECT_EQ(image.sprite, frames.back());
    EXPECT_EQ(completed, 1);

    image.node().add<SpriteAnimatorManager>().AnimateImageLoop(frames, 0.1f, true);
    // At 0.1 seconds a sprite, 0.55 seconds falls in the sixth step, where sprite 1 is up for the
    // second time.
    runSeconds(0.55);
    EXPECT_EQ(image.sprite, frames[1]);
}

TEST_F(WidgetsTest, TheSpriteAnimatorShowsItsLastSpriteOnlyAtTheEnd) {
    const std::vector<Sprite> frames = sprites(6);
    auto& image = newNode().add<Image>();
    auto& animator = image.node().add<SpriteAnimator>(image, frames, true, false);
    int highest = 0;
    int completed = 0;
    animator.FrameCompleted.add(appOwner(), [&](int index) { highest = std::max(highest, index); });
    animator.OnAnimationCompleted.add(appOwner(), [&] { ++completed; });
    // Sprite 4 is still up at 4.9 seconds; by 5.1 the last one has come together with the
    // completion event. FrameCompleted gets no further than index 4, so the last sprite is not
    // reported through it.
    runSeconds(4.9);
    EXPECT_EQ(image.sprite, frames[4]);
    runSeconds(0.2);
    EXPECT_EQ(image.sprite, frames[5]);
    EXPECT_EQ(highest, 4);
    EXPECT_EQ(completed, 1);
}

TEST_F(WidgetsTest, AToastStaysForItsTimeThenFadesAndGoes) {
    // Handles turn false once their component is gone, which lets the test ask about a toast after
    // its removal. The one that is never shown has gone by 4.9 seconds.
    const Handle<Notification> unused = newNode().add<Notification>();
    const Handle<Notification> toast = newNode().add<Notification>();
    toast->show("Saved", 5);
    runSeconds(4.9);
    EXPECT_FALSE(unused);
    EXPECT_EQ(toast->node().get<Text>()->color.a, 1);
    // 5.25 seconds is halfway through a fade of about half a second, so alpha is near 0.5; at 5.6
    // the toast has been removed.
    runSeconds(0.35);
    EXPECT_NEAR(toast->node().get<Text>()->color.a, 0.5f, 0.1f);
    runSeconds(0.35);
    EXPECT_FALSE(toast);
}

TEST_F(WidgetsTest, LoaderDotsPulseInTurnUntilHidden) {
    Node& loader = newNode().setActive(false);
    const std::vector<Handle<Graphic>> dots{loader.addChild("0").add<Image>(),
                                            loader.addChild("1").add<Image>()};
    auto& controller = newNode().add<DotsLoaderController>(loader, dots);
    controller.showLoader();
    runSeconds(0.3);
    // A second call while the loader is up must not start the pulse afresh: dot 0 is still shrunk
    // right after it and dot 1 is still waiting its turn at full size.
    controller.showLoader();
    EXPECT_TRUE(loader.activeSelf());
    EXPECT_LT(dots[0]->node().scale.x, 0.8f);
    EXPECT_EQ(dots[1]->node().scale.x, 1);

    runSeconds(1.8);
    EXPECT_GT(dots[0]->node().scale.x, 0.9f);
    controller.hideLoader();
    EXPECT_FALSE(loader.activeSelf());
    // Hiding has to end the tweens too, or they would go on scaling dots nobody sees.
    EXPECT_FALSE(tween::isTweening(dots[1]->node()));
}

TEST_F(WidgetsTest, AChildFollowsItsScrollViewsWidth) {
    auto& view = newNode().sized(600, 900).add<ScrollView>();
    Node& child = view.content().addChild("row").sized(10, 80);
    child.add<UpdateScrollRectChildWidth>();
    // The width is taken over as soon as the component is added, without waiting for a frame; the
    // height stays the child's own.
    EXPECT_EQ(child.size(), Vec2(600, 80));
    child.sized(20, 120);
    runFrames(1);
    EXPECT_EQ(child.size(), Vec2(600, 120));
}

TEST_F(WidgetsTest, TheBackgroundShiftsOnlyForSandColours) {
    auto& background = newNode().add<Image>();
    auto& shift = background.node().add<MainBGColorShift>(background);
    // The test adds no Animator itself; the widget has put one on the node by now.
    const Animator& animator = *background.node().get<Animator>();
    shift.ColorShiftAnim(SandColor::Cyan);
    runSeconds(0.25);
    EXPECT_EQ(animator.state(), "CyanShift");
    EXPECT_LT(background.color.r, background.color.b);
    // Clear has no shift of its own, so it stops the one that is playing.
    shift.ColorShiftAnim(SandColor::Clear);
    EXPECT_FALSE(animator.playing());
}

TEST_F(WidgetsTest, TheScreenIsMeasuredInInchesAndForItsSafeArea) {
    EngineOptions options = repeatableEngine();
    options.screenSize = {1080, 2400};
    // The screen size is an engine option and needs a restart, whereas dpi and safe area can be
    // changed on the running device.
    restart(options);
    auto& detector = newNode().add<DeviceTypeDetector>();
    platform::device().dpi = 420;
    EXPECT_EQ(detector.GetDeviceType(), DeviceTypeDetector::DeviceCategory::Phone);
    platform::device().dpi = 0;
    // The diagonal is about 2632 pixels. At 420 dpi that is 6.3 inches, a phone; with dpi unknown
    // (0) the divisor is 160, which gives 16.45 inches and a tablet.
    EXPECT_NEAR(DeviceTypeDetector::GetScreenSizeInInches(), 16.45f, 0.01f);
    EXPECT_EQ(detector.GetDeviceType(), DeviceTypeDetector::DeviceCategory::Tablet);

    platform::device().safeArea = {{0, 60}, {1080, 2300}};
    const auto& safe = newNode().add<SafeAreaInfo>();
    runFrames(1);
    // The y axis runs upwards: 2300 - 60 = 2240 high, 2400 - 2300 = 100 left above, and the bottom
    // point is the middle of the lower edge.
    EXPECT_EQ(safe.SafeAreaHeight, 2240);
    EXPECT_EQ(safe.UnsafeAreaHeightTop, 100);
    EXPECT_EQ(safe.SafeAreaBottomPoint, Vec2(540, 60));
}

}  // namespace
}  // namespace pellora
