/*
 * Builds a project file's JSON text by streaming a record into a JsonWriter. writeFrame walks the
 * record in key order, while the writer hands finished stretches of text to a lambda that stores
 * them as parts and keeps the running byte and mark counts. Subtitles are streamed value by value;
 * small records go through the JSON library and a size check first. Snapshots leave only their
 * places in the frame, as writeSnapshot writes their texts apart. A throw on the way abandons the
 * whole frame, which is returned only at the end.
 */
#include "Shotmark/document/ProjectFileWriter.h"
#include "Shotmark/document/ProjectFileLimits.h"

#include "Platform/Base64.h"
#include "Platform/Json.h"

namespace Shotmark {

namespace {

using Platform::JsonWriter;

// An estimate for sizing the parts, not a limit: a longer subtitle is still written whole.
constexpr std::size_t bytesPerSubtitle = 400;
// The largest part of a frame's text.
constexpr std::size_t mostPartBytes = std::size_t(1) << 20;

// The small records keep their one encoder on the general JSON library.
template <class T> void writeRecord(JsonWriter& out, std::string_view key, const T& record) {
    const nlohmann::ordered_json json = record;
    // Checked before dump, which would write NaN or infinity as null without an error. The name
    // thrown joins the key and the place inside the record.
    if (auto where = Platform::Json::findNonFinite(json))
        throw JsonWriter::NonFinite(std::string(key) + "." + *where);
    // Bytes that are not valid UTF-8 are replaced by U+FFFD; the library's strict default would
    // throw instead.
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // What the reader would refuse is never written.
    if (!ProjectFileLimits::recordFits(text)) throw ProjectFileWriter::RecordTooLarge(std::string(key));
    out.rawValue(text);
}

// A list read back item by item, each item one small record.
template <class T>
void writeRecordsIfPresent(JsonWriter& out, std::string_view key, const std::optional<std::vector<T>>& list) {
    // An absent list leaves out its key, an empty one writes an empty array.
    if (!list) return;
    out.key(key).beginArray();
    // The key only names the list in an error here, and the size limit applies to each item by
    // itself, not to their sum.
    for (const T& record : *list)
        writeRecord(out, key, record);
    out.endArray();
}

template <class T> void writeIfPresent(JsonWriter& out, std::string_view key, const std::optional<T>& value) {
    if (!value) return;
    out.key(key);
    // Texts, booleans and 64-bit integers go straight to the writer; another type passes the
    // checks of writeRecord, which may throw after the key is written.
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::int64_t>)
        out.value(*value);
    else
        writeRecord(out, key, *value);
}

void writeTexts(JsonWriter& out, const auto& texts) {
    out.beginArray();
    for (const auto& text : texts)
        out.value(std::string_view(text));
    out.endArray();
}

void writeTimes(JsonWriter& out, const std::vector<double>& times) {
    out.beginArray();
    for (double time : times)
        out.value(time);
    out.endArray();
}

// `spilled` counts the bytes the writer has handed on so far: its places are offsets into the rest.
std::vector<std::size_t> writeSnapshotPlaces(JsonWriter& out, std::size_t count, const std::size_t& spilled) {
    std::vector<std::size_t> places;
    places.reserve(count);
    out.key("snapshots").beginArray();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t place = out.valuePlace();
        // The count is read after valuePlace returns, so that a part handed on during that call is
        // included. With 1,000 bytes handed on and a place at 50 in the rest, the offset is 1,050.
        places.push_back(spilled + place);
    }
    out.endArray();
    return places;
}

// A frame without subtitles, weighed on the main thread at every change of the list, stands in one
// small part.
std::size_t framePartBytes(std::size_t subtitles) {
    // No subtitles give 4,096 bytes and 1,000 give 404,096; from 2,612 on, the cap of 1,048,576
    // holds.
    return std::min(subtitles * bytesPerSubtitle + 4096, mostPartBytes);
}

} // namespace

