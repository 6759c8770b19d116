// Analytics, attribution and crash reports that never leave the machine: each is a line in the event log.
// The ids that they are given go under the service "identity", so that their own lines are only the reports.
#pragma once

#include "platform/reporting/Analytics.h"
#include "platform/reporting/Attribution.h"
#include "platform/reporting/CrashReporter.h"

namespace pellora::platform {

class LocalAnalytics final : public Analytics {
public:
    using Analytics::logEvent;

    void setUserId(std::string_view userId) override;
    void logEvent(std::string_view name, const Params& params) override;
};

class LocalAttribution final : public Attribution, public Owner {
public:
    void start(const Options& options) override;
    std::string installId() override;
    void sendEvent(std::string_view name, const Params& params) override;
    void logAdRevenue(const AdRevenue& revenue) override;
    void debugLog(std::string_view line) override;

private:
    bool debug_ = false;
};

class LocalCrashReporter final : public CrashReporter {
public:
    void setUserId(std::string_view userId) override;
    void setCustomKey(std::string_view key, std::string_view value) override;
    void log(std::string_view line) override;
    void logException(const std::exception& exception) override;
};

}  // namespace pellora::platform
