/*
 * Owns the tree's root and runs the scenes under it, next to one persistent node that outlives
 * them. Loading and unloading are sequences that wait a frame, then wait for permission, and only
 * then change the tree. Nodes to be destroyed and all components are held in lists of handles,
 * which the sweeps here walk by index because the hooks they call may add to them. A handle whose
 * target is gone reads as null and is skipped.
 */
#include "engine/scene/Scenes.h"

#include <stdexcept>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/time/Sequence.h"

namespace pellora {

namespace {
// Skips an inactive node with its whole subtree, unlike `Node::find`.
Node* findActive(const Node& node, std::string_view name) {
    for (Node* child : node.children()) {
        if (!child->activeSelf()) continue;
        if (child->name == name) return child;
        if (Node* match = findActive(*child, name)) return match;
    }
    return nullptr;
}

// The parameters are taken by value because the sequence outlives the call that starts it.
Sequence carryOut(std::shared_ptr<SceneOperation> operation, Action change) {
    co_await nextFrame();
    // Progress stays at 0.9 until the caller allows activation.
    operation->progress = 0.9f;
    while (!operation->allowActivation) co_await nextFrame();
    change();
    // What the change destroys goes at the end of this frame.
    co_await nextFrame();
    operation->progress = 1;
    operation->done = true;
}
}  // namespace

Scenes::Scenes() : persistent_(root_.addChild("persistent")) {}

void Scenes::define(std::string name, Builder build) {
    definitions_.push_back({std::move(name), std::move(build)});
}

std::shared_ptr<SceneOperation> Scenes::load(std::string name, LoadMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    if (indexOf(name) < 0) {
        logError("No scene named {}", name);
        return operation;
    }
    startSequence(this, carryOut(operation, [this, name = std::move(name), mode] {
                      for (Node* scene : root_.children()) {
                          // This only queues the old scenes, so the list is not changed during the
                          // walk. They are doomed from here on, so `create` called by the new
                          // scene's builder already lands in the new scene.
                          if (mode == LoadMode::Replace && scene != &persistent_) scene->destroy();
                      }
                      loadNow(name);
                  }));
    return operation;
}

Node& Scenes::loadNow(const std::string& name) {
    const int index = indexOf(name);
    if (index < 0) throw std::invalid_argument("No scene named " + name);
    Node& scene = root_.addChild(name);
    // Keeps the persistent node last, so its objects are drawn over the scenes within the same
    // sort order.
    persistent_.bringToFront();
    definitions_[index].build(scene);
    return scene;
}

std::shared_ptr<SceneOperation> Scenes::unload(std::string name) {
    auto operation = std::make_shared<SceneOperation>();
    startSequence(this, carryOut(operation, [this, name = std::move(name)] {
                      for (Node* scene : root_.children()) {
                          if (scene != &persistent_ && scene->name == name) scene->destroy();
                      }
                  }));
    return operation;
}

bool Scenes::isLoaded(std::string_view name) const {
    return std::any_of(root_.children().begin(), root_.children().end(), [&](const Node* scene) {
        return scene != &persistent_ && scene->name == name && !scene->doomed();
    });
}

std::string Scenes::activeName() const {
    const Node* scene = activeScene();
    return scene ? scene->name : "";
}

int Scenes::activeIndex() const {
    return indexOf(activeName());
}

Node& Scenes::create(std::string name) {
    Node* scene = activeScene();
    // With no scene loaded, the new node goes under the persistent one.
    return (scene ? *scene : persistent_).addChild(std::move(name));
}

Node& Scenes::createPersistent(std::string name) {
    return persistent_.addChild(std::move(name));
}

void Scenes::keep(Node& node) {
    // A node already there is left alone, as moving it again would make it the last child.
    if (node.parent() != &persistent_) node.setParent(persistent_);
}

Node* Scenes::find(std::string_view name) const {
    return findActive(root_, name);
}

int Scenes::indexOf(std::string_view name) const {
    for (size_t i = 0; i < definitions_.size(); ++i) {
        if (definitions_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Node* Scenes::activeScene() const {
    for (Node* scene : root_.children()) {
        // The first scene still standing counts as the active one, so adding another does not
        // change it.
        if (scene != &persistent_ && !scene->doomed()) return scene;
    }
    return nullptr;
}

void Scenes::startComponents() {
    // By index: a start may make more components, and they start in the same sweep.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        // Components that are not live yet are passed over and get their start in a later sweep,
        // once they are.
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        guarded([component] { component->onStart(); });
    }
}

void Scenes::broadcast(const std::function<void(Component&)>& hook) {
    // The count is fixed up front, so components made by a hook wait for the next broadcast.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component* component = components_[i].get();
        if (component && component->live_ && component->started_) guarded([&] { hook(*component); });
    }
}

void Scenes::destroyDoomed() {
    if (doomed_.empty()) return;
    // The size is read again each time, so nodes doomed by an `onDestroy` hook go in the same
    // sweep. A node already deleted along with its parent shows up as null.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (Node* node = doomed_[i].get()) node->destroyNow();
    }
    doomed_.clear();
    std::erase_if(components_, [](const Handle<Component>& component) { return !component; });
}

void Scenes::destroyAll() {
    // Scenes first, since their objects say goodbye to the persistent ones; those go newest first.
    while (Node* scene = activeScene()) {
        scene->destroy();
        // Carried out at once, so one scene is gone completely before the next is touched.
        destroyDoomed();
    }
    while (!persistent_.children().empty()) {
        // Taken afresh on each round, since the hooks may add or remove persistent objects.
        persistent_.children().back()->destroy();
        destroyDoomed();
    }
}

Scenes& scenes() {
    return appLocal<Scenes>();
}

}  // namespace pellora
