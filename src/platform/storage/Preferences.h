// Small durable values by key. For the main thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Port.h"

namespace pellora::platform {

/// A key holds one value: an int, a float or a text. Reading a key that is missing or holds another type
/// gives `fallback`, except that an int also reads as a float. Reads see a change at once.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool hasKey(std::string_view key) const = 0;
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    /// Stores the changes so far, all or none, so that they survive a kill. It is cheap enough to follow
    /// every write, and also runs when the app ends. After a failure the changes wait for the next flush.
    virtual bool flush() = 0;
};

inline Preferences& prefs() {
    return port<Preferences>();
}

}  // namespace pellora::platform
