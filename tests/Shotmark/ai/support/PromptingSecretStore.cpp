/*
 * Holds a store call in awaitReply until a reply is queued, then passes it to the inner store or
 * fails it. One mutex guards the flags, the count and the reply queue; one condition variable
 * serves both the calls waiting for replies and whoever waits for calls. The inner store is called
 * after the lock is released.
 */
#include "tests/Shotmark/ai/support/PromptingSecretStore.h"

#include "Platform/MainQueue.h"

#include <chrono>

namespace AITestSupport {

using namespace Shotmark;

PromptingSecretStore::~PromptingSecretStore() {
    std::unique_lock lock(mutex_);
    closing_ = true;
    changed_.notify_all();
    // Calls still blocked use this mutex and condition variable, so the members must outlive their
    // wait.
    changed_.wait(lock, [this] { return waiting_ == 0; });
}

void PromptingSecretStore::setPrompts(bool prompts) {
    std::lock_guard lock(mutex_);
    // Read when a call enters awaitReply: turning prompts off does not release calls already
    // waiting.
    prompts_ = prompts;
}

PromptingSecretStore::Reply PromptingSecretStore::awaitReply() {
    std::unique_lock lock(mutex_);
    if (!prompts_) return Reply::answer;
    ++waiting_;
    changed_.notify_all();
    // The count is raised first, so a replyToWaiting run by this wake-up finds the call.
    Platform::MainQueue::post([] {});
    changed_.wait(lock, [this] { return closing_ || !replies_.empty(); });
    // Stands when closing ended the wait with no reply queued; a queued reply still wins over
    // closing.
    Reply reply = Reply::cancel;
    if (!replies_.empty()) {
        reply = replies_.front();
        replies_.pop_front();
    }
    --waiting_;
    changed_.notify_all();
    return reply;
}

bool PromptingSecretStore::waitForCall() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return waiting_ > 0; });
}

void PromptingSecretStore::reply(Reply reply) {
    std::lock_guard lock(mutex_);
    replies_.push_back(reply);
    changed_.notify_all();
}

bool PromptingSecretStore::replyToWaiting(Reply reply) {
    std::lock_guard lock(mutex_);
    // Queued replies are already spoken for: with two calls waiting and one reply queued, one more
    // is accepted and the next is refused.
    if (static_cast<std::size_t>(waiting_) <= replies_.size()) return false;
    replies_.push_back(reply);
    changed_.notify_all();
    return true;
}

SecretLookup PromptingSecretStore::lookup(const std::string& service, const std::string& account) {
    if (awaitReply() == Reply::cancel) return {SecretOutcome::locked, {}};
    return inner_.lookup(service, account);
}

SecretOutcome PromptingSecretStore::contains(const std::string& service, const std::string& account) {
    if (awaitReply() == Reply::cancel) return SecretOutcome::locked;
    return inner_.contains(service, account);
}

bool PromptingSecretStore::add(const std::string& service, const std::string& account,
                               const std::string& secret) {
    return awaitReply() == Reply::answer && inner_.add(service, account, secret);
}

bool PromptingSecretStore::remove(const std::string& service, const std::string& account) {
    return awaitReply() == Reply::answer && inner_.remove(service, account);
}

} // namespace AITestSupport
