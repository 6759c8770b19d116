/*
 * Gives the tests of the developer tools a fixture with the screens registered, the log started,
 * and helpers to open a screen and reach its controls.
 */
#pragma once

#include <gmock/gmock.h>

#include "devtools/DevScreens.h"
#include "devtools/log/ConsoleLogManager.h"
#include "engine/ui/InputField.h"
#include "support/FoundationTest.h"
#include "support/Ui.h"

namespace pellora {

/// The developer screens can be pushed, and the log is being captured.
class DevtoolsTest : public FoundationTest {
protected:
    DevtoolsTest() {
        for (PrefabClass& screen : developerScreens()) addScreen(std::move(screen));
        // Called for its effect alone: the capture has to run before the test body logs anything.
        log();
    }

    static ConsoleLogManager& log() { return ConsoleLogManager::Instance(); }

    static void open(ScreenType type, const std::any& data = {}) {
        screens().pushScreen(type, data);
        runSeconds(1);
    }

    // The name is given without the # that tap() uses, and the node must exist and hold a Control.
    template <class Control = InputField>
    Control& control(std::string_view name) const {
        return *Handle<Node>(canvas->find(name))->template get<Control>();
    }
};

}  // namespace pellora
