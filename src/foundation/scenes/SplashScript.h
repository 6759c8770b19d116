#pragma once

#include "engine/scene/Component.h"

namespace pellora {

class Shape;
class Text;

/// The first thing that runs: it loads the settings, starts the services and fills a bar for a fixed time.
/// It goes on a canvas.
class SplashScript : public Component {
public:
    /// Applies the developers' A/B switch.
    static void DevValues();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void appStartUpDoneDelegate(int status);
    /// Starts the bar. It never waits for the network, but runs longer while answers are still missing.
    void GetDataFromInternet();
    void initBarUI(bool isDone);
    static void loadNextScene();
    void OnBtnConsole();

    Text* fillText = nullptr;
    Shape* fillImage = nullptr;
    Node* consoleButton = nullptr;
    bool startFill = false;
    /// Seconds.
    float fillTime = 0;
    float timer = 0;
};

}  // namespace pellora
