// The pages and the mail that the settings and the rate-us prompt lead to.
#pragma once

#include <string_view>

#include "engine/core/Owner.h"

namespace pellora {

/// Seconds for which a link waits, so that its button is seen and heard before another app takes over.
inline constexpr float linkDelay = 0.2f;

/// Calls `open` after `linkDelay`, also when the screen has closed by then.
void openSoon(Action open);

/// Both tell whether the link was handed on; when it was not, the player has been told why.
bool openStorePage();
/// Where the settings name no address, these two show the pages that come with the game.
void openPrivacyPolicy();
void openTerms();
/// Starts a mail to the support address. `afterGreeting` follows the body's first words as it stands.
bool openSupportMail(std::string_view afterGreeting = {});
/// Whether the settings name a support address at all.
bool hasSupportMail();

}  // namespace pellora
