// The screen stack's aids for developers.
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/ScreensManager.h"

namespace pellora {

namespace {
/// One line for each screen type, with its name in place of {0}.
std::string lineForEachType(std::string_view pattern) {
    std::string lines;
    for (int number = 0; number < screenTypeCount; ++number) {
        // The break goes between lines, so the text does not end in one.
        if (number > 0) lines += '\n';
        // Doubled braces come out single: for `Settings`, the pattern of `testCodeGenerate1` gives
        // `{ScreenType.Settings, "Settings"},`.
        lines += fmt::format(fmt::runtime(pattern), screenName(static_cast<ScreenType>(number)));
    }
    return lines;
}
}  // namespace

void ScreensManager::CreateAllScreens() {
    const Handle<Canvas> first = scenes().find<Canvas>();
    float x = 0;
    for (const PrefabClass& prefab : prefabsclass) {
        // Lays the screens out in a row, 1200 apart: the first stands at 1200, the second at 2400.
        // Entries without a template take up no room. The screens are not entered in the stack or
        // the registry.
        if (prefab.obj) prefab.obj(first->node()).setLocalPosition({x += 1200, 0});
    }
}

void ScreensManager::testCodeGenerate1() {
    logInfo("{}", lineForEachType("{{ScreenType.{0}, \"{0}\"}},"));
    // Replaces the live list with entries that have a type but no template, starting at
    // `ShopManager`. From then on `createScreen` cannot build a screen from it.
    prefabsclass.clear();
    for (auto number = static_cast<int>(ScreenType::ShopManager); number < screenTypeCount; ++number) {
        prefabsclass.push_back({.type = static_cast<ScreenType>(number)});
    }
}

void ScreensManager::testCodeGenerate2() const {
    logInfo("{}", lineForEachType("new PrefabClass( ScreenType.{0}, null),"));
}

void ScreensManager::showStackContents() const {
    logInfo("Stack Contents");
    const std::vector<ScreenType> stack = stackedScreens();
    for (size_t i = 0; i < stack.size(); ++i) {
        // Counts from the top: in a stack of three, index 0 reads element 2, the screen pushed
        // last.
        logInfo("Index {}  = {}", i, registered(stack[stack.size() - 1 - i])->name);
    }
}

}  // namespace pellora
