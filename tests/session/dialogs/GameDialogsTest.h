// The base of the tests of the game's dialogs, which run with neither a game behind them nor an ad to show.
#pragma once

#include "foundation/screens/ScreenData.h"
#include "session/dialogs/DialogData.h"
#include "session/dialogs/GameDialogs.h"
#include "support/FakeBoardSession.h"
#include "support/ServicesTest.h"
#include "support/Sounds.h"
#include "support/Ui.h"

namespace pellora {

class GameDialogsTest : public ServicesTest {
protected:
    GameDialogsTest() {
        connectPort<BoardSessionPort, FakeBoardSession>(scenes().create("world"));
        platform::settings().adFill = false;
        startServices();
        for (const PrefabClass& dialog : gameDialogs()) addScreen(dialog);
        for (const ScreenType type : {ScreenType::VideoAd, ScreenType::ShopManager, ScreenType::Settings}) {
            fakeScreen(type);
        }
        globals().gameSettings.sounds = true;
    }

    static bool isOpen(ScreenType type) { return screens().isScreenTypeInStack(type); }

    void endVideo(bool rewarded) const {
        ASSERT_TRUE(isOpen(ScreenType::VideoAd));
        std::any_cast<VideoAdData>(screenOf(ScreenType::VideoAd).record).onPop(rewarded);
        screens().popScreen(ScreenType::VideoAd);
    }
};

}  // namespace pellora
