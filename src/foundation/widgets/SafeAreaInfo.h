#pragma once

#include "foundation/core/Singleton.h"

namespace pellora {

/// The part of the screen that nothing covers, measured before its first frame. All is in screen pixels.
class SafeAreaInfo : public Singleton<SafeAreaInfo> {
public:
    using Singleton::Singleton;

    Rect GetSafeArea() const { return safeArea; }

    float SafeAreaHeight = 0;
    float UnsafeAreaHeightTop = 0;
    float UnsafeAreaHeightBottom = 0;
    /// In the middle of the screen's width.
    Vec2 SafeAreaTopPoint{0, 0};
    Vec2 SafeAreaBottomPoint{0, 0};

private:
    void onStart() override;

    Rect safeArea;
};

}  // namespace pellora
