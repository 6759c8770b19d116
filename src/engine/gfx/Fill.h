#pragma once

namespace pellora {

/// How a graphic that is only partly filled is cut.
enum class FillMethod {
    /// From the left.
    Horizontal,
    /// Clockwise from the top.
    Radial,
};

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    /// The share that shows, 0..1.
    float amount = 1;
};

}  // namespace pellora
