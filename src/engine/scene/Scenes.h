#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace pellora {

/// A load or unload under way. It is carried out on a later frame.
struct SceneOperation {
    bool done = false;
    /// 0.9 once only the activation is left.
    float progress = 0;
    /// Off holds a load back just before its objects are made.
    bool allowActivation = true;
};

enum class LoadMode { Additive, Replace };

/// The root of the scene tree. Each loaded scene is one node under it, beside the objects that outlive
/// scenes.
class Scenes : public Owner {
public:
    using Builder = std::function<void(Node& sceneRoot)>;

    Scenes();

    /// Scenes are numbered in the order of these calls.
    void define(std::string name, Builder build);
    /// An unknown name is logged, and its operation never ends.
    std::shared_ptr<SceneOperation> load(std::string name, LoadMode mode = LoadMode::Additive);
    /// Builds the scene inside the call. Throws for an unknown name.
    Node& loadNow(const std::string& name);
    std::shared_ptr<SceneOperation> unload(std::string name);
    bool isLoaded(std::string_view name) const;

    /// The active scene is the one loaded longest; with none, its name is empty and its number -1.
    std::string activeName() const;
    int activeIndex() const;

    /// A new top-level node of the active scene.
    Node& create(std::string name);
    /// A new top-level node that outlives every scene.
    Node& createPersistent(std::string name);
    /// Lets the node outlive its scene. It becomes a top-level node.
    void keep(Node& node);

    Node& root() { return root_; }
    /// The first active node of that name, or null.
    Node* find(std::string_view name) const;
    /// The first T on an active node, or null.
    template <class T>
    T* find() const {
        return root_.getInChildren<T>();
    }
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        return root_.getAllInChildren<T>(includeInactive);
    }

private:
    friend class Engine;
    friend class Node;

    struct Definition {
        std::string name;
        Builder build;
    };

    int indexOf(std::string_view name) const;
    Node* activeScene() const;

    void startComponents();
    /// Calls `hook` on each live component that has started, oldest first.
    void broadcast(const std::function<void(Component&)>& hook);
    void destroyDoomed();
    void destroyAll();

    Node root_{"root"};
    Node& persistent_;
    std::vector<Definition> definitions_;
    std::vector<Handle<Component>> components_;
    std::vector<Handle<Node>> doomed_;
};

Scenes& scenes();

}  // namespace pellora
