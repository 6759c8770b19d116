/*
 * Shows the captured log in one text pane, filtered by level or by a search, and mails extracts of
 * it. `onCreate` builds the widgets that `show` needs, and `Init` then opens the full log. `show`
 * remembers the view, lights its button and fetches the text anew from `ConsoleLogManager`. The
 * pane holds a snapshot: records that arrive later appear at the next `show`.
 */
#include "devtools/log/ConsoleLogsScreen.h"

#include "devtools/log/ConsoleLogManager.h"
#include "engine/core/Strings.h"
#include "foundation/sound/SoundManager.h"
#include "platform/Settings.h"
#include "platform/device/Opener.h"

namespace pellora {

namespace {
void mailDevelopers(const std::string& body) {
    platform::opener().mail(platform::settings().developerMail, "Pellora Crash Report", body);
}
}  // namespace

void ConsoleLogsScreen::onCreate() {
    Node& body = devkit::stack(devkit::page(*this, "CONSOLE").body());

    Node& filters = devkit::buttonRow(body);
    for (const char* label : {"All", "Logs", "Warnings", "Errors"}) {
        // The number of buttons so far becomes the view, and `show` turns it back into an index,
        // so the labels must stand in the order of `View`.
        const auto view = static_cast<View>(filterButtons.size());
        filterButtons.push_back(
            &devkit::button(filters, "filter-" + toLower(label), label).onClick(this, [this, view] {
                OnButtonClick_Filter(view);
            }));
    }

    Node& searching = devkit::buttonRow(body);
    search = &kit::inputField(searching, "search-text", "Text to find");
    search->node().add<LayoutItem>(3.0f);
    devkit::button(searching, "search", "Search").onClick(this, &ConsoleLogsScreen::OnButtonClick_Search);

    console = &devkit::textPane(body);
    // The formatted log carries colour tags, which would otherwise be shown as text.
    console->text().colorTags = true;

    Node& mails = devkit::buttonRow(body);
    devkit::button(mails, "mail-errors", "Mail errors")
        .onClick(this, &ConsoleLogsScreen::OnButtonClick_SendCurrent);
    devkit::button(mails, "mail-scores", "Mail score changes")
        .onClick(this, &ConsoleLogsScreen::OnButtonClick_SendPreviouse);
}

void ConsoleLogsScreen::Init(const std::any& /*data*/) {
    show(View::All);
}

void ConsoleLogsScreen::OnBtnBack() {
    // The screen can be closed without a sound manager; the click is then left out.
    if (SoundManager::instance) playClick();
    popSelf();
}

// Pressing the current filter again does nothing, so the text is not fetched anew and the reader
// keeps the scroll position.
void ConsoleLogsScreen::OnButtonClick_Filter(View view) {
    if (view != filterIndex) show(view);
}

void ConsoleLogsScreen::show(View view) {
    filterIndex = view;
    devkit::highlight(filterButtons, static_cast<int>(view));
    // Opens at the bottom because records are appended, so the newest are last.
    console->show(textOf(view), devkit::TextPane::End::Bottom);
}

std::string ConsoleLogsScreen::textOf(View view) const {
    const ConsoleLogManager& log = ConsoleLogManager::Instance();
    switch (view) {
        case View::Logs: return log.GetFormatedText(LogLevel::Info);
        case View::Warnings: return log.GetFormatedText(LogLevel::Warning);
        case View::Errors: return log.GetFormatedError();
        case View::Search: return log.GetFormatedSearch(search->text());
        case View::All: break;
    }
    // `All` comes here by leaving the switch; without an argument the log gives all of this run's
    // records.
    return log.GetFormatedText();
}

void ConsoleLogsScreen::OnButtonClick_SendCurrent() {
    mailDevelopers(ConsoleLogManager::Instance().GetCurrentLog());
}

// Sends the lines kept by `AddSpecialLog`, newest first, which the button calls score changes.
void ConsoleLogsScreen::OnButtonClick_SendPreviouse() {
    mailDevelopers(ConsoleLogManager::Instance().GetSpecialLog());
}

}  // namespace pellora
