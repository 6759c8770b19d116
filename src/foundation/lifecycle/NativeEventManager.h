// Turns the platform's pause, resume and low-memory messages into app state.
#pragma once

#include "engine/scene/Component.h"

namespace pellora {

/// Coming back from the background during play starts a new session and may show an ad.
class NativeEventManager : public Component {
public:
    static inline Handle<NativeEventManager> instance;

    static void ReceivedMemoryWarning();

private:
    void onCreate() override;
    void onPause(bool paused) override;
};

class MemoryManager : public Component {
public:
    static inline Handle<MemoryManager> instance;

    static void ReceivedMemoryWarning();

private:
    void onCreate() override;
};

}  // namespace pellora
