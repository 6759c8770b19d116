// The plain rows that the developer screens are made of. They go into a list that gives them their width.
#pragma once

#include <string>
#include <vector>

#include "engine/kit/Kit.h"

namespace pellora::devkit {

inline constexpr float rowHeight = 116;
inline constexpr float rowGap = 16;

/// A page whose close button is the screen's back key.
template <class Screen>
kit::Page& page(Screen& screen, std::string title) {
    kit::Page& page = kit::page(screen.node(), std::move(title));
    page.closeButton().onClick.add(screen, [&screen] { screen.OnBtnBack(); });
    return page;
}

/// The content of a list that scrolls in `parent`.
Node& list(Node& parent);
/// Fills `parent` and does not scroll; its `TextPane` takes the room that the other rows leave.
Node& stack(Node& parent);
/// A card that holds rows under a title.
Node& section(Node& list, std::string title);
/// A card that fits closely around one row.
Node& rowCard(Node& list);

Text& note(Node& list, std::string text);

// A caption on the left and a control on the right. The row is the parent of the control's node.

InputField& inputRow(Node& list, std::string name, std::string caption);
Toggle& toggleRow(Node& list, std::string name, std::string caption);
Dropdown& dropdownRow(Node& list, std::string name, std::string caption, std::vector<std::string> options);

/// Its buttons share its width.
Node& buttonRow(Node& list);
/// The last row of `list` while that has fewer than `columns` buttons, else a new one.
Node& buttonGrid(Node& list, int columns);
kit::ThickButton& button(Node& parent, std::string name, std::string label);
/// Turns the button at that index green and the others dark; none for an index out of range.
void highlight(const std::vector<kit::ThickButton*>& buttons, int chosen);

/// Logs why an input was refused and tells the developer.
void refuse(const std::string& reason);

/// A scrolling well for a text of any length.
class TextPane : public Component {
public:
    enum class End { Top, Bottom };

    Text& text() const { return *text_; }
    /// Lays the text out at once and scrolls to that end of it.
    void show(std::string text, End end = End::Top);

private:
    void onCreate() override;

    ScrollView* view_ = nullptr;
    Text* text_ = nullptr;
    Node* emptyNote_ = nullptr;
};

TextPane& textPane(Node& stack);

}  // namespace pellora::devkit
