// How the boards show the names of other players.
#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// The kind of name that a player has until they choose one.
bool isGuestName(std::string_view name);

/// On one line, and short enough for a row. A developer sees a guest's whole name.
std::string getPlayerName(std::string_view name, bool forDeveloper);

/// The markup that gives digits one width on a screen of that shape (width over height). No row uses it.
std::string getTextTag(float aspect);

}  // namespace pellora
