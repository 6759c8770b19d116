#pragma once

#include "engine/gfx/Image.h"
#include "engine/gfx/Text.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/Ui.h"

namespace pellora {

/// An empty canvas, and plain widgets to put on it.
class UiTest : public EngineTest {
protected:
    /// The screen point of a place on the canvas.
    Vec2 at(float x, float y) const { return canvas.worldTransform().apply({x, y}); }

    static Node& box(Node& parent, std::string name, Vec2 place, Vec2 size = {200, 200}) {
        return parent.addChild(std::move(name)).at(place.x, place.y).sized(size.x, size.y);
    }

    /// Labelled with its name, which each click adds to `clicks`.
    Button& button(Node& parent, const std::string& name, Vec2 place, Vec2 size = {200, 200}) {
        Node& node = box(parent, name, place, size);
        node.addChild("label").stretch().add<Text>(name);
        auto& made = node.add<Button>();
        made.onClick.add(canvas, [this, name] { clicks.push_back(name); });
        return made;
    }

    /// Covers the whole canvas and blocks the pointer.
    Node& backdrop(float alpha) {
        Node& node = canvas.addChild("backdrop").stretch();
        node.add<Image>(Color::black().withAlpha(alpha)).blocksPointer = true;
        return node;
    }

    Node& canvas = scenes().create("canvas").add<Canvas>().node();
    std::vector<std::string> clicks;
};

}  // namespace pellora
