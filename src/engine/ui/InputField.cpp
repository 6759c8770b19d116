/*
 * Edits UTF-8 text at a caret that is counted in characters, in the order of typing. What the
 * label shows is kept apart, since it may be reordered or masked, and `shownCaretPlaces_` maps a
 * caret index to its place there. Typed input passes through `handleKey` or `insert` into
 * `replace`, which updates text, caret and label before it notifies. Late in the frame the label
 * is sized, scrolled to the caret and the blink set. `edited_` names the one field that takes
 * input.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Text.h"
#include "engine/time/Clocks.h"

namespace pellora {

namespace {
constexpr std::string_view maskDot = "•";
constexpr float caretWidth = 4;
constexpr double blinkPeriod = 1;
constexpr float placeholderAlpha = 0.45f;
/// The distance between lines, in heights of the caret.
constexpr float linePitch = 1.2f;

// In "aéb" index 2 is byte 3, because é takes two bytes. A negative index gives 0, on which
// Backspace at the start relies.
size_t byteOffset(std::string_view text, int index) {
    return index <= 0 ? 0 : firstCharacters(text, index).size();
}

/// Valid UTF-8 without control characters. Tabs become blanks, and so do line breaks that are not kept.
std::string printable(std::string_view text, bool keepLineBreaks) {
    std::u32string kept;
    for (const char32_t code : decodeUtf8(text)) {
        if (code == U'\n' || code == U'\t') {
            // A carriage return falls under the dropped control characters, so a Windows line end
            // leaves a single break.
            kept += code == U'\n' && keepLineBreaks ? U'\n' : U' ';
        } else if (code >= U' ' && code != U'\x7F') {
            kept += code;
        }
    }
    return encodeUtf8(kept);
}
}  // namespace

void InputField::onCreate() {
    viewport_ = &node().addChild("viewport").stretch();
    viewport_->masks = true;

    placeholder_ = &viewport_->addChild("placeholder").stretch().add<Text>();
    placeholder_->color.a = placeholderAlpha;
    label_ = &viewport_->addChild("text").anchor(Anchor::TopLeft).add<Text>();
    // Text that outgrows the field scrolls instead of shrinking.
    label_->shrinkToFit = false;
    // As a child of the label, the caret scrolls along with the text.
    caret_ = &label_->node().addChild("caret").setActive(false).add<Image>();
    // Writes to both texts, so it has to follow their creation.
    setMultiLine(false);
}

void InputField::setMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    for (Text* part : {label_, placeholder_}) {
        part->wrap = multiLine;
        part->alignment = multiLine ? Anchor::TopLeft : Anchor::Left;
    }
}

void InputField::setMasked(bool masked) {
    masked_ = masked;
    showText();
}

void InputField::setText(std::string_view text) {
    if (text == text_) return;
    setTextWithoutNotify(text);
    // Listeners get a copy, which stays the same even if one of them changes the text.
    onValueChanged.raise(std::string(text_));
}

void InputField::setTextWithoutNotify(std::string_view text) {
    text_ = text;
    // `moveCaret` clamps against `text_`, so the new text must be in place.
    moveCaret(characterCount(text_));
    showText();
}

void InputField::showText() {
    // Arabic and Hebrew are shown joined and from right to left while they are typed, as they are drawn
    // later.
    VisualText shown = inVisualOrderWhileTyped(text_);
    if (masked_) {
        shown.text.clear();
        // One dot per character shows nothing of the order, so below each caret index maps to
        // itself.
        for (int left = characterCount(text_); left > 0; --left) shown.text += maskDot;
        for (int place = 0; place < static_cast<int>(shown.caretPlaces.size()); ++place) {
            shown.caretPlaces[place] = place;
        }
    }
    shownCaretPlaces_ = std::move(shown.caretPlaces);
    label_->setText(shown.text);
    placeholder_->node().setActive(text_.empty());
}

void InputField::beginEdit() {
    if (editing() || !live()) return;
    // The other field ends first and raises its events while this one is not yet being edited.
    if (edited_) edited_->endEdit();
    edited_ = this;
    moveCaret(characterCount(text_));
    onEditingChanged.raise(true);
}

void InputField::endEdit() {
    if (!editing()) return;
    // Cleared before the events, so a listener that calls `endEdit` again does nothing.
    edited_ = nullptr;
    onEditingChanged.raise(false);
    onEndEdit.raise(std::string(text_));
}

void InputField::handleUp(const PointerEvent& event) {
    if (!event.inside) return;
    // The first tap leaves the caret at the end, ready to add or to delete.
    if (editing()) moveCaretNear(label_->node().worldTransform().inverse().apply(event.position));
    beginEdit();
}

void InputField::onUpdate() {
    if (!editing()) return;
    const Node* captor = input().captor();
    // Editing also ends when something outside this field's branch captures the input, such as an
    // open dropdown list.
    if (!interactable() || (captor && !node().isUnder(*captor))) return endEdit();

    for (const auto& entry : input().frame().typed) {
        // A key or a listener may end the edit halfway through; the rest of this frame's input is
        // then dropped.
        if (!editing()) break;
        if (const auto* stroke = std::get_if<KeyStroke>(&entry)) {
            handleKey(*stroke);
        } else {
            insert(std::get<std::string>(entry));
        }
    }
}

void InputField::handleKey(KeyStroke stroke) {
    const Rect caret = caretRect();
    // Measured from the caret's centre, this reaches into the next line: a caret 50 high with line
    // spacing 1 gives 60. Y grows upwards, so Up adds it.
    const Vec2 oneLine{0, caret.size().y * linePitch * label_->lineSpacing};
    switch (stroke.key) {
        case Key::Back: return endEdit();
        case Key::Enter: return multiLine_ ? insert("\n") : endEdit();
        // At the start this is the empty range -1 to 0, which `replace` leaves without a notice.
        case Key::Backspace: return replace(caretIndex_ - 1, caretIndex_, "");
        case Key::Delete: return replace(caretIndex_, caretIndex_ + 1, "");
        case Key::Left: return moveCaret(caretIndex_ - 1);
        case Key::Right: return moveCaret(caretIndex_ + 1);
        case Key::Up: return moveCaretNear(caret.centre() + oneLine);
        case Key::Down: return moveCaretNear(caret.centre() - oneLine);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(characterCount(text_));
        case Key::V:
            if (stroke.control && input().readClipboard) insert(input().readClipboard());
            return;
        default: return;
    }
}

void InputField::insert(std::string_view typed) {
    std::string added = printable(typed, multiLine_);
    // With a limit of 10 and 8 characters present, "abcd" is cut to "ab", at a character boundary.
    // Text already over the limit leaves no room, and nothing is added. A limit of 0 or less means
    // none.
    if (characterLimit > 0) added.resize(byteOffset(added, characterLimit - characterCount(text_)));
    replace(caretIndex_, caretIndex_, added);
}

void InputField::replace(int first, int last, std::string_view replacement) {
    // Replacing 1 to 3 of "abcd" by "X" makes the head "aX" and the whole "aXd"; the caret lands
    // after the head, at 2.
    const std::string head = text_.substr(0, byteOffset(text_, first)).append(replacement);
    std::string changed = head + text_.substr(byteOffset(text_, last));
    if (changed == text_) return;

    text_ = std::move(changed);
    moveCaret(characterCount(head));
    showText();
    onValueChanged.raise(std::string(text_));
}

void InputField::moveCaret(int index) {
    caretIndex_ = std::clamp(index, 0, characterCount(text_));
    // Restarts the blink, so the caret is lit right after each move or keystroke.
    caretMovedAt_ = clocks().realTime();
}

Rect InputField::caretRect() const {
    // An index without a known place is used directly as its own place.
    const bool known = caretIndex_ < static_cast<int>(shownCaretPlaces_.size());
    return label_->caretRect(
        byteOffset(label_->text(), known ? shownCaretPlaces_[caretIndex_] : caretIndex_));
}

void InputField::moveCaretNear(Vec2 point) {
    // The way back from shown to typed order: in masked text, where a dot takes three bytes, byte
    // 6 is place 2 and so index 2.
    const int place = characterCount(std::string_view(label_->text()).substr(0, label_->caretAt(point)));
    const auto found = std::find(shownCaretPlaces_.begin(), shownCaretPlaces_.end(), place);
    moveCaret(found == shownCaretPlaces_.end() ? place : static_cast<int>(found - shownCaretPlaces_.begin()));
}

void InputField::onLateUpdate() {
    fitLabel();
    // Lit in the first half of each period since the last move, in real time.
    const bool lit = std::fmod(clocks().realTime() - caretMovedAt_, blinkPeriod) < blinkPeriod / 2;
    caret_->node().setActive(editing() && lit);
}

void InputField::fitLabel() {
    Node& box = label_->node();
    const Vec2 room = viewport_->size();
    const Vec2 wanted = label_->preferredSize(room.x);
    // Only one direction grows: height with line breaks, width without, plus room for a caret at
    // the end. Neither side falls below the viewport, so the scroll limit below is not negative.
    const Vec2 size = multiLine_ ? Vec2(room.x, std::max(room.y, wanted.y))
                                 : Vec2(std::max(room.x, wanted.x + caretWidth), room.y);
    box.sized(size.x, size.y);

    if (editing()) {
        const Rect caret = caretRect();
        // The label's origin is its centre; the scroll counts from its left and top edges.
        const float fromLeft = caret.min.x + size.x / 2;
        const float fromTop = size.y / 2 - caret.max.y;
        // Scrolls just far enough to show the caret: in a room 300 wide, a caret at 500 moves the
        // scroll from 0 to 504 - 300 = 204, and a caret left of the scroll pulls it back.
        scroll_.x = std::max(std::min(scroll_.x, fromLeft), fromLeft + caretWidth - room.x);
        scroll_.y = std::max(std::min(scroll_.y, fromTop), fromTop + caret.size().y - room.y);
        caret_->node().sized(caretWidth, caret.size().y).at(caret.min.x + caretWidth / 2, caret.centre().y);
    }
    // Outside editing the text returns to its beginning.
    const Vec2 mostScroll = editing() ? size - room : Vec2(0);
    scroll_ = {std::clamp(scroll_.x, 0.0f, mostScroll.x), std::clamp(scroll_.y, 0.0f, mostScroll.y)};
    box.at(-scroll_.x, scroll_.y);
}

}  // namespace pellora
