#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace pellora {

class Graphic;
class Text;

/// Editable UTF-8 text. A tap gives it the keyboard; Enter, the back key or a press elsewhere ends the edit.
/// It makes its own text, placeholder and caret, inside a viewport that scrolls to keep the caret in sight.
class InputField : public Control {
public:
    /// The most characters that can be typed or pasted; 0 is no limit.
    int characterLimit = 0;

    /// For every change, typed or set.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<bool> onEditingChanged;

    const std::string& text() const { return text_; }
    /// These two leave the caret at the end.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    /// On: the text wraps, and Enter starts a new line.
    void setMultiLine(bool multiLine);
    /// On: each character is shown as a dot.
    void setMasked(bool masked);

    bool editing() const { return editedField() == this; }
    void beginEdit();
    void endEdit();
    /// The field that has the keyboard, or null.
    static InputField* editedField() { return edited_.get(); }

    // Its parts, to be styled. Stretch the viewport with insets to give the field a padding.

    Node& viewport() const { return *viewport_; }
    Text& label() const { return *label_; }
    Text& placeholder() const { return *placeholder_; }
    Graphic& caret() const { return *caret_; }

private:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override { endEdit(); }
    void handleUp(const PointerEvent& event) override;

    void handleKey(KeyStroke stroke);
    void insert(std::string_view typed);
    /// Replaces the characters from `first` up to `last` and leaves the caret after the new ones.
    void replace(int first, int last, std::string_view replacement);
    void moveCaret(int index);
    void showText();
    /// These two work in the label's space.
    Rect caretRect() const;
    void moveCaretNear(Vec2 point);
    void fitLabel();

    static inline Handle<InputField> edited_;

    std::string text_;
    /// Where each caret place of `text_` stands in the label, which draws it in visual order.
    std::vector<int> shownCaretPlaces_;
    /// In characters.
    int caretIndex_ = 0;
    /// Real time; the blink starts from here.
    double caretMovedAt_ = 0;
    /// How far the label is moved to the left and up.
    Vec2 scroll_{0, 0};
    bool multiLine_ = false;
    bool masked_ = false;
    Node* viewport_ = nullptr;
    Text* label_ = nullptr;
    Text* placeholder_ = nullptr;
    Graphic* caret_ = nullptr;
};

}  // namespace pellora
