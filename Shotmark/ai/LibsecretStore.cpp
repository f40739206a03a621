#include "Shotmark/ai/LibsecretStore.h"

#include <libsecret/secret.h>

namespace Shotmark {

namespace {

// Matches by attributes only, so items written by other tools with the same attributes are found too.
const SecretSchema& passwordSchema() {
    static const SecretSchema schema = {
        "com.orvane.shotmark.Password",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return schema;
}

// Failures are silent by design: the caller treats them as "no key" or "not stored".
bool succeeded(GError* error) {
    if (!error) return true;
    g_error_free(error);
    return false;
}

} // namespace

std::optional<std::string> LibsecretStore::lookup(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(
        &passwordSchema(), nullptr, &error, "service", service.c_str(), "account", account.c_str(), nullptr);
    if (!succeeded(error) || !value) return std::nullopt;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    std::string secret(bytes, length);
    secret_value_unref(value);
    return secret;
}

bool LibsecretStore::contains(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    GList* items =
        secret_password_search_sync(&passwordSchema(), SECRET_SEARCH_NONE, nullptr, &error, "service",
                                    service.c_str(), "account", account.c_str(), nullptr);
    const bool found = succeeded(error) && items != nullptr;
    g_list_free_full(items, g_object_unref);
    return found;
}

bool LibsecretStore::add(const std::string& service, const std::string& account, const std::string& secret) {
    SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    GError* error = nullptr;
    const gboolean stored = secret_password_store_binary_sync(
        &passwordSchema(), SECRET_COLLECTION_DEFAULT, service.c_str(), value, nullptr, &error, "service",
        service.c_str(), "account", account.c_str(), nullptr);
    secret_value_unref(value);
    return succeeded(error) && stored;
}

void LibsecretStore::remove(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    secret_password_clear_sync(&passwordSchema(), nullptr, &error, "service", service.c_str(), "account",
                               account.c_str(), nullptr);
    succeeded(error);
}

} // namespace Shotmark
