/*
 * Builds and fills two dialogs with a message and an OK button. They share the layout and the
 * filling of title, text and pop action; the large one adds alignment and its own spacing, the
 * small one is scaled down on tall screens.
 */
#include "foundation/dialogs/InfoDialog.h"

#include "engine/core/Strings.h"
#include "engine/kit/Kit.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/text/Texts.h"

namespace pellora {

void InfoDialogBase::buildLayout() {
    dialog = &kit::dialog(node(), "");
    infoText = &kit::paragraph(*dialog, "");
    kit::button(*dialog, "ok", kit::Tone::Go)
        .label(toUpper(Texts::ButtonsTexts::ok))
        .onClick(this, &InfoDialogBase::onBtnOk);
}

void InfoDialogBase::show(const InfoData& info) {
    dialog->setTitle(toUpper(info.title));
    infoText->setText(info.infoText);
    setOnPop(info.onPop);
}

void InfoDialog::onCreate() {
    buildLayout();
    // The spacing belongs to the box that buildLayout makes, so it is set afterwards.
    dialog->node().get<VerticalLayout>()->spacing = 64;
}

void InfoDialog::Init(const std::any& data) {
    const auto* info = unpackRecord<InfoData>(data);
    if (!info) return;
    infoText->alignment = info->textAlignment;
    show(*info);
}

void InfoDialogSmall::Init(const std::any& data) {
    const auto* info = unpackRecord<InfoData>(data);
    if (!info) return;
    show(*info);
    setDialogSize(*dialog);
}

}  // namespace pellora
