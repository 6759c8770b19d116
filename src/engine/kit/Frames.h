// What a screen stands in: the sky, a dialog's box or a full page.
#pragma once

#include <string>

#include "engine/kit/ThickButton.h"

namespace pellora::kit {

/// The sky and the dunes, filling the canvas without distortion.
Image& backdrop(Node& parent);

/// On a screen wider than a page, the room on either side of the page-wide column in its middle; else 0.
float sideRoom();
/// The same for a screen `width` units wide, in the units of the widgets that ask.
float sideRoom(float width);

/// Dims and shields what lies behind a screen. It stays put while `screen` slides, and fades as that leaves.
Image& scrim(Node& screen);

/// A box in the middle of a scrim. It converts to its node, which stacks its children under the title and
/// grows to hold them.
class Dialog : public Component {
public:
    Dialog(Image& dimming, std::string title) : scrim_(dimming), firstTitle_(std::move(title)) {}

    operator Node&() const { return node(); }
    Text& title() const { return *title_; }
    /// Without a title the box closes up over its place.
    void setTitle(std::string text);
    Image& scrim() const { return scrim_; }
    /// Adds the cross, named "close", in the top right corner.
    Button& closeButton();

private:
    void onCreate() override;

    Image& scrim_;
    std::string firstTitle_;
    Text* title_ = nullptr;
};

Dialog& dialog(Node& screen, std::string title);

/// A screen that covers the canvas: the sky, a header with a title and a way back, and a body.
class Page : public Component {
public:
    explicit Page(std::string title) : firstTitle_(std::move(title)) {}

    Text& title() const { return *title_; }
    /// Named "close", at the right of the header.
    Button& closeButton() const { return *close_; }
    Node& header() const { return *header_; }
    /// The room under the header.
    Node& body() const { return *body_; }
    /// Leaves that much of the canvas's bottom uncovered, for the tab bar.
    void setBottomInset(float inset);

private:
    void onCreate() override;

    std::string firstTitle_;
    Text* title_ = nullptr;
    Button* close_ = nullptr;
    Node* header_ = nullptr;
    Node* body_ = nullptr;
};

Page& page(Node& screen, std::string title);

/// A few words over everything, which fade away by themselves. A new one replaces the last. It stands clear
/// of dialogs, of the controls that a press would reach, and of nodes that carry `KeepClear`.
void toast(const std::string& text);

/// Marks a place that a player works in without controls of its own, such as a tray that pieces are dragged
/// from, so that toasts stay off it.
class KeepClear : public Component {};

}  // namespace pellora::kit
