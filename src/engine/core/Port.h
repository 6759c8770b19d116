// How a folder calls one further down the list, which it may not include: it declares the operations it
// needs as an interface (a "port"), and the app, or a test, connects an implementation.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/AppLocal.h"

namespace pellora {

namespace detail {
template <class Port>
struct Socket {
    std::unique_ptr<Port> connected;
};
}  // namespace detail

/// Makes a new `Implementation` the running app's `Port`, in place of any earlier one.
template <class Port, class Implementation, class... Args>
Implementation& connectPort(Args&&... args) {
    auto& connected = appLocal<detail::Socket<Port>>().connected;
    connected = std::make_unique<Implementation>(std::forward<Args>(args)...);
    return static_cast<Implementation&>(*connected);
}

/// None if nothing is connected.
template <class Port>
Port* connectedPort() {
    return appLocal<detail::Socket<Port>>().connected.get();
}

/// Throws if nothing is connected.
template <class Port>
Port& port() {
    const auto& connected = appLocal<detail::Socket<Port>>().connected;
    if (!connected) throw std::logic_error(std::string("Nothing is connected to ") + typeid(Port).name());
    return *connected;
}

}  // namespace pellora
