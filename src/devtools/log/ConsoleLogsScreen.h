#pragma once

#include <string>
#include <vector>

#include "devtools/DevWidgets.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

/// Shows, filters, searches and mails this run's log.
class ConsoleLogsScreen : public ClosableScreen {
public:
    ConsoleLogsScreen() : ClosableScreen(ScreenType::DevConsoleLog) {}

    void Init(const std::any& data) override;
    void OnBtnBack() override;

private:
    /// The first four are the filter buttons, in order.
    enum class View { All, Logs, Warnings, Errors, Search };

    void onCreate() override;
    void show(View view);
    std::string textOf(View view) const;

    void OnButtonClick_Filter(View view);
    void OnButtonClick_Search() { show(View::Search); }
    void OnButtonClick_SendCurrent();
    /// Mails the latest score changes.
    void OnButtonClick_SendPreviouse();

    devkit::TextPane* console = nullptr;
    InputField* search = nullptr;
    std::vector<kit::ThickButton*> filterButtons;
    View filterIndex = View::All;
};

}  // namespace pellora
