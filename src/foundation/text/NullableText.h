// A stored text that may be absent. Null and "" are written differently, and both read as "" in code.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace pellora {

class NullableText {
public:
    /// Null.
    NullableText() = default;
    NullableText(std::string text) : text_(std::move(text)), isNull_(false) {}
    NullableText(const char* text) : NullableText(std::string(text)) {}

    bool isNull() const { return isNull_; }
    /// Null or "".
    bool empty() const { return text_.empty(); }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }

    /// Null equals only null, not "".
    bool operator==(const NullableText&) const = default;
    bool operator==(const std::string& text) const { return !isNull_ && text_ == text; }
    bool operator==(const char* text) const { return !isNull_ && text_ == text; }

private:
    std::string text_;
    bool isNull_ = true;
};

}  // namespace pellora
