#include "Shotmark/document/ProjectFileReader.h"
#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/ProjectFileOutline.h"
#include "Shotmark/document/RepeatedIds.h"

#include "Platform/Base64.h"
#include "Platform/Json.h"

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <iterator>
#include <thread>
#include <unordered_map>

namespace Shotmark {

namespace {

namespace od = simdjson::ondemand;
using Platform::Json;

[[noreturn]] void refuse(std::string_view key, std::string_view what) {
    throw Json::DecodeError("\"" + std::string(key) + "\": " + std::string(what));
}

od::json_type typeOf(od::value& value) {
    return value.type();
}

// Integers refuse fractions, booleans and values beyond 64 bits; 40.0 is still 40.
std::int64_t readInteger(od::value value, std::string_view key) {
    if (typeOf(value) != od::json_type::number) refuse(key, "expected an integer");
    const od::number_type kind = value.get_number_type();
    if (kind == od::number_type::signed_integer) return value.get_int64();
    if (kind == od::number_type::floating_point_number) {
        const double number = value.get_double();
        if (std::trunc(number) == number && std::fabs(number) < 9.2e18)
            return static_cast<std::int64_t>(number);
    }
    refuse(key, "expected a 64-bit integer");
}

double readNumber(od::value value, std::string_view key) {
    if (typeOf(value) != od::json_type::number) refuse(key, "expected a number");
    return value.get_double();
}

bool readBoolean(od::value value, std::string_view key) {
    if (typeOf(value) != od::json_type::boolean) refuse(key, "expected a boolean");
    return value.get_bool();
}

std::string_view readText(od::value value, std::string_view key) {
    if (typeOf(value) != od::json_type::string) refuse(key, "expected a string");
    return value.get_string();
}

Platform::Uuid readUuid(od::value value, std::string_view key) {
    auto id = Platform::Uuid::parse(readText(value, key));
    if (!id) refuse(key, "expected a UUID");
    return *id;
}

template <RawValueEnum E> E readEnum(od::value value, std::string_view key) {
    const auto text = readText(value, key);
    const auto parsed = fromRawValue<E>(text);
    if (!parsed) refuse(key, "unknown raw value \"" + std::string(text) + "\"");
    return *parsed;
}

od::object readObject(od::value value, std::string_view key) {
    if (typeOf(value) != od::json_type::object) refuse(key, "expected an object");
    return value.get_object();
}

od::array readArray(od::value value, std::string_view key) {
    if (typeOf(value) != od::json_type::array) refuse(key, "expected an array");
    return value.get_array();
}

// The small records keep their one decoder on the general JSON reader; their text is handed over,
// bounded in values and nesting so that it cannot grow into a huge tree.
nlohmann::json boundedTree(std::string_view text) {
    if (!ProjectFileLimits::recordFits(text)) throw Json::DecodeError("record too large");
    return nlohmann::json::parse(text);
}

std::string_view rawText(od::value value) {
    switch (typeOf(value)) {
    case od::json_type::object: {
        od::object object = value.get_object();
        return object.raw_json();
    }
    case od::json_type::array: {
        od::array array = value.get_array();
        return array.raw_json();
    }
    default:
        return value.raw_json_token();
    }
}

template <class T> T readRecord(od::value value, std::string_view key) {
    return Json::as<T>(boundedTree(rawText(value)), key);
}

// Counts what the file has read so far against its limits, and the repeated ids it renewed; shared by
// the threads of one read.
struct Budget {
    std::atomic<std::size_t> subtitles = 0;
    std::atomic<std::size_t> cutPoints = 0;
    std::atomic<std::size_t> renewedIds = 0;

