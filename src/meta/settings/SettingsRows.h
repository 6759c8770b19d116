// The looks of the settings list: cards of rows, each with a coloured icon and a title.
#pragma once

#include <string>

#include "engine/core/Color.h"

namespace pellora {

class Button;
class Node;
class Text;
class Toggle;

struct RowLook {
    /// The button's name.
    const char* name;
    const char* glyph;
    Color color;
    const char* title;
};

struct SettingsRow {
    Button* button = nullptr;
    /// The coloured square with the icon.
    Node* badge = nullptr;
    Text* title = nullptr;
};

/// A card with a heading, which stacks the rows that it is given.
Node& addRowCard(Node& list, std::string heading);

/// With an arrow at its end.
SettingsRow addLinkRow(Node& card, const RowLook& look);

/// The whole row is the button; its switch only shows the state.
class SwitchRow {
public:
    SwitchRow() = default;
    SwitchRow(Node& card, const RowLook& look);

    Button& button() const { return *row_.button; }
    void show(bool on) const;

private:
    SettingsRow row_;
    Toggle* toggle_ = nullptr;
};

}  // namespace pellora
