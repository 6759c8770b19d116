// A named sound that sources can play.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/Synth.h"

namespace pellora {

/// Only a recipe, and so cheap to make: it is synthesised when a device first needs it.
struct AudioClip {
    std::string name;
    Recipe recipe;
    float seconds = recipe.seconds();
};

using Clip = std::shared_ptr<const AudioClip>;

inline Clip makeClip(std::string name, Recipe recipe) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(recipe)});
}

}  // namespace pellora
