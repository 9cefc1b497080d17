#pragma once

// A read that may hang (a settings file on a network home that does not
// answer, or that is no file at all but a pipe) made on a thread of its own,
// waited for no longer than a bound: the thread that asks, the window's at the
// start, goes on without it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#ifdef __linux__
#include <pthread.h>
#endif

// Runs read and waits up to ms for what it returns; nothing when it has not
// returned by then. The thread then ends by itself whenever the read does,
// and its result goes unused: read must use nothing the caller may have let go
// by then (take what it reads by value).
template <class Result> std::optional<Result> ReadWithin(int ms, std::function<Result()> read)
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, read = std::move(read)] {
#ifdef __linux__
        pthread_setname_np(pthread_self(), "settings reader");
#endif
        Result result = read();
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->result = std::move(result);
        shared->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->done.wait_for(lock, std::chrono::milliseconds(ms), [&shared] { return shared->result.has_value(); });
    return shared->result;
}
