#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Shotmark {

// Carries the results of background runs to the main thread and keeps superseded runs out: work
// posted through a ticket runs only while that ticket's run is still the current one and the gate
// still exists. Opening, closing and the checks all happen on the main thread.
class ResultGate {
public:
    class Ticket {
    public:
        // Thread-safe. The work runs later on the main thread, or never.
        void post(std::function<void()> work) const;

    private:
        friend class ResultGate;
        Ticket(std::weak_ptr<std::uint64_t> current, std::uint64_t run)
            : current_(std::move(current)), run_(run) {}
        std::weak_ptr<std::uint64_t> current_;
        std::uint64_t run_;
    };

    ResultGate();
    ~ResultGate();
    ResultGate(const ResultGate&) = delete;
    ResultGate& operator=(const ResultGate&) = delete;

    // Starts a new run; the tickets of earlier runs go dead.
    Ticket open();
    // Every ticket goes dead.
    void close();

private:
    std::shared_ptr<std::uint64_t> current_;
};

} // namespace Shotmark
