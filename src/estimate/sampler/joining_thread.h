// A thread that is joined when it goes out of scope, as std::jthread is, for the C++ libraries
// that have no std::jthread yet (Emscripten's). The run's helpers need nothing else of it.
#pragma once

#include <thread>
#include <utility>

class TJoiningThread {
public:
    template <class F, class... Args>
    explicit TJoiningThread(F&& f, Args&&... args)
        : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
    TJoiningThread(TJoiningThread&&) noexcept = default;
    TJoiningThread& operator=(TJoiningThread&&) = delete;
    ~TJoiningThread() {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};
