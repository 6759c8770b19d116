/*
 * Turns a target, either "#name" or the words on a control, into pointer, wheel and key input for
 * the engine. A tap ranks the controls found through a fresh Sight and presses the first one a
 * press can reach, wheeling scroll views only when none can be. Input is fed first and the engine
 * stepped straight after, so a call returns with that frame already run. Such a step may remove
 * nodes, which is why candidates are kept as Handles and tested again before use.
 */
#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "support/Ui.h"
#include "support/ui/Sight.h"

namespace pellora {

namespace {
// Ordered from worst to best, because matches are compared with > and std::max.
enum class Match { None, Part, OtherCase, Exact };

Match matchOf(const Control& control, std::string_view target) {
    if (const auto name = nameIn(target)) return control.node().name == *name ? Match::Exact : Match::None;
    // By words a scroll view never matches; by "#name" it can, as that case has already returned.
    if (dynamic_cast<const ScrollView*>(&control)) return Match::None;

    Match best = Match::None;
    for (const Text* text : control.node().getAllInChildren<Text>()) {
        // Words inside a nested control count for that inner control, not for the one around it.
        if (text->node().getInParents<Control>() != &control) continue;
        const std::string label = wordsOn(text->node(), text->node().alpha);
        if (label == target) return Match::Exact;
        if (equalsIgnoreCase(label, target)) best = Match::OtherCase;
        // For the target "Play", the label "Play again" gives Part, "PLAY" gives OtherCase and
        // "Play" gives Exact.
        if (label.find(target) != std::string::npos) best = std::max(best, Match::Part);
    }
    return best;
}

/// The best matches among the visible controls and those in visible scroll views, topmost first.
std::vector<Handle<Node>> findControls(const Sight& sight, std::string_view target) {
    std::vector<Handle<Node>> found;
    // Starting at Part keeps None from ever equalling the best, so controls that do not match are
    // not collected.
    Match best = Match::Part;
    const auto consider = [&](const Control* control) {
        const Match match = control && control->live() ? matchOf(*control, target) : Match::None;
        if (match > best) found.clear();
        best = std::max(best, match);
        if (match == best) found.emplace_back(control->node());
    };
    for (auto placed = sight.visible().rbegin(); placed != sight.visible().rend(); ++placed) {
        consider(placed->node->get<Control>());
        if (const auto* view = placed->node->get<ScrollView>()) {
            // This includes controls scrolled out of sight, which tap can wheel to. One in sight
            // is listed twice, which merely repeats a try.
            for (const Control* inside : view->content().getAllInChildren<Control>()) consider(inside);
        }
    }
    return found;
}

/// Wheels each scroll view around the node, the outermost first, until the node is in its middle.
void wheelTo(const Node& node) {
    const Handle<ScrollView> view = node.parent()->getInParents<ScrollView>();
    if (!view) return;
    // Worked out before the outer views move: their frames may remove the node, so it is not read
    // after this. With an offset of 300, a centring offset of 100 and a step of 50, this gives 4
    // notches.
    const float notches = (view->offset() - view->offsetCentring(node)) / ScrollView::wheelStep;
    wheelTo(view->node());
    if (!view || notches == 0) return;

    // The pointer must rest where this view is the innermost one, not over another view nested in
    // it.
    const auto point = Sight().pointOn(view->node(), [&](const PointerHit& hit) {
        return hit.node && view == hit.node->getInParents<ScrollView>();
    });
    if (!point) return;
    input().feedPointerMove(*point);
    turnWheel(notches);
}

bool tapIfReachable(const Handle<Node>& node) {
    const auto point = node ? Sight().pointOn(*node) : std::nullopt;
    if (point) tapAt(*point);
    return point.has_value();
}
}  // namespace

void tap(std::string_view target) {
    const std::vector<Handle<Node>> controls = findControls(Sight(), target);
    if (controls.empty()) throw UiError(fmt::format("no visible control \"{}\"", target));

    // Controls within reach go first, so nothing is scrolled without need.
    if (std::any_of(controls.begin(), controls.end(), tapIfReachable)) return;
    for (const Handle<Node>& node : controls) {
        if (node) wheelTo(*node);
        if (tapIfReachable(node)) return;
    }
    const Node* cover = controls.front() ? hitAt(controls.front()->worldPosition()).node : nullptr;
    throw UiError(fmt::format("\"{}\" is covered{}", target, cover ? " by #" + cover->name : ""));
}

void tapAt(Vec2 screenPoint) {
    pressPointer(screenPoint);
    releasePointer();
}

void dragPointer(Vec2 from, Vec2 to, int frames) {
    pressPointer(from);
    // The press already covers `from`, so moves start at 1: four frames give 0.25, 0.5, 0.75 and
    // 1.
    for (int i = 1; i <= frames; ++i)
        movePointer(mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    releasePointer();
}

void pressPointer(Vec2 screenPoint) {
    input().feedPointerDown(screenPoint);
    engine().step();
}

void movePointer(Vec2 screenPoint) {
    input().feedPointerMove(screenPoint);
    engine().step();
}

void releasePointer() {
    input().feedPointerUp(input().pointerPosition());
    engine().step();
}

void turnWheel(float notches) {
    input().feedWheel(notches);
    engine().step();
}

void pressKey(Key key, bool control) {
    input().feedKey(key, control);
    engine().step();
}

void pressBack() {
    pressKey(Key::Back);
}

void typeText(std::string_view text) {
    if (!InputField::editedField()) throw UiError("no field is being edited");
    input().feedText(std::string(text));
    engine().step();
}

}  // namespace pellora
