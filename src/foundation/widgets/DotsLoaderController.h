#pragma once

#include <vector>

#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace pellora {

/// A row of dots that pulse one after another while something loads. Each dot has a node of its own.
class DotsLoaderController : public Component {
public:
    DotsLoaderController(Node& loader, std::vector<Handle<Graphic>> dots)
        : loader(loader), ScreenLoaderDots(std::move(dots)) {}

    /// Seconds in which a dot shrinks or grows, and by which it follows the dot before it.
    float time = 0.7f;
    float addDelay = 0.35f;
    /// The scale of a shrunken dot.
    Vec2 startPos{0.2f, 0.2f};

    /// Ignored while the dots run.
    void showLoader();
    void hideLoader();

private:
    void onDestroy() override { stopDots(); }

    void startLoader();
    void startAnim(Graphic& dot);
    void endAnim(Graphic& dot);
    void pulse(Graphic& dot, float alpha, Vec2 scale, float delay,
               void (DotsLoaderController::*next)(Graphic&));
    void stopDots() const;

    Handle<Node> loader;
    std::vector<Handle<Graphic>> ScreenLoaderDots;
    bool isScreenLoaderStarted = false;
};

}  // namespace pellora
