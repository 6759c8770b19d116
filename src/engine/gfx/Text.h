#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/gfx/Font.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace pellora {

class TextLayout;

/// UTF-8 text in its node's rectangle. `color` is the colour of the letters; its alpha also fades the
/// outline, the shadow and emoji. Lengths are in node units. A side of the node that is zero sets no limit.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, float size = 48);
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// What a reader sees: the text without the colour tags that are in force.
    std::string plainText() const;

    Font font = Font::Default;
    /// The height of an em.
    float fontSize;
    Anchor alignment = Anchor::Centre;
    /// On: lines break between words to fit the width. Off: only at '\n'.
    bool wrap = false;
    /// On: text that does not fit gets smaller, down to `minScale` of `fontSize`. Beyond that it overflows.
    bool shrinkToFit = true;
    float minScale = 0.4f;
    /// Multiplies the usual distance between lines, which is 1.2 em.
    float lineSpacing = 1;
    /// Added to each space, in ems.
    float wordSpacing = 0;
    /// On: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> ... </color> colour a stretch of the text.
    /// Leave it off for anything that a player wrote.
    bool colorTags = false;

    /// The outline and the shadow shrink with the text.
    float outlineWidth = 0;
    Color outlineColor = Color::black();
    /// Zero means no shadow; a negative y drops it downwards.
    Vec2 shadowOffset{0, 0};
    Color shadowColor = Color::black().withAlpha(0.35f);

    /// The room it needs at `fontSize`, wrapped to `width` if `wrap` is on and `width` is above zero.
    Vec2 preferredSize(float width = 0) const;
    /// `fontSize` after shrinking.
    float fittedFontSize() const;
    int lineCount() const;

    /// Where a caret stands before that byte of `text()`: without width and as high as an em, in the
    /// node's own space. `text().size()` is the end.
    Rect caretRect(std::size_t byteOffset) const;
    /// The caret's place nearest to a point of the node's own space. It never splits a character.
    std::size_t caretAt(Vec2 point) const;

    void draw(Painter& painter) override;

private:
    /// Both bring the layout up to date with the fields; the second also fits it to the node.
    TextLayout& shaped() const;
    const TextLayout& fitted() const;

    std::string text_;
    mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace pellora
