#pragma once

#include "Shotmark/ai/SecretStore.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace AITestSupport {

// A key store whose every call waits, as for a person at its unlock prompt, until the test replies:
// answered (the call goes through to the inner store) or cancelled (it fails as a locked store).
// While it does not prompt, every call goes through at once. A call that comes to wait wakes the main
// queue, so that a test running it until a condition holds may reply from there.
class PromptingSecretStore final : public Shotmark::SecretStore {
public:
    enum class Reply { answer, cancel };

    explicit PromptingSecretStore(Shotmark::SecretStore& inner, bool prompts = true)
        : inner_(inner), prompts_(prompts) {}
    // Cancels the calls still waiting and lets them leave before the store goes.
    ~PromptingSecretStore() override;

    Shotmark::SecretLookup lookup(const std::string& service, const std::string& account) override;
    Shotmark::SecretOutcome contains(const std::string& service, const std::string& account) override;
    bool add(const std::string& service, const std::string& account, const std::string& secret) override;
    bool remove(const std::string& service, const std::string& account) override;

    void setPrompts(bool prompts);
    // Whether a call came to wait for its reply within a generous bound.
    bool waitForCall();
    // The reply of the call waiting, or of the next one.
    void reply(Reply reply);
    // The reply of one call waiting with none yet; false when no call waits for one.
    bool replyToWaiting(Reply reply);

private:
    Reply awaitReply();

    Shotmark::SecretStore& inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Reply> replies_;
    int waiting_ = 0;
    bool closing_ = false;
    bool prompts_;
};

} // namespace AITestSupport
