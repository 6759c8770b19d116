/*
 * Runs work in a forked child and judges it by how the child ends. The constructor forks, and the
 * child goes into runAndExit, which never returns to the test's code. The parent collects the
 * child once, through succeeds() or kill(), and the destructor kills it if neither was called.
 * Launch puts the app inside this frame.
 */
#include "damage/Launch.h"

#include <csignal>
#include <numeric>
#include <utility>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace pellora::damage {

namespace {
/// Processor time tells a busy loop from a busy machine; the wall clock is for a deadlock.
constexpr rlim_t hangProcessorSeconds = 100;
constexpr unsigned hangWallSeconds = 500;

// Needs a running test. A passing EXPECT adds no part, while a failed one does.
int failuresSoFar() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

[[noreturn]] void runAndExit(const std::function<void()>& work) {
    // The soft limit sends SIGXCPU, which ends the process by default; the hard limit a second
    // later cannot be caught.
    const rlimit processorTime{hangProcessorSeconds, hangProcessorSeconds + 1};
    ::setrlimit(RLIMIT_CPU, &processorTime);
    ::alarm(hangWallSeconds);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::setenv("LC_ALL", "C.UTF-8", 1);

    // The fork inherits failures the test already had, so only new ones count: 2 before and 2
    // after is a success.
    const int failuresBefore = failuresSoFar();
    EXPECT_NO_THROW(work());
    EXPECT_EQ(caughtExceptionCount(), 0);
    std::exit(failuresSoFar() == failuresBefore ? EXIT_SUCCESS : EXIT_FAILURE);
}
}  // namespace

Process::Process(const std::function<void()>& work) {
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(nullptr);
    id_ = ::fork();
    if (id_ < 0) throw std::runtime_error("Cannot fork");
    if (id_ == 0) runAndExit(work);
}

Process::~Process() {
    if (id_ > 0) kill();
}

bool Process::succeeds() {
    const int status = waitForEnd();
    if (WIFSIGNALED(status)) fmt::print(stderr, "The app ended with: {}\n", ::strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool Process::kill() {
    ::kill(id_, SIGKILL);
    const int status = waitForEnd();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int Process::waitForEnd() {
    // Clearing id_ while waiting keeps the destructor from signalling an id that the system may
    // have given to another process.
    int status = 0;
    ::waitpid(std::exchange(id_, 0), &status, 0);
    return status;
}

void Launch::runHere(const std::function<void()>& play) const {
    App app({.dataDir = dataDir, .engine = {.seed = seed, .virtualDate = date}, .scripted = true});
    play();
    app.engine().quit();
}

bool Launch::succeeds(const std::function<void()>& play) const {
    return Process([&] { runHere(play); }).succeeds();
}

std::vector<int> seedsToRun(int usualCount) {
    int first = 1;
    int last = usualCount;
    if (const char* wanted = std::getenv("DAMAGE_SEEDS")) {
        const std::vector<std::string> ends = split(wanted, '-');
        first = parseNumber<int>(ends.front()).value();
        last = parseNumber<int>(ends.back()).value();
    }
    // Both ends count: "100-599" gives 500 seeds.
    std::vector<int> seeds(last - first + 1);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

}  // namespace pellora::damage
