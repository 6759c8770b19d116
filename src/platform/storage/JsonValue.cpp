/*
 * Reads JSON text into a tree of JsonValue by recursive descent. Each reading step starts at a
 * shared position and leaves it just past what it took, where the next step goes on. Broken
 * structure or a text over the budget ends the whole parse with JsonError, while a string or a
 * bare word that can be passed over but not held is only marked unreadable, and reading continues.
 */
#include "platform/storage/JsonValue.h"

#include <new>
#include <optional>

namespace pellora {

namespace {
using Kind = JsonValue::Kind;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<unsigned> hexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// Picks the shortest form by range and puts six bits into each following byte: 0x20AC becomes E2
// 82 AC. The range is the caller's duty; escape() passes no surrogate and nothing above 0x10FFFF.
void appendUtf8(std::string& text, char32_t code) {
    const auto put = [&text](unsigned byte) { text.push_back(static_cast<char>(byte)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0: no overlong forms, no
/// surrogates, nothing above U+10FFFF.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    // Needs at least one byte; string() checks for the end of the text before it calls.
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    // C0 and C1 are left out as leads, because they could only spell codes below 0x80 in two
    // bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2)) return 0;
        // E0 followed by less than A0 would spell a code below 0x800, which fits in two bytes; ED
        // followed by A0 or more would spell D800 to DFFF.
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;
        if (lead == 0xED && byte(1) >= 0xA0) return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3)) return 0;
        // The same kind of limits for four bytes: F0 90 80 80 is 0x10000, the first code that
        // needs them, and F4 8F BF BF is 0x10FFFF, the last one there is.
        if (lead == 0xF0 && byte(1) < 0x90) return 0;
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

/// One pass over the text; a value is built in place, so memory follows what the text holds.
class Parser {
public:
    Parser(std::string_view text, bool dropTooDeep, const JsonBudget& budget)
        : text_(text), dropTooDeep_(dropTooDeep), budget_(budget) {}

    JsonValue document() {
        // Checked before anything is read, so an oversized text costs no work.
        if (text_.size() > budget_.bytes) throw JsonError("The JSON text is longer than any stored one");
        if (text_.starts_with(byteOrderMark)) at_ = byteOrderMark.size();
        JsonValue root;
        value(root, 0);
        skipSpace();
        // Only white space may follow the root, so "1 2" fails at byte 2.
        if (at_ != text_.size()) fail();
        return root;
    }

private:
    [[noreturn]] void fail() const { throw JsonError("Malformed JSON at byte " + std::to_string(at_)); }

    bool atEnd() const { return at_ >= text_.size(); }
    // The end reads as a zero byte, which no rule outside strings accepts, so callers can test a
    // character without asking for the end first.
    char peek() const { return atEnd() ? '\0' : text_[at_]; }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }

    bool take(std::string_view word) {
        // At the end substr gives an empty view, which matches no word. It would throw only past
        // the end, where at_ never goes.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    void count() {
        // Containers count as well as what they hold, so "[1,2]" uses up three.
        if (++values_ > budget_.values)
            throw JsonError("The JSON text holds more values than any stored one");
    }

    void value(JsonValue& out, std::size_t depth) {
        skipSpace();
        count();
        switch (peek()) {
            case '{':
            case '[': return container(out, depth);
            case '"': out.kind = Kind::String; return string(out);
            case 't':
            case 'f':
                out.kind = Kind::Bool;
                if (take("true")) {
                    out.text = "true";
                } else if (take("false")) {
                    out.text = "false";
                } else {
                    fail();
                }
                return;
            case 'n':
                // Nothing is set on success: a fresh JsonValue already has the kind Null.
                if (!take("null")) fail();
                return;
            // Also reached by the end of the text and by a stray bracket or comma, on which
            // number() fails.
            default: out.kind = Kind::Number; return number(out);
        }
    }

    void container(JsonValue& out, std::size_t depth) {
        const bool isObject = peek() == '{';
        out.kind = isObject ? Kind::Object : Kind::Array;
        // The root is at depth 0, so with a maxDepth of 64 the 64th nested container, at depth 63,
        // is still read and the 65th is not.
        if (depth >= JsonValue::maxDepth) {
            if (!dropTooDeep_) throw JsonError("JSON is nested too deeply");
            out.tooDeep = true;
            return skipContainer();
        }
        const char close = isObject ? '}' : ']';
        ++at_;
        skipSpace();
        if (peek() == close) {
            ++at_;
            return;
        }
        for (;;) {
            if (isObject) {
                member(out, depth);
            } else {
                value(out.items.emplace_back(), depth + 1);
            }
            skipSpace();
            if (peek() == close) {
                ++at_;
                return;
            }
            if (peek() != ',') fail();
            // A comma commits to another entry: in "[1,]" the next value() meets the bracket and
            // fails.
            ++at_;
        }
    }

    void member(JsonValue& object, std::size_t depth) {
        skipSpace();
        if (peek() != '"') fail();
        JsonValue name;
        string(name);
        skipSpace();
        if (peek() != ':') fail();
        ++at_;
        // The reference stays good through the nested read, which adds to item.items and never to
        // object.items.
        JsonValue& item = object.items.emplace_back();
        value(item, depth + 1);
        // No field can be told by a key that cannot be read, so the member is taken for an unknown one.
        if (name.unreadable) {
            // The value has been read all the same, so at_ stands past it and its parts have
            // counted against the budget.
            object.items.pop_back();
        } else {
            item.key = std::move(name.text);
        }
    }

    /// A container below the deepest level: its brackets must match, and nothing of it is kept.
    void skipContainer() {
        // The closing brackets still owed, innermost last. Keeping them here instead of recursing
        // costs a byte a level and no stack. The caller stands on an opening bracket, so the first
        // round fills this and back() never meets an empty string.
        std::string open;
        do {
            skipSpace();
            const char c = peek();
            if (c == '{' || c == '[') {
                open.push_back(c == '{' ? '}' : ']');
                ++at_;
            } else if (c == '}' || c == ']') {
                if (c != open.back()) fail();
                open.pop_back();
                ++at_;
            } else if (c == '"') {
                JsonValue ignored;
                string(ignored);
            } else if (c == ',' || c == ':') {
                ++at_;
            } else {
                JsonValue ignored;
                // Brackets are taken above, so this reads a number, a truth value or null and goes
                // no deeper. At the end of the text it fails, which is how an unclosed container
                // is found.
                value(ignored, 0);
            }
        } while (!open.empty());
    }

    /// Reads up to the closing quote even when the content cannot be taken.
    void string(JsonValue& out) {
        ++at_;
        bool fits = true;
        // Once one part is refused, all later ones are too, so a string is kept whole or not at
        // all.
        const auto keep = [&](std::string_view part) {
            if (!fits) return;
            if (out.text.size() + part.size() > budget_.stringBytes) {
                fits = false;
            } else {
                out.text.append(part);
            }
        };
        for (;;) {
            if (atEnd()) fail();
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                break;
            }
            if (c == '\\') {
                if (!escape(keep)) fits = false;
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                fits = false;
                ++at_;
                continue;
            }
            const std::size_t length = utf8Length(text_.substr(at_));
            if (length == 0) {
                // Only one byte is passed over, so a quote right after a cut-off sequence still
                // closes the string: after C3 in C3 22, the 22 is met next.
                fits = false;
                ++at_;
                continue;
            }
            keep(text_.substr(at_, length));
            at_ += length;
        }
        if (!fits) {
            out.unreadable = true;
            // Swapping with a fresh string gives the memory back, which clear() need not do.
            std::string().swap(out.text);
        }
    }

