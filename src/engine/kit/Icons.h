// The characters of the icon font that the app uses.
#pragma once

namespace pellora::kit::icons {

// Names single characters for `icon` to draw, each a narrow string constant that converts to the
// `std::string` it takes. Their code points lie in Unicode's private use area, so they mean
// nothing outside the icon font: given to `label` alone, without `Font::Icons`, they would not
// show as intended. In UTF-8 each takes three bytes, so a string's length does not count icons.
// The names are kept in alphabetical order.
inline constexpr const char* back = "\uf053";
inline constexpr const char* ban = "\uf05e";
inline constexpr const char* bomb = "\uf1e2";
inline constexpr const char* brush = "\uf1fc";
inline constexpr const char* cart = "\uf07a";
inline constexpr const char* check = "\uf00c";
// Shared by the dialog's corner cross and the page header's button, so another character here
// changes both.
inline constexpr const char* close = "\uf00d";
inline constexpr const char* coffee = "\uf0f4";
inline constexpr const char* copy = "\uf0c5";
inline constexpr const char* document = "\uf15c";
// Drawn at the right end of a closed dropdown, where the caption's inset allows for its size.
inline constexpr const char* down = "\uf078";
inline constexpr const char* download = "\uf019";
inline constexpr const char* eye = "\uf06e";
inline constexpr const char* facebook = "\uf09a";
inline constexpr const char* forward = "\uf054";
inline constexpr const char* gear = "\uf013";
inline constexpr const char* gift = "\uf06b";
inline constexpr const char* globe = "\uf0ac";
inline constexpr const char* help = "\uf128";
inline constexpr const char* home = "\uf015";
inline constexpr const char* info = "\uf129";
inline constexpr const char* instagram = "\uf16d";
inline constexpr const char* lock = "\uf023";
inline constexpr const char* mail = "\uf0e0";
inline constexpr const char* megaphone = "\uf0a1";
inline constexpr const char* music = "\uf001";
inline constexpr const char* pause = "\uf04c";
inline constexpr const char* pencil = "\uf040";
inline constexpr const char* play = "\uf04b";
inline constexpr const char* plus = "\uf067";
inline constexpr const char* retry = "\uf01e";
inline constexpr const char* share = "\uf1e0";
inline constexpr const char* shield = "\uf132";
inline constexpr const char* sliders = "\uf1de";
inline constexpr const char* sound = "\uf028";
inline constexpr const char* star = "\uf005";
inline constexpr const char* terminal = "\uf120";
inline constexpr const char* trash = "\uf1f8";
inline constexpr const char* trophy = "\uf091";
inline constexpr const char* twitter = "\uf099";
inline constexpr const char* undo = "\uf0e2";
inline constexpr const char* users = "\uf0c0";
inline constexpr const char* vibration = "\uf10b";
inline constexpr const char* video = "\uf03d";
inline constexpr const char* wand = "\uf0d0";

}  // namespace pellora::kit::icons
