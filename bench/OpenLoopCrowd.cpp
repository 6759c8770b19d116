#include "OpenLoopCrowd.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <queue>
#include <random>
#include <stdexcept>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

namespace pellora {

namespace {

using Clock = std::chrono::steady_clock;

/// Eight threads carry the crowd: enough for 2,000 connections, and few enough to leave the cores to the
/// servers.
constexpr int threadCount = 8;

struct Due {
    CrowdRequest request;
    Clock::time_point at;
};

struct Player {
    int number = 0;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl{curl_easy_init(), curl_easy_cleanup};
    std::string interface;
    std::deque<Due> waiting;
    bool busy = false;
    Due current;
    std::string answer;
    Clock::time_point nextDue;
};

size_t collect(char* data, size_t size, size_t count, void* answer) {
    static_cast<std::string*>(answer)->append(data, size * count);
    return size * count;
}

/// One thread's share of the players, on one multi handle.
class Share {
public:
    Share(const CrowdSettings& settings, int first, int end, std::uint32_t seed)
        : settings_(settings),
          random_(seed),
          figures_{.milliseconds = std::vector<std::vector<double>>(static_cast<size_t>(settings.kinds))} {
        url_ = fmt::format("https://127.0.0.1:{}", settings.port);
        headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
        for (int number = first; number < end; ++number) {
            auto player = std::make_unique<Player>();
            player->number = number;
            player->interface = "host!" + crowdAddress(1, number);
            CURL* curl = player->curl.get();
            curl_easy_setopt(curl, CURLOPT_INTERFACE, player->interface.c_str());
            curl_easy_setopt(curl, CURLOPT_CAINFO, settings.certificate.c_str());
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 8'000L);
            curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &player->answer);
            curl_easy_setopt(curl, CURLOPT_PRIVATE, player.get());
            players_.push_back(std::move(player));
        }
        // Each player keeps its connection between requests, as a game does.
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, static_cast<long>(players_.size()));
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() {
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    void run(Clock::time_point began, Clock::time_point measured, Clock::time_point end) {
        measured_ = measured;
        const auto think = static_cast<int>(settings_.thinkTime.count());
        std::uniform_int_distribution<int> pause(0, 2 * think);
        // A crowd does not open thousands of TLS connections in the same second.
        std::uniform_int_distribution<long> arrival(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(measured - began).count() / 2);
        using Entry = std::pair<Clock::time_point, Player*>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> schedule;
        for (auto& player : players_) {
            player->nextDue = began + std::chrono::milliseconds(arrival(random_) + pause(random_));
            schedule.emplace(player->nextDue, player.get());
        }
        int running = 0;
        while (true) {
            const auto now = Clock::now();
            while (!schedule.empty() && schedule.top().first <= now && schedule.top().first < end) {
                Player* player = schedule.top().second;
                schedule.pop();
                player->waiting.push_back({settings_.next(player->number), player->nextDue});
                player->nextDue += std::chrono::milliseconds(pause(random_));
                schedule.emplace(player->nextDue, player);
                if (!player->busy) send(*player);
            }
            if (now >= end && running == 0 && busyCount_ == 0) break;
            curl_multi_perform(multi_, &running);
            while (CURLMsg* message = curl_multi_info_read(multi_, &running)) {
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            }
            const auto wake = schedule.empty() ? now + std::chrono::milliseconds(5) : schedule.top().first;
            const auto wait = std::clamp<long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(wake - Clock::now()).count(), 0, 5);
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait), nullptr);
        }
    }

    CrowdFigures& figures() { return figures_; }

