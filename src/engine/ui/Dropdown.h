#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace pellora {

class Text;

/// The look of a dropdown's open list. A hook left empty gives a plain one.
struct DropdownStyle {
    float rowHeight = Control::minTouchSize;
    /// A longer list scrolls; a row cut in half shows that it does.
    float maxVisibleRows = 6.5f;
    /// Draws the panel behind the rows.
    std::function<void(Node& panel)> dressPanel;
    /// Draws one row with its label. The row already has its `Button`.
    std::function<void(Node& row, const std::string& label, bool chosen)> dressRow;
};

/// A button that opens a list of options on top of everything. A tap beside the list, or the back key,
/// closes it.
class Dropdown : public Button {
public:
    DropdownStyle style;
    /// The index of the new option.
    Event<int> onValueChanged;

    /// The text that is to show the chosen option.
    void setCaption(Text& caption);

    const std::vector<std::string>& options() const { return options_; }
    /// Brings the value into range, without notifying.
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    /// An index out of range chooses the nearest option.
    void setValue(int value);
    void setValueWithoutNotify(int value);

    bool isOpen() const { return static_cast<bool>(overlay_); }
    void open();
    void close();

private:
    void handleClick() override { open(); }
    void onDisable() override { close(); }
    void placePanel(Node& panel) const;
    void addRow(Node& list, int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Text> caption_;
    Handle<Node> overlay_;
};

}  // namespace pellora
