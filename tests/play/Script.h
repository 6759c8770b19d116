// Reads a script and carries out its lines.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace pellora::play {

/// What follows the command on a line. Each accessor throws if the line does not have that form.
class Arguments {
public:
    explicit Arguments(std::string_view rest) : rest_(rest) {}

    void none() const;
    /// All of it, without the blanks around it.
    std::string_view text() const;
    /// All of it, with its blanks.
    std::string_view verbatim() const { return rest_; }
    /// Exactly that many. `Number` is int, float or double.
    template <class Number>
    std::vector<Number> numbers(size_t count) const;

private:
    std::string_view rest_;
};

/// One kind of line; it fails by throwing. Defining one in any file of this folder adds it to the language:
///
///     const Command back("back", [](const Arguments& arguments) { ... });
struct Command {
    using Run = void (*)(const Arguments&);

    Command(std::string name, Run run);
};

/// Stops at the first line that fails or makes the engine catch an exception, prints why to standard error,
/// and returns false. It also stops, with true, when the app asks to quit.
bool runScript(std::istream& script);

}  // namespace pellora::play
