#pragma once

#include <any>

#include "engine/core/Log.h"

namespace pellora {

/// What the screen stack asks of a screen. A screen's node is reused for every push unless its template
/// says otherwise, so `Init` sets everything that an earlier opening may have changed.
class IScreen {
public:
    /// Right after the push, as the slide-in begins. `data` is the screen's own record.
    virtual void Init(const std::any& data) = 0;
    /// Right after the pop, as the slide-out begins.
    virtual void CleanUp() = 0;
    /// The back key, while it is on top.
    virtual void OnBtnBack() = 0;

protected:
    ~IScreen() = default;
};

/// The record inside `data`; null, with an error in the log, when it is of another type.
template <class Record>
const Record* unpackRecord(const std::any& data) {
    const auto* record = std::any_cast<Record>(&data);
    if (!record) logError("The passed object is not of expected type");
    return record;
}

}  // namespace pellora