private:
    void send(Player& player) {
        if (player.waiting.empty()) return;
        player.current = std::move(player.waiting.front());
        player.waiting.pop_front();
        player.answer.clear();
        player.busy = true;
        ++busyCount_;
        CURL* curl = player.curl.get();
        const std::string url = url_ + player.current.request.path;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, player.current.request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(player.current.request.body.size()));
        curl_multi_add_handle(multi_, curl);
    }

    void finish(CURL* curl, CURLcode result) {
        Player* player = nullptr;
        curl_easy_getinfo(curl, CURLINFO_PRIVATE, &player);
        long status = 0, connects = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
        figures_.connections += static_cast<int>(connects);
        curl_multi_remove_handle(multi_, curl);
        const int kind = player->current.request.kind;
        const bool right =
            result == CURLE_OK &&
            (settings_.accept ? settings_.accept(kind, status, player->answer) : status == 200);
        if (!right) {
            ++figures_.errors;
            ++figures_.errorKinds[result != CURLE_OK
                                      ? fmt::format("{} {}", curl_easy_strerror(result),
                                                    player->current.request.path)
                                      : fmt::format("{} {}", status, player->current.request.path)];
        } else if (player->current.at >= measured_) {
            figures_.milliseconds[static_cast<size_t>(kind)].push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - player->current.at).count());
        }
        player->busy = false;
        --busyCount_;
        send(*player);
    }

    const CrowdSettings& settings_;
    std::mt19937 random_;
    CrowdFigures figures_;
    std::string url_;
    curl_slist* headers_ = nullptr;
    CURLM* multi_ = curl_multi_init();
    Clock::time_point measured_;
    std::vector<std::unique_ptr<Player>> players_;
    int busyCount_ = 0;
};

}  // namespace

double CrowdFigures::requestsPerSecond() const {
    size_t requests = errors;
    for (const auto& kind : milliseconds) requests += kind.size();
    return seconds > 0 ? static_cast<double>(requests) / seconds : 0;
}

std::string CrowdFigures::commonErrors() const {
    std::vector<std::pair<int, std::string>> kinds;
    for (const auto& [kind, count] : errorKinds) kinds.emplace_back(count, kind);
    std::sort(kinds.rbegin(), kinds.rend());
    std::string text;
    for (size_t kind = 0; kind < std::min<size_t>(kinds.size(), 4); ++kind)
        text += fmt::format("{}{}x {}", text.empty() ? "" : ", ", kinds[kind].first, kinds[kind].second);
    return text;
}

double CrowdFigures::percentile(int kind, double fraction) const {
    std::vector<double> values = milliseconds.at(static_cast<size_t>(kind));
    if (values.empty()) return 0;
    const auto place =
        values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), place, values.end());
    return *place;
}

std::string crowdAddress(int range, int number) {
    return fmt::format("127.{}.{}.{}", range, 1 + number / 250, 1 + number % 250);
}

CrowdFigures runCrowd(const CrowdSettings& settings) {
    std::vector<std::unique_ptr<Share>> shares;
    for (int share = 0; share < threadCount; ++share) {
        shares.push_back(std::make_unique<Share>(settings, settings.players * share / threadCount,
                                                 settings.players * (share + 1) / threadCount,
                                                 static_cast<std::uint32_t>(share)));
    }
    const auto began = Clock::now();
    const auto measured = began + settings.warmUp;
    const auto end = measured + settings.length;
    std::vector<std::thread> threads;
    for (auto& share : shares)
        threads.emplace_back([&share, began, measured, end] { share->run(began, measured, end); });
    for (std::thread& thread : threads) thread.join();

    CrowdFigures figures{.milliseconds =
                             std::vector<std::vector<double>>(static_cast<size_t>(settings.kinds))};
    figures.seconds = std::chrono::duration<double>(settings.length).count();
    for (auto& share : shares) {
        const CrowdFigures& part = share->figures();
        for (size_t kind = 0; kind < part.milliseconds.size(); ++kind) {
            figures.milliseconds[kind].insert(figures.milliseconds[kind].end(),
                                              part.milliseconds[kind].begin(), part.milliseconds[kind].end());
        }
        figures.errors += part.errors;
        figures.connections += part.connections;
        for (const auto& [kind, count] : part.errorKinds) figures.errorKinds[kind] += count;
    }
    return figures;
}

}  // namespace pellora
