/*
 * Builds the consent dialog once and arms it anew at each Init. The link buttons leave the dialog
 * up, as they only open a text after the link delay. Accepting raises acceptEvent and does nothing
 * more, so leaving the screen is up to the callback that Init was given. CleanUp drops that
 * callback and the pending end of the slide-in.
 */
#include "meta/privacy/ZQGDPRScreen.h"

#include "engine/core/Strings.h"
#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/screens/ClosableScreen.h"
#include "foundation/text/Texts.h"
#include "meta/links/Links.h"

namespace pellora {

namespace {
/// Seconds after which the slide-in is cut short.
constexpr float settleDelay = 0.3f;
}  // namespace

void ZQGDPRScreen::onCreate() {
    using namespace kit;
    dialog = &kit::dialog(node(), toUpper(Texts::PolicyContents::newPolicyTitle)).node();
    icon(*dialog, icons::shield, 150, colors::gold);
    paragraph(*dialog, "To play Pellora, please read and accept our Privacy Policy and Terms of Service.");
    const auto addLink = [this](const char* name, const char* title, void (*open)()) {
        button(*dialog, name)
            .sized(metrics::buttonWidth, metrics::rowHeight)
            .label(title)
            .onClick(this, [open] {
                playClick();
                // open is captured as a plain function pointer, so it outlasts both addLink and
                // this screen.
                openSoon(open);
            });
    };
    addLink("privacy-policy", "Privacy Policy", openPrivacyPolicy);
    addLink("terms", "Terms of Service", openTerms);
    button(*dialog, "accept", Tone::Go).label("ACCEPT").onClick(this, &ZQGDPRScreen::onBtnAcceptClick);
}

void ZQGDPRScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<GDPRScreenData>(data);
    // Without a record nothing changes, and a callback from an earlier Init stays in place.
    if (!record) return;
    // add appends to the event, so a second Init would otherwise leave two callbacks to run on one
    // tap.
    CleanUp();
    acceptEvent.add(this, record->acceptBtnCallback);
    // Held by opening_ and not by the screen, so that CleanUp can stop it before it moves a closed
    // screen.
    delayedCall(opening_, settleDelay, [this] {
        // The tween has to go first, or it would move the node away again from the position set
        // next.
        tween::cancel(node());
        node().stretch().setLocalPosition({0, 0});
    });
    setDialogSize(*dialog);
}

void ZQGDPRScreen::CleanUp() {
    acceptEvent.clear();
    opening_.cancelAll();
}

void ZQGDPRScreen::onBtnAcceptClick() {
    playClick();
    acceptEvent.raise();
}

}  // namespace pellora
