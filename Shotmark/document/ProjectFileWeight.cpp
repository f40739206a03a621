#include "Shotmark/document/ProjectFileWeight.h"

#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/ProjectFileWriter.h"

#include "Platform/JsonWriter.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <limits>

namespace Shotmark {

namespace {

// The widest text of a number: 17 digits, a sign, a point and a three-digit negative exponent.
constexpr double widestNumber = -2.2250738585072014e-308;
// The bytes that U+FFFD takes in place of each bad UTF-8 sequence.
constexpr std::size_t replacementBytes = 3;
// The parts a list weighed as written is counted in.
constexpr std::size_t writtenPartBytes = std::size_t(1) << 20;

struct Written {
    std::size_t bytes = 0;
    std::size_t marks = 0;
};

template <class Write> Written measured(Write&& write) {
    Platform::JsonWriter out;
    write(out);
    const std::string text = out.take();
    return {text.size(), ProjectFileLimits::structureCount(text)};
}

// The case whose raw value is the longest, or the shortest, `unwritten` left out.
template <RawValueEnum E> E caseBySize(bool longest, std::optional<E> unwritten) {
    std::optional<std::pair<E, std::size_t>> chosen;
    for (const auto& [candidate, raw] : RawValues<E>::cases) {
        if (candidate == unwritten) continue;
        if (!chosen || (longest ? raw.size() >= chosen->second : raw.size() < chosen->second))
            chosen = std::pair{candidate, raw.size()};
    }
    return chosen->first;
}

template <RawValueEnum E> E widestCase(std::optional<E> unwritten = std::nullopt) {
    return caseBySize(true, unwritten);
}

template <RawValueEnum E> E narrowestCase(std::optional<E> unwritten = std::nullopt) {
    return caseBySize(false, unwritten);
}

// A subtitle with every number and raw value at its widest and every text empty; the colour and the
// direction, written only when a subtitle has them, widest apart.
struct WidestEntry {
    Written plain;
    Written colour;
    Written direction;
};

SubtitleEntry widestPlainEntry() {
    SubtitleEntry entry;
    entry.position = std::numeric_limits<std::int64_t>::min();
    entry.timeStart = entry.timeEnd = widestNumber;
    entry.verticalPosition = std::numeric_limits<std::uint8_t>::max();
    entry.hAlignment = widestCase<SubtitleHAlignment>();
    entry.kind = widestCase<SubtitleEntryKind>();
    return entry;
}

Written writtenEntry(const SubtitleEntry& entry) {
    return measured([&entry](Platform::JsonWriter& out) { ProjectFileWriter::writeEntry(out, entry); });
}

const WidestEntry& widestEntry() {
    static const WidestEntry widest = [] {
        const SubtitleEntry plain = widestPlainEntry();
        SubtitleEntry coloured = plain;
        coloured.textColorOverride = CodableColor{widestNumber, widestNumber, widestNumber, widestNumber};
        SubtitleEntry directed = plain;
        directed.textDirection = widestCase<TextDirection>(TextDirection::automatic);
        const Written base = writtenEntry(plain);
        const auto beyond = [&base](const Written& more) {
            return Written{more.bytes - base.bytes, more.marks - base.marks};
        };
        return WidestEntry{base, beyond(writtenEntry(coloured)), beyond(writtenEntry(directed))};
    }();
    return widest;
}

// A subtitle with every number, flag and raw value at its narrowest, the colour and direction written.
SubtitleEntry narrowestEntry() {
    SubtitleEntry entry;
    entry.isItalic = entry.isDialog = entry.isCascadeLocked = true;
    entry.hAlignment = narrowestCase<SubtitleHAlignment>();
    entry.kind = narrowestCase<SubtitleEntryKind>();
    entry.textColorOverride = CodableColor{0, 0, 0, 0};
    entry.textDirection = narrowestCase<TextDirection>(TextDirection::automatic);
    return entry;
}

// The most that a subtitle's bound can count over its bytes as written: the widest beside the
// narrowest, colour and direction in both.
std::size_t mostOvercount() {
    static const std::size_t bytes = [] {
        const WidestEntry& widest = widestEntry();
        return widest.plain.bytes + widest.colour.bytes + widest.direction.bytes -
               writtenEntry(narrowestEntry()).bytes;
    }();
    return bytes;
}

const Written& widestSnapshot() {
    static const Written written = measured([](Platform::JsonWriter& out) {
        ProjectSnapshot snapshot;
        snapshot.date.secondsSinceReferenceDate = widestNumber;
        snapshot.trigger = widestCase<ProjectSnapshot::SnapshotTrigger>();
        ProjectFileWriter::writeSnapshot(out, snapshot);
    });
    return written;
}

std::size_t widestNumberBytes() {
    static const std::size_t bytes =
        measured([](Platform::JsonWriter& out) { out.value(widestNumber); }).bytes;
    return bytes;
}

std::size_t escapedBytes(unsigned char byte) {
    switch (byte) {
    case '"':
    case '\\':
    case '\b':
    case '\f':
    case '\n':
    case '\r':
    case '\t':
        return 2;
    default:
        return byte < 0x20 ? 6 : 1;
    }
}

// A string's bytes between its quotes, as the writer escapes them.
std::size_t writtenBytes(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::size_t written = 0;
    for (std::int64_t offset = 0; offset < length;) {
        if (bytes[offset] < 0x80) {
            written += escapedBytes(bytes[offset++]);
            continue;
        }
        const std::int64_t start = offset;
        UChar32 scalar = 0;
        U8_NEXT(bytes, offset, length, scalar);
        written += scalar < 0 ? replacementBytes : static_cast<std::size_t>(offset - start);
    }
    return written;
}

// The most a string can take between its quotes, read from its size alone: an escape is at most six
// bytes for one, a replacement character three for at least one.
std::size_t mostWrittenBytes(std::string_view text) {
    return 6 * text.size();
}

// Texts as items of an array: quotes and a comma each, each text's bytes as `measure` gives them.
template <class Texts, class Measure>
void addTexts(ProjectFileWeight& weight, const Texts& texts, const Measure& measure) {
    for (const auto& text : texts) {
        weight.textBytes += measure(text) + 3;
        weight.structureMarks += 1;
    }
}

template <class Measure> ProjectFileWeight ofEntry(const SubtitleEntry& entry, const Measure& measure) {
    const WidestEntry& widest = widestEntry();
    ProjectFileWeight weight{1, 0, widest.plain.bytes + 1, widest.plain.marks + 1};
    if (entry.textColorOverride) {
        weight.textBytes += widest.colour.bytes;
        weight.structureMarks += widest.colour.marks;
    }
    if (entry.textDirection != TextDirection::automatic) {
        weight.textBytes += widest.direction.bytes;
        weight.structureMarks += widest.direction.marks;
    }
    addTexts(weight, entry.lines, measure);
    addTexts(weight, entry.suppressedIssues, measure);
    weight.textBytes += measure(entry.note) + measure(entry.speaker);
    return weight;
}

template <class Measure>
ProjectFileWeight weighedEntries(const std::vector<SubtitleEntry>& entries, const Measure& measure) {
    ProjectFileWeight weight;
    for (const SubtitleEntry& entry : entries)
        weight += ofEntry(entry, measure);
    return weight;
}

} // namespace

ProjectFileWeight& ProjectFileWeight::operator+=(const ProjectFileWeight& other) {
    subtitles += other.subtitles;
    cutPoints += other.cutPoints;
    textBytes += other.textBytes;
    structureMarks += other.structureMarks;
    return *this;
}

ProjectFileWeight& ProjectFileWeight::operator-=(const ProjectFileWeight& other) {
    subtitles -= other.subtitles;
    cutPoints -= other.cutPoints;
    textBytes -= other.textBytes;
    structureMarks -= other.structureMarks;
    return *this;
}

ProjectFileWeight ProjectFileWeight::largest(const ProjectFileWeight& one, const ProjectFileWeight& other) {
    return {std::max(one.subtitles, other.subtitles), std::max(one.cutPoints, other.cutPoints),
            std::max(one.textBytes, other.textBytes), std::max(one.structureMarks, other.structureMarks)};
}

ProjectFileWeight ProjectFileWeight::ofEntries(const std::vector<SubtitleEntry>& entries) {
    return weighedEntries(entries, writtenBytes);
}

// The array's brackets are the frame's; a comma between two subtitles is theirs.
std::optional<ProjectFileWeight>
ProjectFileWeight::ofEntriesAsWritten(const std::vector<SubtitleEntry>& entries) {
    ProjectFileWeight weight{entries.size(), 0, 0, 0};
    Platform::JsonWriter out(writtenPartBytes, [&weight](std::string_view part) {
        weight.textBytes += part.size();
        weight.structureMarks += ProjectFileLimits::structureCount(part);
    });
    try {
        ProjectFileWriter::writeEntries(out, entries);
    } catch (const Platform::JsonWriter::NonFinite&) {
        return std::nullopt;
    }
    out.finish();
    weight.textBytes -= 2;
    weight.structureMarks -= 2;
    return weight;
}

ProjectFileWeight ProjectFileWeight::ofSnapshot(const ProjectSnapshot& snapshot) {
    ProjectFileWeight weight{0, snapshot.cutPoints.size(), widestSnapshot().bytes + 1,
                             widestSnapshot().marks + 1};
    weight.textBytes += writtenBytes(snapshot.name) + snapshot.cutPoints.size() * (widestNumberBytes() + 1);
    weight.structureMarks += snapshot.cutPoints.size();
    return weight + ofEntries(snapshot.entries);
}

std::optional<ProjectFileWeight> ProjectFileWeight::ofFrame(const ProjectFile& frame) {
    try {
        const auto text = ProjectFileWriter::writeFrame(frame, [] {}).text;
        return ProjectFileWeight{frame.entries.size(), frame.cutPoints ? frame.cutPoints->size() : 0,
                                 text.size(), ProjectFileLimits::structureCount(text)};
    } catch (const Platform::JsonWriter::NonFinite&) {
        return std::nullopt;
    } catch (const ProjectFileWriter::RecordTooLarge&) {
        return std::nullopt;
    }
}

bool ProjectFileWeight::fitsInFile() const {
    return subtitles <= ProjectFileLimits::maxSubtitles && cutPoints <= ProjectFileLimits::maxCutPoints &&
           textBytes <= ProjectFileLimits::maxKeptTextBytes &&
           structureMarks <= ProjectFileLimits::maxStructure;
}

// Written only where the bound says no and the width of the numbers may be all that stands between.
ProjectFileWeight ProjectFileWeight::listWeight(const std::vector<SubtitleEntry>& list) const {
    const ProjectFileWeight bound = ofEntries(list);
    if ((*this + bound).fitsInFile()) return bound;
    ProjectFileWeight least = bound;
    least.textBytes -= std::min(least.textBytes, least.subtitles * mostOvercount());
    if (!(*this + least).fitsInFile()) return bound;
    return ofEntriesAsWritten(list).value_or(bound);
}

// Most lists are far from the limits: a bound read from the texts' sizes settles them without a look
// at each byte, which only a list near the limits takes, and a write only one nearer still.
bool ProjectFileWeight::fitsInFileWith(const std::vector<SubtitleEntry>& list) const {
    if ((*this + weighedEntries(list, mostWrittenBytes)).fitsInFile()) return true;
    return (*this + listWeight(list)).fitsInFile();
}

} // namespace Shotmark
