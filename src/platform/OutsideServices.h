#pragma once

namespace pellora::platform {

/// Gives every outside service its default driver. It is the last step of `open`, and contacts nobody.
void connectOutsideServices();

}  // namespace pellora::platform
