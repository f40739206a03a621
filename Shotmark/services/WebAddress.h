#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Shotmark {

// Checks and extends the addresses that requests go to.
class WebAddress {
public:
    // `base` with `component` appended to its path, exactly one "/" between them; none when `base`
    // is not an absolute http or https address with a host.
    static std::optional<std::string> appendingPathComponent(std::string_view base,
                                                             std::string_view component);
    // An https address, or an http one to this machine (localhost, 127.0.0.0/8, ::1, and the IPv6
    // forms of 127.0.0.0/8): where a secret may travel without being readable on the network.
    static bool keepsSecretsPrivate(std::string_view address);
    // Whether a request to `from` may follow a redirect to `to`: to an https address, or to the same
    // loopback host and port over http.
    static bool isSafeRedirect(std::string_view from, std::string_view to);
};

} // namespace Shotmark
