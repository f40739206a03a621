/*
 * Keeps settings as JSON in two layers, stored values over registered fallbacks, and the typed
 * reads look through both by way of value(). The file is read once, in the constructor. After
 * that, an accepted set or a remove of a stored key changes memory first, then rewrites the file,
 * and then emits the key if the value seen through both layers is a different one.
 */
#include "Platform/Defaults.h"

#include "Platform/AtomicFile.h"
#include "Platform/Log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <unistd.h>

namespace Platform {

namespace {

// An empty XDG_CONFIG_HOME counts as unset. Without HOME the path becomes relative to the working
// directory.
std::filesystem::path standardFile() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (configured && *configured) {
        base = configured;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : ".") / ".config";
    }
    return base / "shotmark" / "defaults.json";
}

// Settings are flat values and small records; anything deeper is not ours and would cost a
// recursive writer its stack.
constexpr int maxNesting = 32;

// Thrown from the parser's callback to end parsing at once; returning false there would only drop
// the value and read on.
struct TooDeep {};

std::optional<nlohmann::json> parseSettings(const std::string& text) {
    const nlohmann::json::parser_callback_t refuseDeepNesting = [](int depth, nlohmann::json::parse_event_t,
                                                                   nlohmann::json&) {
        if (depth > maxNesting) throw TooDeep{};
        return true;
    };
    try {
        // The last argument makes a syntax error come back as a discarded value instead of an
        // exception.
        auto parsed = nlohmann::json::parse(text, refuseDeepNesting, false);
        if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
        return parsed;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

// With a limit of 1, [1] passes and [[1]] does not. The recursion itself stops at the limit,
// however deep the value is.
bool nestsDeeperThan(const nlohmann::json& value, int limit) {
    if (!value.is_structured()) return false;
    if (limit == 0) return true;
    for (const auto& child : value)
        if (nestsDeeperThan(child, limit - 1)) return true;
    return false;
}

// "<file>.corrupt", then "<file>.corrupt-2", "-3"...: an earlier kept copy is never replaced.
void keepAside(const std::filesystem::path& file) {
    for (int number = 1; number < 1000; ++number) {
        auto aside = file;
        aside += number == 1 ? std::string(".corrupt") : ".corrupt-" + std::to_string(number);
        // A rename that never replaces: it moves folders and other non-files too, which link() refuses.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            Log::warning("Defaults", "unreadable settings file moved to " + aside.string());
            return;
        }
        // Only a name already taken is worth trying the next number; another error would just
        // repeat.
        if (errno != EEXIST) break;
    }
    Log::error("Defaults", "cannot keep the unreadable settings file " + file.string());
}

} // namespace

Defaults& Defaults::standard() {
    static Defaults instance(standardFile());
    return instance;
}

Defaults::Defaults(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

void Defaults::load() {
    std::error_code error;
    // No file is the normal first start: the store stays an empty object and there is nothing to
    // keep aside.
    if (!std::filesystem::exists(file_, error)) return;
    // A file above 64 MiB (64 << 20 bytes) fails to read and is set aside like one that does not
    // parse.
    auto bytes = AtomicFile::read(file_, 64u << 20);
    if (bytes) {
        if (auto parsed = parseSettings(bytes.value())) {
            stored_ = std::move(*parsed);
            return;
        }
    }
    // Keep an unreadable file for the user instead of overwriting it with an empty store.
    keepAside(file_);
}

// Writes the whole store each time. A failure is only logged, so the change still holds in memory
// for this run.
void Defaults::save() const {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    // Text that is not UTF-8 (a file name, say) is saved with replacement characters: a strict dump
    // would throw and no setting would be saved any more.
    auto written =
        AtomicFile::write(file_, stored_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!written) Log::error("Defaults", "cannot write settings: " + written.error().detail);
}

// Presence decides, not content: a stored null hides the registered value.
std::optional<nlohmann::json> Defaults::value(const std::string& key) const {
    if (auto found = stored_.find(key); found != stored_.end()) return *found;
    if (auto found = registered_.find(key); found != registered_.end()) return *found;
    return std::nullopt;
}

bool Defaults::hasStoredValue(const std::string& key) const {
    return stored_.contains(key);
}

// The limit is one less than maxNesting because the value will sit inside the top-level object,
// which takes a level of its own.
void Defaults::set(const std::string& key, nlohmann::json value) {
    // What the next start could not read back is never written.
    if (nestsDeeperThan(value, maxNesting - 1)) {
        Log::error("Defaults", "setting \"" + key + "\" is nested too deeply; not stored");
        return;
    }
    // Taken through both layers, so storing a value equal to the registered fallback writes the
    // file but notifies nobody.
    const auto before = this->value(key);
    stored_[key] = std::move(value);
    save();
    if (before != this->value(key)) changed_.emit(key);
}

void Defaults::remove(const std::string& key) {
    if (!stored_.contains(key)) return;
    const auto before = value(key);
    stored_.erase(key);
    save();
    // Removing a stored 5 over a registered 3 notifies, over a registered 5 it does not.
    if (before != value(key)) changed_.emit(key);
}

// Adds to what earlier calls registered and replaces fallbacks of the same key. Keys are handled
// one by one, so a listener called midway does not yet see the later ones.
void Defaults::registerDefaults(const nlohmann::json& values) {
    if (!values.is_object()) return;
    for (const auto& [key, fallback] : values.items()) {
        const auto before = value(key);
        registered_[key] = fallback;
        if (before != value(key)) changed_.emit(key);
    }
}

double Defaults::doubleValue(const std::string& key, double fallback) const {
    const auto found = value(key);
    return found && found->is_number() ? found->get<double>() : fallback;
}

long long Defaults::integerValue(const std::string& key, long long fallback) const {
    const auto found = value(key);
    if (!found || !found->is_number()) return fallback;
    // A fraction is cut toward zero: 2.9 reads as 2 and -2.9 as -2.
    return found->is_number_float() ? static_cast<long long>(found->get<double>()) : found->get<long long>();
}

bool Defaults::boolValue(const std::string& key, bool fallback) const {
    const auto found = value(key);
    if (!found) return fallback;
    if (found->is_boolean()) return found->get<bool>();
    // Numbers serve as booleans too: 0 is false, another number true.
    if (found->is_number()) return found->get<double>() != 0.0;
    return fallback;
}

std::string Defaults::stringValue(const std::string& key, const std::string& fallback) const {
    const auto found = value(key);
    return found && found->is_string() ? found->get<std::string>() : fallback;
}

// The one signal carries changes of all keys, so each observer runs the comparison for every
// change; the lambda holds its own copy of the key.
Connection Defaults::observe(const std::string& key, std::function<void()> callback) {
    return changed_.connect([key, callback = std::move(callback)](const std::string& changedKey) {
        if (changedKey == key) callback();
    });
}

} // namespace Platform