void ProjectFileWriter::writeEntry(JsonWriter& out, const SubtitleEntry& entry) {
    out.beginObject();
    out.key("id").value(entry.id.string());
    out.key("position").value(entry.position);
    out.key("timeStart").value(entry.timeStart);
    out.key("timeEnd").value(entry.timeEnd);
    out.key("lines");
    writeTexts(out, entry.lines);
    out.key("isItalic").value(entry.isItalic);
    out.key("isDialog").value(entry.isDialog);
    out.key("verticalPosition").value(static_cast<std::int64_t>(entry.verticalPosition));
    out.key("hAlignment").value(rawValue(entry.hAlignment));
    out.key("isCascadeLocked").value(entry.isCascadeLocked);
    out.key("suppressedIssues");
    writeTexts(out, entry.suppressedIssues);
    out.key("note").value(entry.note);
    out.key("kind").value(rawValue(entry.kind));
    out.key("speaker").value(entry.speaker);
    writeIfPresent(out, "textColorOverride", entry.textColorOverride);
    // The automatic direction is left out, so an entry that has it carries no such key.
    if (entry.textDirection != TextDirection::automatic)
        out.key("textDirection").value(rawValue(entry.textDirection));
    out.endObject();
}

void ProjectFileWriter::writeEntries(JsonWriter& out, const std::vector<SubtitleEntry>& entries) {
    out.beginArray();
    for (const auto& entry : entries)
        writeEntry(out, entry);
    out.endArray();
}

void ProjectFileWriter::writeSnapshot(JsonWriter& out, const ProjectSnapshot& snapshot) {
    out.beginObject();
    out.key("id").value(snapshot.id.string());
    out.key("name").value(snapshot.name);
    out.key("date").value(snapshot.date.secondsSinceReferenceDate);
    out.key("trigger").value(rawValue(snapshot.trigger));
    out.key("entries");
    writeEntries(out, snapshot.entries);
    out.key("cutPoints");
    // Written even when empty, unlike the frame's cut points, whose key is missing when the record
    // has none.
    writeTimes(out, snapshot.cutPoints);
    out.endObject();
}

ProjectFileWriter::Frame ProjectFileWriter::writeFrame(const ProjectFile& file,
                                                       const std::function<void()>& atSnapshots) {
    Frame frame;
    // The frame is declared before the writer, so the reference held by the lambda stays valid as
    // long as the writer lives.
    JsonWriter out(framePartBytes(file.entries.size()), [&frame](std::string_view part) {
        frame.textBytes += part.size();
        // Marks can be summed part by part because a part is cut between two values, never inside
        // a text.
        frame.structureMarks += ProjectFileLimits::structureCount(part);
        frame.parts.emplace_back(part);
    });
    out.beginObject();
    out.key("version").value(file.version);
    writeIfPresent(out, "videoPath", file.videoPath);
    out.key("entries");
    writeEntries(out, file.entries);
    writeIfPresent(out, "ataaProfile", file.ataaProfile);
    writeIfPresent(out, "viewState", file.viewState);
    if (file.cutPoints) {
        out.key("cutPoints");
        writeTimes(out, *file.cutPoints);
    }
    if (file.snapshots) {
        // The byte count goes in by reference, as it may grow while the places are written. A list
        // that is present but empty still writes its array and runs the callback.
        frame.snapshotPlaces = writeSnapshotPlaces(out, file.snapshots->size(), frame.textBytes);
        atSnapshots();
    }
    writeIfPresent(out, "loopRegion", file.loopRegion);
    writeIfPresent(out, "loopEnabled", file.loopEnabled);
    writeIfPresent(out, "aiReviewResults", file.aiReviewResults);
    writeRecordsIfPresent(out, "workSections", file.workSections);
    writeIfPresent(out, "audioSources", file.audioSources);
    if (file.activeAudioSourceID) out.key("activeAudioSourceID").value(file.activeAudioSourceID->string());
    writeIfPresent(out, "selectedEmbeddedTrackIndex", file.selectedEmbeddedTrackIndex);
    writeIfPresent(out, "audioOnlyPath", file.audioOnlyPath);
    writeIfPresent(out, "waveformComparisonID", file.waveformComparisonID);
    writeIfPresent(out, "speakerColorMap", file.speakerColorMap);
    if (file.ebuSTLHeader) out.key("ebuSTLHeader").value(Platform::Base64::encode(*file.ebuSTLHeader));
    writeIfPresent(out, "isFreeBurnMode", file.isFreeBurnMode);
    writeIfPresent(out, "subtitleStyle", file.subtitleStyle);
    out.endObject();
    // The frame's parts and counts are complete only after this call.
    out.finish();
    return frame;
}

} // namespace Shotmark
