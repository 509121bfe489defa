/*
 * Keeps one pool of helper threads for the process and splits a loop into ranges that they and the
 * caller take one by one. A call publishes its job under the mutex, wakes the helpers, takes
 * ranges until none are left, and waits for those still running. There is room for one job only,
 * so calls must not overlap, and the work must not share out a loop of its own.
 */
#include "platform/base/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

namespace {

/// More would mostly wait for one another on the memory that they share.
constexpr int MOST_THREADS = 8;

// Counts the processors that this thread is allowed to run on, which may be fewer than the machine
// has.
int UsableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return 1;
    return CPU_COUNT(&set);
}

class Pool {
public:
    Pool() {
        // One is taken off for the caller: 4 processors give 3 helpers, 16 give 7, and 1 gives
        // none.
        const int helpers = std::clamp(UsableProcessors(), 1, MOST_THREADS) - 1;
        for (int i = 0; i < helpers; ++i)
            _threads.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        {
            // Without the lock, a helper could miss the change between testing its condition and
            // falling asleep, and the join would hang.
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _threads.clear(); // Joins them.
    }

    int Count() const { return static_cast<int>(_threads.size()) + 1; }

    void Share(std::size_t count, std::size_t chunk, const std::function<void(std::size_t, std::size_t)>& work) {
        {
            const std::lock_guard lock(_mutex);
            _work = &work;
            _count = count;
            _chunk = chunk;
            // Rounds up: 10 items in chunks of 4 make 3 ranges, 0..4, 4..8 and 8..10.
            _ranges = (count + chunk - 1) / chunk;
            _next = _finished = 0;
        }
        _wake.notify_all();
        std::unique_lock lock(_mutex);
        while (_next < _ranges)
            RunOne(lock);
        // All ranges are taken by now, but helpers may still be running theirs, and `work` must
        // outlive them.
        _done.wait(lock, [&] { return _finished == _ranges; });
        // With `_next` equal to `_ranges`, a helper that wakes late goes back to sleep and does
        // not touch the finished job.
        _ranges = _next = _finished = 0;
        _work = nullptr;
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || _next < _ranges; });
            if (_stopping)
                return;
            RunOne(lock);
        }
    }

    /// Takes the next range, and runs it with the lock released.
    void RunOne(std::unique_lock<std::mutex>& lock) {
        // Claimed while the lock is held, so no two threads get the same range. The last one is
        // cut off at the count.
        const std::size_t begin = _next++ * _chunk, end = std::min(begin + _chunk, _count);
        const auto& work = *_work;
        lock.unlock();
        // The work must not throw: on a helper thread that would end the process.
        work(begin, end);
        lock.lock();
        if (++_finished == _ranges)
            _done.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _wake, _done;
    const std::function<void(std::size_t, std::size_t)>* _work = nullptr;
    std::size_t _count = 0, _chunk = 1, _ranges = 0, _next = 0, _finished = 0;
    bool _stopping = false;
    std::vector<std::jthread> _threads; ///< Last, so that they stop before the rest goes.
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

void Workers::Share(std::size_t count, std::size_t chunk, const std::function<void(std::size_t, std::size_t)>& work) {
    // A loop that fits in one chunk runs right here, without even starting the pool.
    if (count <= chunk || ThePool().Count() == 1) {
        if (count > 0)
            work(0, count);
        return;
    }
    // A chunk of 0 becomes 1, as the pool divides by it.
    ThePool().Share(count, std::max<std::size_t>(chunk, 1), work);
}

int Workers::Count() {
    return ThePool().Count();
}
