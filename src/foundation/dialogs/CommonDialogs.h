/*
 * Lists the shared dialog classes as templates, each paired with its screen type.
 */
#pragma once

#include "foundation/dialogs/ChoiceDialogSmallTwoBtns.h"
#include "foundation/dialogs/InfoDialog.h"
#include "foundation/dialogs/InputDialogSmall.h"
#include "foundation/dialogs/Loader.h"
#include "foundation/screens/ScreensManager.h"

namespace pellora {

/// The templates of the dialogs that every feature shares.
inline std::vector<PrefabClass> commonDialogs() {
    // The type on each line is the one that the class's constructor passes to ClosableScreen; a
    // new entry has to keep the two the same.
    return {
        smallScreen<Loader>(ScreenType::Loader),
        smallScreen<InfoDialog>(ScreenType::InfoDialog),
        smallScreen<InfoDialogSmall>(ScreenType::InfoDialogSmall),
        smallScreen<ChoiceDialogSmallTwoBtns>(ScreenType::ChoiceDialogSmallTwoBtns),
        smallScreen<InputDialogSmall>(ScreenType::InputDialogSmall),
    };
}

}  // namespace pellora
