/*
 * Maps an avatar's number to its picture. Numbers from the preferences, from profiles or from a
 * caller pass through avatarNumber, which keeps the lookup within the table.
 */
#include "meta/profile/Avatars.h"

#include <array>

#include "engine/core/Strings.h"
#include "engine/gfx/Emoji.h"
#include "foundation/prefs/PlayerPrefManager.h"

namespace pellora {

namespace {
// The position is the stored number, so reordering would change the pictures of existing players.
constexpr std::array<const char*, avatarCount> userDPSprites{"🦊", "🐼", "🐯", "🐸", "🐵", "🐨",
                                                             "🦁", "🐰", "🐷", "🐱", "🐶", "🦄"};
}  // namespace

// With 12 avatars, 11 stays 11, while 12 and -1 both become 0. Text that is no number ends at 0
// too.
int avatarNumber(int stored) {
    return stored >= 0 && stored < avatarCount ? stored : 0;
}

int avatarNumber(std::string_view stored) {
    return avatarNumber(parseNumber<int>(stored).value_or(0));
}

int ownAvatarNumber() {
    return avatarNumber(PlayerPrefManager::Get(PlayerPrefKeys::avatar, 0));
}

Sprite avatarSprite(int number) {
    return emojiSprite(userDPSprites[avatarNumber(number)]);
}

}  // namespace pellora
