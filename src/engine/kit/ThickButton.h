#pragma once

#include <string>

#include "engine/kit/Basics.h"
#include "engine/ui/Button.h"

namespace pellora::kit {

/// The look of a button: a glossy face on a lower lip, which sinks when pressed and dims when it cannot be.
/// The setters chain. Labels, icons and pictures line up in the order of the calls, are sized by the button's
/// height (so call `sized` first) and shrink together to fit its width.
class ThickButton : public Component {
public:
    /// Dresses `control`, which must be on the same node.
    ThickButton(Button& control, Tone tone) : control_(control), tone_(tone) {}

    ThickButton& sized(float width, float height);
    ThickButton& at(float x, float y);
    ThickButton& at(Anchor anchor, float x, float y);
    ThickButton& tone(Tone tone);
    /// The first call adds the label; later ones change its text.
    ThickButton& label(std::string text);
    ThickButton& icon(std::string glyph);
    ThickButton& picture(std::string_view art);

    /// Takes what `Event::add` takes: an owner, and its method or a callback.
    template <class Listener, class Callback>
    ThickButton& onClick(Listener&& listener, Callback callback) {
        control_.onClick.add(std::forward<Listener>(listener), std::move(callback));
        return *this;
    }

    Button& control() const { return control_; }
    /// Valid once `label` or `icon` has been called.
    Text& text() const { return *label_; }
    Text& glyph() const { return *icon_; }
    /// The part that sinks, for anything else that should sink with it.
    Node& face() const { return face_->node(); }

private:
    void onCreate() override;
    void showPressed(bool pressed);
    float contentSize() const;

    Button& control_;
    Tone tone_;
    Shape* lip_ = nullptr;
    Shape* face_ = nullptr;
    Shape* gloss_ = nullptr;
    Node* content_ = nullptr;
    Handle<Text> label_;
    Handle<Text> icon_;
};

/// `name` is what scripts tap it by. `Control` may be any kind of button.
template <class Control = Button>
ThickButton& button(Node& parent, std::string name, Tone tone = Tone::Plain) {
    Node& node = parent.addChild(std::move(name));
    return node.add<ThickButton>(node.add<Control>(), tone)
        .sized(metrics::buttonWidth, metrics::buttonHeight);
}

/// A small square one with only an icon.
ThickButton& iconButton(Node& parent, std::string name, std::string glyph, Tone tone = Tone::Plain);

/// A button with no look of its own: whatever is put under it shrinks a little while it is pressed.
Button& tapArea(Node& parent, std::string name);

/// The dark pill with the gem balance. The whole pill is the button `name`, which has a green plus.
struct GemCounter {
    Button& button;
    Node& gem;
    Text& amount;
};
GemCounter gemCounter(Node& parent, std::string name);

}  // namespace pellora::kit