    void takeSubtitles(std::size_t count) {
        if ((subtitles += count) > ProjectFileLimits::maxSubtitles) refuse("entries", "too many subtitles");
    }
    void takeCutPoint() {
        if (++cutPoints > ProjectFileLimits::maxCutPoints) refuse("cutPoints", "too many cut points");
    }
};

// A list whose items are each one small record, at most `limit` of them.
template <class T> std::vector<T> readRecords(od::value value, std::string_view key, std::size_t limit) {
    std::vector<T> records;
    for (od::value item : readArray(value, key)) {
        if (records.size() == limit) refuse(key, "too many items");
        records.push_back(readRecord<T>(item, key));
    }
    return records;
}

// Counted first: a subtitle's second line would otherwise move its first into a larger list.
std::vector<std::string> readTexts(od::value value, std::string_view key) {
    od::array items = readArray(value, key);
    std::vector<std::string> texts;
    texts.reserve(items.count_elements());
    for (od::value item : items)
        texts.emplace_back(readText(item, key));
    return texts;
}

// A key as it stands in the text: keys are almost never escaped, and unescaping every one would
// copy them all into the parser's buffer.
std::string_view keyOf(simdjson::simdjson_result<od::field>& field) {
    const char* const start = od::raw_json_string(field.key()).raw();
    for (const char* end = start;; ++end) {
        if (*end == '\\') return field.unescaped_key();
        if (*end == '"') return {start, static_cast<std::size_t>(end - start)};
    }
}

// The current keys and the older "line1"/"line2" and "isTopPositioned".
SubtitleEntry readEntry(od::value value) {
    SubtitleEntry entry;
    bool hasID = false, hasPosition = false, hasStart = false, hasEnd = false, hasLines = false;
    std::optional<std::string> line1, line2;
    std::optional<bool> topPositioned;
    bool hasRow = false;
    for (auto field : readObject(value, "subtitle")) {
        const std::string_view key = keyOf(field);
        od::value item = field.value();
        if (item.is_null()) continue;
        if (key == "id") {
            entry.id = readUuid(item, key);
            hasID = true;
        } else if (key == "position") {
            entry.position = readInteger(item, key);
            hasPosition = true;
        } else if (key == "timeStart") {
            entry.timeStart = readNumber(item, key);
            hasStart = true;
        } else if (key == "timeEnd") {
            entry.timeEnd = readNumber(item, key);
            hasEnd = true;
        } else if (key == "lines") {
            entry.lines = readTexts(item, key);
            hasLines = true;
        } else if (key == "line1") {
            line1 = std::string(readText(item, key));
        } else if (key == "line2") {
            line2 = std::string(readText(item, key));
        } else if (key == "isItalic") {
            entry.isItalic = readBoolean(item, key);
        } else if (key == "isDialog") {
            entry.isDialog = readBoolean(item, key);
        } else if (key == "verticalPosition") {
            const auto row = readInteger(item, key);
            if (row < 0 || row > 255) refuse(key, "outside 0-255");
            entry.verticalPosition = static_cast<std::uint8_t>(row);
            hasRow = true;
        } else if (key == "isTopPositioned") {
            topPositioned = readBoolean(item, key);
        } else if (key == "hAlignment") {
            entry.hAlignment = readEnum<SubtitleHAlignment>(item, key);
        } else if (key == "isCascadeLocked") {
            entry.isCascadeLocked = readBoolean(item, key);
        } else if (key == "suppressedIssues") {
            auto issues = readTexts(item, key);
            entry.suppressedIssues = std::set<std::string>(issues.begin(), issues.end());
        } else if (key == "note") {
            entry.note = readText(item, key);
        } else if (key == "kind") {
            entry.kind = readEnum<SubtitleEntryKind>(item, key);
        } else if (key == "speaker") {
            entry.speaker = readText(item, key);
        } else if (key == "textColorOverride") {
            entry.textColorOverride = readRecord<CodableColor>(item, key);
        } else if (key == "textDirection") {
            entry.textDirection = readEnum<TextDirection>(item, key);
        }
    }
    if (!hasPosition) refuse("position", "missing");
    if (!hasStart) refuse("timeStart", "missing");
    if (!hasEnd) refuse("timeEnd", "missing");
    if (!hasLines) {
        if (!line1) refuse("line1", "missing");
        if (!line2) refuse("line2", "missing");
        entry.lines = line2->empty() ? std::vector{std::move(*line1)}
                                     : std::vector{std::move(*line1), std::move(*line2)};
    }
    if (!hasRow) entry.verticalPosition = topPositioned.value_or(false) ? 1 : 0;
    if (!hasID) entry.id = Platform::Uuid::random();
    return entry;
}

// Counted first, so that the list is made once at its size instead of moving every subtitle as it
// grows.
std::vector<SubtitleEntry> readEntries(od::value value, std::string_view key, Budget& budget) {
    od::array items = readArray(value, key);
    const std::size_t count = items.count_elements();
    budget.takeSubtitles(count);
    std::vector<SubtitleEntry> entries;
    entries.reserve(count);
    for (od::value item : items)
        entries.push_back(readEntry(item));
    return entries;
}

std::vector<double> readCutPoints(od::value value, std::string_view key, Budget& budget) {
    std::vector<double> times;
    for (od::value item : readArray(value, key)) {
        budget.takeCutPoint();
        times.push_back(readNumber(item, key));
    }
    return times;
}

ProjectSnapshot readSnapshot(od::value value, Budget& budget) {
    ProjectSnapshot snapshot;
    unsigned found = 0;
    for (auto field : readObject(value, "snapshot")) {
        const std::string_view key = keyOf(field);
        od::value item = field.value();
        if (item.is_null()) continue;
        if (key == "id") {
            snapshot.id = readUuid(item, key);
            found |= 1;
        } else if (key == "name") {
            snapshot.name = readText(item, key);
            found |= 2;
        } else if (key == "date") {
            snapshot.date = Platform::Date{readNumber(item, key)};
            found |= 4;
        } else if (key == "trigger") {
            snapshot.trigger = readEnum<ProjectSnapshot::SnapshotTrigger>(item, key);
            found |= 8;
        } else if (key == "entries") {
            snapshot.entries = readEntries(item, key, budget);
            found |= 16;
        } else if (key == "cutPoints") {
            snapshot.cutPoints = readCutPoints(item, key, budget);
            found |= 32;
        }
    }
    if (found != 63) refuse("snapshot", "missing a required key");
    // On the thread that read it: the snapshot is shared, unchanged, from here on.
    budget.renewedIds += RepeatedIds::renew(snapshot.entries);
    return snapshot;
}

std::map<std::string, CodableColor> readColorMap(od::value value, std::string_view key) {
    std::map<std::string, CodableColor> colors;
    for (auto field : readObject(value, key)) {
        const std::string_view speaker = keyOf(field);
        colors[std::string(speaker)] = readRecord<CodableColor>(field.value(), speaker);
    }
    return colors;
}

std::optional<std::string> readBytes(od::value value, std::string_view key) {
    auto bytes = Platform::Base64::decode(readText(value, key));
    if (!bytes) refuse(key, "invalid Base64");
    return bytes;
}

void readField(ProjectFile& file, std::string_view key, od::value item, Budget& budget) {
    if (key == "version") {
        file.version = readInteger(item, key);
    } else if (key == "videoPath") {
        file.videoPath = std::string(readText(item, key));
    } else if (key == "entries") {
        file.entries = readEntries(item, key, budget);
    } else if (key == "ataaProfile") {
        file.ataaProfile = readRecord<ATAAProfile>(item, key);
    } else if (key == "viewState") {
        file.viewState = readRecord<ViewStateData>(item, key);
    } else if (key == "cutPoints") {
        file.cutPoints = readCutPoints(item, key, budget);
    } else if (key == "snapshots") {
        // The outline takes the snapshots out of this text; only those it cannot see (under a key spelt
        // with escapes) are still here.
        std::vector<std::shared_ptr<const ProjectSnapshot>> snapshots;
        for (od::value snapshot : readArray(item, key)) {
            if (snapshots.size() == ProjectFileLimits::maxSnapshots) refuse(key, "too many snapshots");
            snapshots.push_back(std::make_shared<const ProjectSnapshot>(readSnapshot(snapshot, budget)));
        }
        file.snapshots = std::move(snapshots);
    } else if (key == "loopRegion") {
        file.loopRegion = readRecord<FramewrightCore::LoopRegion>(item, key);
    } else if (key == "loopEnabled") {
        file.loopEnabled = readBoolean(item, key);
    } else if (key == "aiReviewResults") {
        file.aiReviewResults = readRecord<AIReviewResults>(item, key);
    } else if (key == "workSections") {
        file.workSections = readRecords<WorkSection>(item, key, ProjectFileLimits::maxWorkSections);
    } else if (key == "audioSources") {
        file.audioSources = readRecord<std::vector<AudioSource>>(item, key);
    } else if (key == "activeAudioSourceID") {
        file.activeAudioSourceID = readUuid(item, key);
    } else if (key == "selectedEmbeddedTrackIndex") {
        file.selectedEmbeddedTrackIndex = readInteger(item, key);
    } else if (key == "audioOnlyPath") {
        file.audioOnlyPath = std::string(readText(item, key));
    } else if (key == "waveformComparisonID") {
        file.waveformComparisonID = std::string(readText(item, key));
    } else if (key == "speakerColorMap") {
        file.speakerColorMap = readColorMap(item, key);
    } else if (key == "ebuSTLHeader") {
        file.ebuSTLHeader = readBytes(item, key);
    } else if (key == "isFreeBurnMode") {
        file.isFreeBurnMode = readBoolean(item, key);
    } else if (key == "subtitleStyle") {
        file.subtitleStyle = readRecord<SubtitleStyleProfile>(item, key);
    }
}

// Runs `read` on the one value of `json`, whose size and marks are within the limits, turning the
// parser's own errors into decoding errors.
template <class Read> auto withCheckedDocument(std::string_view json, std::size_t capacity, Read&& read) {
    try {
        od::parser parser;
        if (auto error = parser.allocate(json.size(), ProjectFileLimits::maxNesting))
            throw Json::DecodeError(simdjson::error_message(error));
        const bool padded = capacity >= json.size() + simdjson::SIMDJSON_PADDING;
        simdjson::padded_string copy;
        if (!padded) copy = simdjson::padded_string(json);
        od::document document = padded ? parser.iterate(json, capacity) : parser.iterate(copy);
        return read(document.get_value().value());
    } catch (const simdjson::simdjson_error& error) {
        throw Json::DecodeError(error.what());
    }
}

template <class Read> auto withDocument(std::string_view json, std::size_t capacity, Read&& read) {
    if (const auto exceeded = ProjectFileLimits::textExceeded(json))
        throw Json::DecodeError(exceeded->detail);
    return withCheckedDocument(json, capacity, std::forward<Read>(read));
}

// The file's text with the arrays read apart left empty, padded for the parser.
std::string withoutArrays(std::string_view json, std::vector<const ProjectFileOutline::Array*> arrays) {
    std::ranges::sort(arrays, {}, &ProjectFileOutline::Array::begin);
    std::string rest;
    rest.reserve(json.size() + 2 * arrays.size() + simdjson::SIMDJSON_PADDING);
    std::size_t from = 0;
    for (const auto* array : arrays) {
        rest.append(json.substr(from, array->begin - from));
        rest.append("[]");
        from = array->end;
    }
    rest.append(json.substr(from));
    return rest;
}

// Where the text at `offset` stands once the arrays before it are left empty.
std::size_t placeInRest(std::size_t offset, const std::vector<const ProjectFileOutline::Array*>& arrays) {
    std::size_t place = offset;
    for (const auto* array : arrays)
        if (array->begin < offset) place -= (array->end - array->begin) - 2;
    return place;
}

// Items read on several threads, each a run of neighbours with its own parser; `bufferEnd` bounds
// the padding that every text may read into.
template <class T, class ReadItem>
std::vector<T> readSideBySide(const std::vector<std::string_view>& texts, const char* bufferEnd,
                              std::string_view name, ReadItem readItem) {
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    const std::size_t shareCount = std::min(threads, texts.size());
    std::vector<std::vector<T>> shares(shareCount);
    const auto readShare = [&](std::size_t share) {
        const std::size_t begin = texts.size() * share / shareCount;
        const std::size_t end = texts.size() * (share + 1) / shareCount;
        shares[share].reserve(end - begin);
        try {
            od::parser parser;
            if (auto error = parser.allocate(texts[begin].size(), ProjectFileLimits::maxNesting))
                throw Json::DecodeError(simdjson::error_message(error));
            for (std::size_t i = begin; i < end; ++i) {
                const auto capacity = static_cast<std::size_t>(bufferEnd - texts[i].data());
                od::document document = parser.iterate(texts[i], capacity);
                shares[share].push_back(readItem(document.get_value().value()));
                if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
                    throw Json::DecodeError(std::string(name) + ": unexpected text after the object");
            }
        } catch (const simdjson::simdjson_error& error) {
            throw Json::DecodeError(error.what());
        }
    };
    std::vector<std::future<void>> running;
    for (std::size_t share = 1; share < shareCount; ++share)
        running.push_back(std::async(std::launch::async, readShare, share));
    if (shareCount > 0) readShare(0);
    for (auto& share : running)
        share.get();
    std::vector<T> items;
    items.reserve(texts.size());
    for (auto& share : shares)
        std::ranges::move(share, std::back_inserter(items));
    return items;
}

std::vector<std::shared_ptr<const ProjectSnapshot>>
readSnapshotsSideBySide(const std::vector<std::string_view>& texts, const char* bufferEnd, Budget& budget) {
    return readSideBySide<std::shared_ptr<const ProjectSnapshot>>(
        texts, bufferEnd, "snapshot", [&budget](od::value value) {
            return std::make_shared<const ProjectSnapshot>(readSnapshot(value, budget));
        });
}

std::vector<SubtitleEntry> readEntriesSideBySide(const std::vector<std::string_view>& texts,
                                                 const char* bufferEnd) {
    return readSideBySide<SubtitleEntry>(texts, bufferEnd, "subtitle",
                                         [](od::value value) { return readEntry(value); });
}

// A snapshot that repeats the id of one before it is copied under a fresh id.
std::size_t renewSnapshotIds(std::vector<std::shared_ptr<const ProjectSnapshot>>& snapshots) {
    const auto copies = RepeatedIds::laterCopies(
        snapshots, [](const std::shared_ptr<const ProjectSnapshot>& snapshot) { return snapshot->id; });
    for (std::size_t place : copies) {
        auto renewed = std::make_shared<ProjectSnapshot>(*snapshots[place]);
        renewed->id = Platform::Uuid::random();
        snapshots[place] = std::move(renewed);
    }
    return copies.size();
}

// An issue's state is kept by its id: one that held a dismissed id (done, or its suggestion applied)
// stays dismissed under its fresh one, as its twin does.
std::size_t renewIssueIds(AIReviewResults& results) {
    return RepeatedIds::renew(results.issues,
                              [&results](const Platform::Uuid& held, const Platform::Uuid& fresh) {
                                  if (results.dismissed.contains(held)) results.dismissed.insert(fresh);
                              });
}

// The holders of one id repeated among the subtitles: the first, and the first of each number.
struct RepeatedIdHolders {
    std::size_t first = 0;
    std::unordered_map<std::int64_t, std::size_t> byPosition;
};

// The holders of each id repeated among the subtitles (`copies` are the later holders' places).
std::unordered_map<Platform::Uuid, RepeatedIdHolders>
holdersOfRepeatedIds(const std::vector<SubtitleEntry>& entries, const std::vector<std::size_t>& copies) {
    std::unordered_map<Platform::Uuid, RepeatedIdHolders> holders;
    for (std::size_t place : copies)
        holders.try_emplace(entries[place].id);
    for (std::size_t place = entries.size(); place-- > 0;) {
        const auto found = holders.find(entries[place].id);
        if (found == holders.end()) continue;
        found->second.first = place;
        found->second.byPosition.insert_or_assign(entries[place].position, place);
    }
    return holders;
}

// A review issue stays on the subtitle it was found on: of the holders of its repeated id, the first
// whose number is the issue's recorded position, else the first holder.
void keepIssuesOnTheirHolders(std::vector<AIReviewIssue>& issues, const std::vector<SubtitleEntry>& entries,
                              const std::unordered_map<Platform::Uuid, RepeatedIdHolders>& holders) {
    for (auto& issue : issues) {
        const auto found = holders.find(issue.entryID);
        if (found == holders.end()) continue;
        const auto& byPosition = found->second.byPosition;
        const auto holder = byPosition.find(issue.position);
        issue.entryID = entries[holder != byPosition.end() ? holder->second : found->second.first].id;
    }
}

// The second and later holders of a subtitle id get fresh ones, and the review issues found on them
// follow them.
std::size_t renewEntryIds(ProjectFile& file) {
    auto& entries = file.entries;
    const auto copies =
        RepeatedIds::laterCopies(entries, [](const SubtitleEntry& entry) { return entry.id; });
    if (copies.empty()) return 0;
    const auto holders = holdersOfRepeatedIds(entries, copies);
    for (std::size_t place : copies)
        entries[place].id = Platform::Uuid::random();
    if (file.aiReviewResults) keepIssuesOnTheirHolders(file.aiReviewResults->issues, entries, holders);
    return copies.size();
}

// The lists besides the subtitles whose items are named by id. The active audio source names one
// item and keeps naming the first holder.
std::size_t renewRepeatedIdsBesideEntries(ProjectFile& file) {
    std::size_t renewed = 0;
    if (file.snapshots) renewed += renewSnapshotIds(*file.snapshots);
    if (file.workSections) renewed += RepeatedIds::renew(*file.workSections);
    if (file.audioSources) renewed += RepeatedIds::renew(*file.audioSources);
    if (file.aiReviewResults) renewed += renewIssueIds(*file.aiReviewResults);
    return renewed;
}

// Where the subtitles read apart stood in the text, left as an empty array, and whether that array is
// the file's subtitles: a later "entries" member, spelt with escapes, replaces them.
struct EntriesApart {
    const char* place = nullptr;
    bool taken = false;
};

ProjectFile readProject(od::value root, Budget& budget, EntriesApart& apart) {
    ProjectFile file;
    bool hasVersion = false, hasEntries = false;
    for (auto field : readObject(root, "project")) {
        const std::string_view key = keyOf(field);
        od::value item = field.value();
        if (item.is_null()) {
            if (key == "version" || key == "entries") refuse(key, "missing");
            continue;
        }
        hasVersion |= key == "version";
        hasEntries |= key == "entries";
        if (key == "entries") apart.taken = item.raw_json_token().data() == apart.place;
        readField(file, key, item, budget);
    }
    if (!hasVersion) refuse("version", "missing");
    if (!hasEntries) refuse("entries", "missing");
    return file;
}

} // namespace

ProjectFile ProjectFileReader::read(std::string_view json, std::size_t capacity) {
    if (capacity < json.size() + simdjson::SIMDJSON_PADDING) {
        std::string padded;
        padded.reserve(json.size() + simdjson::SIMDJSON_PADDING);
        padded.assign(json);
        return read(padded);
    }
    if (json.size() > ProjectFileLimits::maxJsonBytes) throw Json::DecodeError("JSON text too large");
    const auto outline = ProjectFileOutline::of(json);
    if (outline.structureMarks > ProjectFileLimits::maxStructure)
        throw Json::DecodeError("JSON text too large");
    if (outline.snapshots && outline.snapshots->items.size() > ProjectFileLimits::maxSnapshots)
        refuse("snapshots", "too many snapshots");
    Budget budget;
    if (outline.entries) budget.takeSubtitles(outline.entries->items.size());
    // The subtitles and each snapshot are indexed once, by the parser that reads them, on threads of
    // their own while this one indexes and reads the rest.
    std::vector<const ProjectFileOutline::Array*> apart;
    for (const auto& array : {&outline.snapshots, &outline.entries})
        if (*array) apart.push_back(&**array);
    const std::string rest = apart.empty() ? std::string() : withoutArrays(json, apart);
    const char* const bufferEnd = json.data() + capacity;
    std::future<std::vector<std::shared_ptr<const ProjectSnapshot>>> snapshots;
    if (outline.snapshots)
        snapshots = std::async(std::launch::async, readSnapshotsSideBySide,
                               std::cref(outline.snapshots->items), bufferEnd, std::ref(budget));
    std::future<std::vector<SubtitleEntry>> entries;
    if (outline.entries)
        entries = std::async(std::launch::async, readEntriesSideBySide, std::cref(outline.entries->items),
                             bufferEnd);
    EntriesApart entriesApart;
    if (outline.entries) entriesApart.place = rest.data() + placeInRest(outline.entries->begin, apart);
    const auto readRest = [&](od::value root) { return readProject(root, budget, entriesApart); };
    // Should this throw, the futures wait for their threads before the text goes away.
    ProjectFile file = apart.empty() ? withCheckedDocument(json, capacity, readRest)
                                     : withCheckedDocument(rest, rest.capacity(), readRest);
    if (entries.valid()) {
        auto read = entries.get();
        if (entriesApart.taken) file.entries = std::move(read);
    }
    // While the snapshots may still be read.
    const std::size_t renewedInEntries = renewEntryIds(file);
    if (snapshots.valid()) file.snapshots = snapshots.get();
    file.renewedIds = renewedInEntries + renewRepeatedIdsBesideEntries(file) + budget.renewedIds;
    return file;
}

SubtitleEntry ProjectFileReader::readEntry(std::string_view json) {
    return withDocument(json, json.size(), [](od::value root) { return Shotmark::readEntry(root); });
}

ProjectSnapshot ProjectFileReader::readSnapshot(std::string_view json) {
    return withDocument(json, json.size(), [](od::value root) {
        Budget budget;
        return Shotmark::readSnapshot(root, budget);
    });
}

std::vector<SubtitleEntry> ProjectFileReader::readEntries(std::string_view json) {
    return withDocument(json, json.size(), [](od::value root) {
        Budget budget;
        return Shotmark::readEntries(root, "entries", budget);
    });
}

std::vector<SubtitleEntry> ProjectFileReader::readEntries(std::string_view json, std::string_view key) {
    return withDocument(json, json.size(), [key](od::value root) {
        for (auto field : readObject(root, "payload")) {
            const std::string_view name = keyOf(field);
            if (name != key) continue;
            Budget budget;
            return Shotmark::readEntries(field.value(), key, budget);
        }
        refuse(key, "missing");
    });
}

} // namespace Shotmark