    /// False when the escape stands for nothing that UTF-8 can hold; it is passed over all the same.
    template <class Keep>
    bool escape(const Keep& keep) {
        ++at_;
        if (atEnd()) fail();
        // The character is consumed before it is judged, so an escaped quote is never met again as
        // the closing one.
        const char c = text_[at_++];
        switch (c) {
            case '"': keep("\""); return true;
            case '\\': keep("\\"); return true;
            case '/': keep("/"); return true;
            case 'b': keep("\b"); return true;
            case 'f': keep("\f"); return true;
            case 'n': keep("\n"); return true;
            case 'r': keep("\r"); return true;
            case 't': keep("\t"); return true;
            case 'u': break;
            default: return false;
        }
        const std::optional<char32_t> first = hex4();
        if (!first) return false;
        char32_t code = *first;
        // A low surrogate means something only as the second half of a pair, which is read below
        // together with its first half.
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!take("\\u")) return false;
            const std::optional<char32_t> second = hex4();
            if (!second || *second < 0xDC00 || *second > 0xDFFF) return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200, which
            // is 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (*second - 0xDC00);
        }
        std::string bytes;
        appendUtf8(bytes, code);
        keep(bytes);
        return true;
    }

    /// Takes only hex digits, so a broken escape never swallows the closing quote.
    std::optional<char32_t> hex4() {
        char32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const std::optional<unsigned> digit = hexDigit(peek());
            if (!digit) return std::nullopt;
            code = code * 16 + *digit;
            ++at_;
        }
        return code;
    }

    void number(JsonValue& out) {
        const std::size_t start = at_;
        // These are not JSON, but their extent is clear, so the rest can still be read. They come
        // before the sign, since taking "-" first would leave "Infinity" to fail as a number.
        if (take("NaN") || take("Infinity") || take("-Infinity")) {
            out.unreadable = true;
            return;
        }
        take("-");
        // A leading zero stands alone: in "[01]" the 1 is left over, and container() fails on it
        // for want of a comma.
        if (take("0")) {
        } else if (isDigit(peek())) {
            skipDigits();
        } else {
            fail();
        }
        if (take(".")) {
            if (!isDigit(peek())) fail();
            skipDigits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            if (!isDigit(peek())) fail();
            skipDigits();
        }
        // Only the spelling is checked, not the size, so "1e999" passes.
        out.text = text_.substr(start, at_ - start);
    }

    void skipDigits() {
        while (isDigit(peek())) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool dropTooDeep_;
    // A reference is enough, because parse() makes and uses up the parser within the one call that
    // the budget was passed to.
    const JsonBudget& budget_;
    std::size_t values_ = 0;
};
}  // namespace

JsonValue JsonValue::parse(std::string_view json, bool dropTooDeep, const JsonBudget& budget) {
    try {
        return Parser(json, dropTooDeep, budget).document();
    } catch (const std::bad_alloc&) {
        // Stored text that the device cannot hold is damage like any other, not the end of the start.
        throw JsonError("The JSON text does not fit in memory");
    }
}

bool JsonValue::isWhole() const {
    // Parsed values hold at most maxDepth containers inside one another, which bounds the
    // recursion below. An empty container is whole.
    if (tooDeep || unreadable) return false;
    for (const JsonValue& item : items) {
        if (!item.isWhole()) return false;
    }
    return true;
}

}  // namespace pellora
