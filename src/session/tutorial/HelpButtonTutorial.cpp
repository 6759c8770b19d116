/*
 * Builds a help page of title, instructions and button, and holds the button back for three
 * seconds. Creation places the nodes and then shifts the texts on screens near 3:4. The start
 * hides the button and sets the timer that shows it, so the button must exist by then.
 */
#include "session/tutorial/HelpButtonTutorial.h"

#include "engine/kit/Kit.h"
#include "engine/scene/Camera.h"
#include "engine/time/Tween.h"

namespace pellora {

namespace {
constexpr float readingSeconds = 3;

constexpr float titleY = 760;
constexpr float instructionsY = -300;
constexpr float continueY = -668;

constexpr float tabletAspect = 0.75f;
constexpr float tabletTolerance = 0.1f;
constexpr float tabletTitleShift = 48;
constexpr float tabletInstructionsShift = -140;
}  // namespace

void HelpButtonTutorial::onCreate() {
    Title = &kit::label(node(), "HOW TO PLAY", kit::fontSize::title, kit::colors::gold).node().at(0, titleY);
    Title->name = "Title";
    Instructions =
        &kit::paragraph(node(), "Join both walls with one color to clear it.").node().at(0, instructionsY);
    Instructions->name = "Instructions";
    ContinueButton = &kit::button(node(), "continue", kit::Tone::Go)
                          .at(0, continueY)
                          .label("CONTINUE")
                          .onClick(this, &HelpButtonTutorial::OnBtnClicked_Continue)
                          .node();
    adaptToScreen();
}

void HelpButtonTutorial::adaptToScreen() {
    logInfo("W = {},  H = {}", screenSize().x, screenSize().y);
    // Aspects between about 0.65 and 0.85 count as a tablet: 0.75 moves the title to 808 and the
    // instructions to -440, while 0.5 keeps the places set in onCreate.
    if (std::abs(camera().aspect() - tabletAspect) >= tabletTolerance) return;
    logInfo("This device has an iPad-like 3:4 display ratio.");
    Title->at(0, titleY + tabletTitleShift);
    Instructions->at(0, instructionsY + tabletInstructionsShift);
}

void HelpButtonTutorial::onStart() {
    ContinueButton->setActive(false);
    delayedCall(this, readingSeconds, [this] { ContinueButton->setActive(true); });
}

}  // namespace pellora
