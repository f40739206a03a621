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

// Only the errors of a bus or a service that is not there count as absent (a bus that could not be
// started is one); every other failure (a dismissed or refused prompt, a collection that stayed
// locked) leaves the store locked to us.
SecretOutcome failureOf(GError* error) {
    const bool noService = (error->domain == G_DBUS_ERROR && error->code != G_DBUS_ERROR_ACCESS_DENIED) ||
                           (error->domain == G_IO_ERROR && error->code != G_IO_ERROR_CANCELLED &&
                            error->code != G_IO_ERROR_PERMISSION_DENIED) ||
                           error->domain == G_SPAWN_ERROR;
    g_error_free(error);
    return noService ? SecretOutcome::absent : SecretOutcome::locked;
}

// The first item whose secret could be read. Items whose secret stayed out of reach (still locked
// after the unlock prompt) say locked: they exist, so "no key" would be wrong.
SecretLookup firstSecret(GList* items) {
    for (GList* each = items; each; each = each->next) {
        if (!SECRET_IS_ITEM(each->data)) continue;
        SecretValue* value = secret_item_get_secret(SECRET_ITEM(each->data));
        if (!value) continue;
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        SecretLookup found{SecretOutcome::found, std::string(bytes, length)};
        secret_value_unref(value);
        return found;
    }
    return {items ? SecretOutcome::locked : SecretOutcome::noSuchItem, {}};
}

} // namespace

// A search rather than a plain lookup: a plain lookup answers "nothing" for an item it could not
// unlock, which would read as "no key".
SecretLookup LibsecretStore::lookup(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    GList* items = secret_password_search_sync(
        &passwordSchema(), static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS),
        nullptr, &error, "service", service.c_str(), "account", account.c_str(), nullptr);
    if (error) return {failureOf(error), {}};
    auto answer = firstSecret(items);
    g_list_free_full(items, g_object_unref);
    return answer;
}

SecretOutcome LibsecretStore::contains(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    GList* items =
        secret_password_search_sync(&passwordSchema(), SECRET_SEARCH_NONE, nullptr, &error, "service",
                                    service.c_str(), "account", account.c_str(), nullptr);
    if (error) return failureOf(error);
    const bool found = items != nullptr;
    g_list_free_full(items, g_object_unref);
    return found ? SecretOutcome::found : SecretOutcome::noSuchItem;
}

bool LibsecretStore::add(const std::string& service, const std::string& account, const std::string& secret) {
    SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    GError* error = nullptr;
    const gboolean stored = secret_password_store_binary_sync(
        &passwordSchema(), SECRET_COLLECTION_DEFAULT, service.c_str(), value, nullptr, &error, "service",
        service.c_str(), "account", account.c_str(), nullptr);
    secret_value_unref(value);
    if (error) g_error_free(error);
    return stored && !error;
}

bool LibsecretStore::remove(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    secret_password_clear_sync(&passwordSchema(), nullptr, &error, "service", service.c_str(), "account",
                               account.c_str(), nullptr);
    if (!error) return true;
    g_error_free(error);
    return false;
}

} // namespace Shotmark
