// Texts, pictures, boxes and indicators.
#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/Image.h"
#include "engine/gfx/Shape.h"
#include "engine/gfx/Text.h"
#include "engine/kit/Style.h"
#include "engine/ui/Layout.h"

namespace pellora::kit {

/// One line with a soft shadow. Its node has no width until it is given one; then the text shrinks to fit.
Text& label(Node& parent, std::string text, float size = fontSize::body, Color color = colors::text);
/// A label whose node is as wide as its text, for rows.
Text& word(Node& parent, std::string text, float size = fontSize::body, Color color = colors::text);
/// Wraps at `width`; its node is as high as its text.
Text& paragraph(Node& parent, std::string text, float width = metrics::dialogInnerWidth,
                float size = fontSize::body);
/// One of `icons`, in a square.
Text& icon(Node& parent, std::string glyph, float size, Color color = colors::text);
/// `assets/art/<art>.svg`, as large as fits a square.
Image& picture(Node& parent, std::string_view art, float size);
/// The game's name in letters of sand colours.
Text& logo(Node& parent, float size = 240);

/// A dialog's violet box with its bright edge.
Shape& panel(Node& parent, std::string name);
/// A dark, translucent box.
Shape& card(Node& parent, std::string name, float radius = metrics::cardRadius);
/// The darkest box, for what lies sunk into a panel.
Shape& well(Node& parent, std::string name, float radius = metrics::cardRadius);

/// Both are as long as their children need; a row is `height` high and a column `width` wide.
HorizontalLayout& row(Node& parent, float height, float spacing = metrics::gap);
VerticalLayout& column(Node& parent, float width, float spacing = metrics::gap);
/// Scales a row down whenever it is wider than its parent less `margin` on each side.
void keepWithinParent(Node& row, float margin = 0);

/// A golden bar in a dark track. Returns the bar: set its `fillAmount`, and place its node's parent.
Shape& progressBar(Node& parent, float width, float height);
/// The red dot on the top right corner of `parent` that asks for attention.
Shape& badge(Node& parent);
/// An arc in a faint ring. Returns the node to turn.
Node& spinner(Node& parent, float size);

}  // namespace pellora::kit
