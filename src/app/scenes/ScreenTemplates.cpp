#include "app/scenes/AppScenes.h"
#include "foundation/dialogs/CommonDialogs.h"

namespace pellora {

std::vector<PrefabClass> screenTemplates() {
    const std::vector<PrefabClass> groups[] = {
        commonDialogs(),
    };
    std::vector<PrefabClass> templates;
    for (const auto& group : groups) templates.insert(templates.end(), group.begin(), group.end());
    return templates;
}

}  // namespace pellora
