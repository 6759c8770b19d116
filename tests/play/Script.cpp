/*
 * Runs a script line by line: the first word picks a function from a table, and the rest of the
 * line goes to it as Arguments. The table is filled by Command objects as they are constructed, so
 * commands must exist before runScript() starts. Failures travel as exceptions up to runScript(),
 * which reports the line with the texts then on screen and stops.
 */
#include "play/Script.h"

#include <istream>
#include <map>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "support/Ui.h"

namespace pellora::play {

namespace {
// Command objects in other files register during static initialisation, whose order across files
// is not fixed; a static inside a function is ready at the first call. std::less<> lets find()
// take a string_view.
std::map<std::string, Command::Run, std::less<>>& commands() {
    static std::map<std::string, Command::Run, std::less<>> table;
    return table;
}

void runLine(std::string_view line) {
    // In a blank line nothing is found and npos is cut down to the line's size, which leaves it
    // empty.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.empty() || line.starts_with('#')) return;

    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const auto command = commands().find(name);
    if (command == commands().end()) throw std::runtime_error("unknown command");
    // Skips the name and one blank; further blanks stay for verbatim(). For "back" alone, min(5,
    // 4) gives 4 and an empty rest, where substr(5) would throw.
    command->second(Arguments(line.substr(std::min(name.size() + 1, line.size()))));
    // An exception that the engine caught does not arrive here by itself, so the count is looked
    // at after each command.
    if (caughtExceptionCount() > 0) throw std::runtime_error("the engine caught an exception");
}

void reportFailure(int number, std::string_view line, std::string_view reason) {
    std::fflush(stdout);
    fmt::print(stderr, "line {}: {}: {}\nvisible texts:\n", number, trimmed(line), reason);
    for (const std::string& text : visibleTexts()) fmt::print(stderr, "  {}\n", text);
}
}  // namespace

void Arguments::none() const {
    if (!trimmed(rest_).empty()) throw std::runtime_error("takes no arguments");
}

std::string_view Arguments::text() const {
    if (trimmed(rest_).empty()) throw std::runtime_error("needs an argument");
    return trimmed(rest_);
}

template <class Number>
std::vector<Number> Arguments::numbers(size_t count) const {
    std::vector<Number> values;
    for (const std::string& word : split(rest_, ' ')) {
        // Two blanks in a row make an empty word, which is not counted.
        if (word.empty()) continue;
        const std::optional<Number> value = parseNumber<Number>(word);
        if (!value) throw std::runtime_error(fmt::format("\"{}\" is not a number that fits here", word));
        values.push_back(*value);
    }
    if (values.size() != count) throw std::runtime_error(fmt::format("needs {} number(s)", count));
    return values;
}

// The template's body is in this file alone, so other files can link only to the types
// instantiated here.
template std::vector<int> Arguments::numbers(size_t) const;
template std::vector<float> Arguments::numbers(size_t) const;
template std::vector<double> Arguments::numbers(size_t) const;

Command::Command(std::string name, Run run) {
    // emplace() leaves an existing entry as it is, so the first command of a name stays.
    commands().emplace(std::move(name), run);
}

bool runScript(std::istream& script) {
    std::string line;
    // Blank lines and remarks count too, so the number matches the script in an editor.
    for (int number = 1; !engine().quitRequested() && std::getline(script, line); ++number) {
        // getline() leaves the carriage return of a Windows line ending.
        if (line.ends_with('\r')) line.pop_back();
        try {
            runLine(line);
        } catch (const std::exception& error) {
            reportFailure(number, line, error.what());
            return false;
        }
        std::fflush(stdout);
    }
    return true;
}

}  // namespace pellora::play
