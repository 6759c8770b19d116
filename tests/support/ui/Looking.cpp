/*
 * Answers what is on screen now and waits until a target has come to rest. Each query builds its
 * own Sight and searches it, by name or by words. Waiting alternates between a look and an engine
 * step, with a RestWatch carrying position, size and alpha from one look to the next. A Sight
 * holds for one frame only, so none is kept across a step.
 */
#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/time/Clocks.h"
#include "engine/ui/ScrollView.h"
#include "support/Ui.h"
#include "support/ui/Sight.h"

namespace pellora {

namespace {
/// The node that the target names, or null; `shown` is that node or a visible part of it.
struct Sighting {
    Node* node = nullptr;
    // Points into the Sight that was searched, so it must not outlive that Sight.
    const PlacedNode* shown = nullptr;
};

// Starts with the node itself, so a named container counts as seen when any node below it is
// visible.
Node* namedAround(Node* node, std::string_view name) {
    while (node && node->name != name) node = node->parent();
    return node;
}

Sighting findTopmost(const Sight& sight, std::string_view target) {
    const auto name = nameIn(target);
    for (auto placed = sight.visible().rbegin(); placed != sight.visible().rend(); ++placed) {
        if (name) {
            if (Node* named = namedAround(placed->node, *name)) return {named, &*placed};
        } else if (wordsOn(*placed->node, placed->alpha).find(target) != std::string::npos) {
            return {placed->node, &*placed};
        }
    }
    return {};
}

bool isTapTarget(const Control* control) {
    return control && !dynamic_cast<const ScrollView*>(control);
}

/// Follows one node from frame to frame.
class RestWatch {
public:
    /// True once it has stood still for a moment. One that only stays near its place, or a control that
    /// cannot be tapped yet, is given longer: most transitions are over by then.
    bool isAtRest(const Sight& sight, const Sighting& seen) {
        if (!seen.node) {
            // Forgetting the node makes both counts start again at 0 when the target reappears.
            node_ = nullptr;
            return false;
        }
        const Rect bounds = seen.node->worldBounds();
        const bool same = node_ == seen.node;
        // The first look counts 0, so standing still takes five equal looks in a row.
        framesStill_ =
            same && bounds == lastBounds_ && seen.shown->alpha == lastAlpha_ ? framesStill_ + 1 : 0;
        framesNear_ = same && isNear(bounds, place_) ? framesNear_ + 1 : 0;
        // The place is where the count began, not the last position, so a slow drift cannot pass
        // as rest. At 20 units a frame, 60 is still near, and 80 starts a new place.
        if (framesNear_ == 0) place_ = bounds;
        node_ = seen.node;
        lastBounds_ = bounds;
        lastAlpha_ = seen.shown->alpha;

        // Comes before the tap test, so a control that stays covered still ends the wait after 45
        // near frames.
        if (framesNear_ >= nearFramesNeeded) return true;
        const auto* control = seen.node->getInParents<Control>();
        return framesStill_ >= stillFramesNeeded &&
               (!isTapTarget(control) || sight.isTappable(control->node()));
    }

private:
    static constexpr int stillFramesNeeded = 4;
    static constexpr int nearFramesNeeded = 45;

    static bool isNear(const Rect& a, const Rect& b) {
        constexpr float bobHeight = 60;
        constexpr float pulseShare = 0.3f;
        // The size may change by 30% of the diagonal: a place of 300 by 400 allows a difference of
        // 150.
        return length(a.centre() - b.centre()) <= bobHeight * Canvas::pixelsPerUnit() &&
               length(a.size() - b.size()) <= pulseShare * length(b.size());
    }

    Handle<Node> node_;
    Rect lastBounds_;
    Rect place_;
    float lastAlpha_ = 0;
    int framesStill_ = 0;
    int framesNear_ = 0;
};
}  // namespace

std::vector<std::string> visibleTexts() {
    const Sight sight;
    std::vector<std::string> texts;
    for (const PlacedNode& placed : sight.visible()) {
        std::string words = wordsOn(*placed.node, placed.alpha);
        if (!words.empty()) texts.push_back(std::move(words));
    }
    return texts;
}

// The part must lie within a single text; words spread over two nodes do not match.
bool showsText(std::string_view part) {
    const std::vector<std::string> texts = visibleTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::vector<std::string> tappableControls() {
    const Sight sight;
    std::vector<std::string> names;
    for (const PlacedNode& placed : sight.visible()) {
        const Node& node = *placed.node;
        if (isTapTarget(node.get<Control>()) && sight.isTappable(node)) names.push_back(node.name);
    }
    return names;
}

bool isVisible(std::string_view target) {
    return findTopmost(Sight(), target).node != nullptr;
}

void waitFor(std::string_view target, double limitSeconds) {
    RestWatch watch;
    // Time is counted in engine frames, not by the clock. The look comes before the limit test, so
    // a limit of 0 still looks once, but a motionless target needs at least four steps to pass.
    for (double waited = 0;; waited += frameSeconds) {
        const Sight sight;
        const Sighting seen = findTopmost(sight, target);
        if (watch.isAtRest(sight, seen)) return;
        if (waited >= limitSeconds) {
            const char* state = seen.node ? "still moving" : "not visible";
            throw UiError(fmt::format("\"{}\" is {} after {} s", target, state, limitSeconds));
        }
        engine().step();
    }
}

}  // namespace pellora
