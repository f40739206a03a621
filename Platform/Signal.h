#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// Keeps one observer attached until it is destroyed or reset; observers hold these as members
// so that no callback outlives its owner.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            reset();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { reset(); }

    void reset() {
        if (auto disconnect = std::exchange(disconnect_, nullptr)) disconnect();
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

// An observer list. Emitting is safe while observers connect or disconnect from inside a callback;
// an observer removed during an emit is not called afterwards. Main thread only.
template <class... Args> class Signal {
public:
    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(std::function<void(Args...)> callback) {
        const std::uint64_t id = ++slots_->nextId;
        slots_->entries.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
        std::weak_ptr<Slots> weak = slots_;
        return Connection([weak, id] {
            if (auto entries = weak.lock()) entries->remove(id);
        });
    }

    void emit(const Args&... args) const {
        const auto snapshot = slots_->entries;
        for (const auto& entry : snapshot) {
            if (slots_->contains(entry.id)) (*entry.callback)(args...);
        }
    }
    void operator()(const Args&... args) const { emit(args...); }

    std::size_t observerCount() const { return slots_->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> callback;
    };
    struct Slots {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        void remove(std::uint64_t id) {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
        bool contains(std::uint64_t id) const {
            for (const auto& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<Slots> slots_;
};

} // namespace Platform

