// Controls that hold a value, and the scrolling list.
#pragma once

#include <string>
#include <vector>

#include "engine/kit/Style.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace pellora::kit {

/// A switch whose knob slides to the right and turns its track green.
Toggle& toggle(Node& parent, std::string name);

Dropdown& dropdown(Node& parent, std::string name, std::vector<std::string> options);

InputField& inputField(Node& parent, std::string name, std::string placeholder = {});

/// A vertical view that fills `parent`, with a slim bar at its right edge. Its content has no layout.
ScrollView& scrollView(Node& parent, std::string name);

/// The same, with a content that stacks its children from the top and makes them as wide as the view less
/// the margins.
ScrollView& scrollList(Node& parent, std::string name, float spacing = metrics::gap);

}  // namespace pellora::kit
