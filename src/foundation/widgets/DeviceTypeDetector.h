#pragma once

#include "engine/scene/Component.h"

namespace pellora {

/// Tells a phone from a tablet by the screen's diagonal. It outlives its scene.
class DeviceTypeDetector : public Component {
public:
    enum class DeviceCategory { Phone, Tablet, Unknown };

    static inline Handle<DeviceTypeDetector> instance;

    static float GetScreenSizeInInches();
    DeviceCategory GetDeviceType();
    /// `Unknown` until `GetDeviceType` has run.
    DeviceCategory CurrentDeviceCategory() const { return category_; }

private:
    void onCreate() override;

    DeviceCategory category_ = DeviceCategory::Unknown;
};

}  // namespace pellora
