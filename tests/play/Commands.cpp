// The lines that work on any screen: time, pointer, keys, lifecycle and looking.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/time/Clocks.h"
#include "engine/ui/InputField.h"
#include "play/Script.h"
#include "support/Ui.h"

namespace pellora::play {

namespace {
Vec2 pointIn(const Arguments& arguments) {
    const std::vector<float> values = arguments.numbers<float>(2);
    return {values[0], values[1]};
}

void runSeconds(const Arguments& arguments) {
    const double seconds = arguments.numbers<double>(1)[0];
    if (seconds < 0) throw std::runtime_error("cannot wait backwards");
    // An app in the background gets no frames from the window; the time passes all the same.
    if (engine().paused()) {
        clocks().skipRealTime(seconds);
        clocks().setVirtualDate(clocks().now().addSeconds(seconds));
        return;
    }
    const double frames = std::ceil((seconds - waitTolerance) / frameSeconds);
    for (double run = 0; run < frames && !engine().quitRequested(); ++run) engine().step();
}

void skipSeconds(const Arguments& arguments) {
    clocks().setVirtualDate(clocks().now().addSeconds(arguments.numbers<double>(1)[0]));
}

void goToBackground(const Arguments& arguments) {
    arguments.none();
    engine().setPaused(true);
}

/// The window steps a frame as soon as the app is back.
void comeToForeground(const Arguments& arguments) {
    arguments.none();
    engine().setPaused(false);
    engine().step();
}

/// A text, or with "#" a node of that name.
template <bool wanted>
void checkText(const Arguments& arguments) {
    const std::string_view target = arguments.text();
    const bool isName = target.starts_with('#');
    if ((isName ? isVisible(target) : showsText(target)) == wanted) return;
    if (isName) throw std::runtime_error(wanted ? "it is not visible" : "it is visible");
    throw std::runtime_error(wanted ? "no visible text contains it" : "a visible text contains it");
}

void retype(const Arguments& arguments) {
    const InputField* field = InputField::editedField();
    pressKey(Key::End);
    for (std::size_t left = field ? field->text().size() : 0; left > 0; --left) pressKey(Key::Backspace);
    typeText(arguments.verbatim());
}

void printTexts() {
    for (const std::string& text : visibleTexts()) fmt::print("{}\n", text);
}

void printControls() {
    for (const std::string& name : tappableControls()) fmt::print("#{}\n", name);
}

void writeShot(const Arguments& arguments) {
    const std::filesystem::path path = std::filesystem::absolute(arguments.text());
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << captureScreen().encodePng();
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

void exitAtOnce() {
    std::_Exit(caughtExceptionCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
}

template <void (*action)()>
void withoutArguments(const Arguments& arguments) {
    arguments.none();
    action();
}

const Command commands[] = {
    {"wait", runSeconds},
    {"skip", skipSeconds},
    {"tap", [](const Arguments& arguments) { tap(arguments.text()); }},
    {"press", [](const Arguments& arguments) { pressPointer(pointIn(arguments)); }},
    {"move", [](const Arguments& arguments) { movePointer(pointIn(arguments)); }},
    {"release", withoutArguments<releasePointer>},
    {"back", withoutArguments<pressBack>},
    {"type", [](const Arguments& arguments) { typeText(arguments.verbatim()); }},
    {"retype", retype},
    {"background", goToBackground},
    {"foreground", comeToForeground},
    {"until", [](const Arguments& arguments) { waitFor(arguments.text()); }},
    {"expect", checkText<true>},
    {"absent", checkText<false>},
    {"texts", withoutArguments<printTexts>},
    {"controls", withoutArguments<printControls>},
    {"shot", writeShot},
    {"kill", withoutArguments<exitAtOnce>},
};
}  // namespace

}  // namespace pellora::play
