// Components of which the app keeps exactly one.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/scene/Scenes.h"

namespace pellora {

/// The class's own name, without namespaces.
std::string className(const std::type_info& type);

/// A T on a new child of `parent` that is named after the class.
template <class T, class... Args>
T& addNamed(Node& parent, Args&&... args) {
    return parent.addChild(className(typeid(T))).template add<T>(std::forward<Args>(args)...);
}

/// The creation rule of a component that lasts as long as the app: the first one is recorded in `instance`
/// and outlives its scene, and any later one destroys its node. True for the first.
template <class T>
bool claimInstance(Handle<T>& instance, T& component) {
    if (instance && instance != &component) {
        component.node().destroy();
        return false;
    }
    instance = component;
    scenes().keep(component.node());
    return true;
}

/// The base of a component that is found or made on demand. A subclass that overrides `onCreate` calls this
/// one first.
template <class T>
class Singleton : public Component {
public:
    /// With `dontdestroy` the first instance outlives its scene.
    explicit Singleton(bool dontdestroy = false) : dontdestroy(dontdestroy) {}

    /// The known instance, else one in the loaded scenes, else a new one on a node named after the class.
    static T& Instance() {
        if (m_instance) return *m_instance;
        const std::lock_guard lock(m_lock);
        if (!m_instance) m_instance = scenes().find<T>();
        if (!m_instance) m_instance = scenes().create(className(typeid(T))).template add<T>();
        return *m_instance;
    }

    /// The known instance or null; for teardown code, which must not make a new one.
    static T* existing() { return m_instance.get(); }

protected:
    void onCreate() override {
        if (!m_instance) {
            m_instance = static_cast<T*>(this);
            if (dontdestroy) scenes().keep(node());
        } else if (m_instance.get() != this) {
            node().destroy();
        }
    }

private:
    static inline Handle<T> m_instance;
    static inline std::recursive_mutex m_lock;

    bool dontdestroy;
};

}  // namespace pellora
