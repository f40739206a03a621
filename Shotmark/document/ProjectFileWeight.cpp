#include "Shotmark/document/ProjectFileWeight.h"

#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/ProjectFileWriter.h"

#include "Platform/JsonWriter.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <map>

namespace Shotmark {

namespace {

// The widest text of a number, 25 bytes: a whole number of 17 digits below 1e22 is written in full
// (its 22 digits no longer than its exponent form), then ".0"; an exponent form takes at most 24.
constexpr double widestNumber = -1.0000000000000001e21;
// The widest exponent form: 17 digits, a sign, a point and a three-digit negative exponent; the
// widest number of the general JSON encoder, which writes no whole number of more than 15 digits in
// full.
constexpr double widestExponentForm = -2.2250738585072014e-308;
// The bytes that U+FFFD takes in place of each bad UTF-8 sequence.
constexpr std::size_t replacementBytes = 3;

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

constexpr std::size_t escapedBytes(unsigned char byte) {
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

// What the writer writes for each ASCII byte.
constexpr auto asciiWrittenBytes = [] {
    std::array<std::uint8_t, 0x80> bytes{};
    for (unsigned char byte = 0; byte < 0x80; ++byte)
        bytes[byte] = static_cast<std::uint8_t>(escapedBytes(byte));
    return bytes;
}();

// Whether eight bytes are all plain ASCII that the writer writes as they stand: none is a control
// character, a quote, a backslash or above 0x7F.
bool plainWord(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto hasZero = [](std::uint64_t bytes) { return (bytes - ones) & ~bytes & highs; };
    const std::uint64_t below0x20 = (word - 0x20 * ones) & ~word & highs;
    return ((word & highs) | below0x20 | hasZero(word ^ ('"' * ones)) | hasZero(word ^ ('\\' * ones))) == 0;
}

// A string's bytes between its quotes, as the writer escapes them. Plain runs, most of any text, are
// passed eight bytes at a time; eight bytes that are not plain are read one by one, and only after them
// is the next word tried.
std::size_t writtenBytes(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::size_t written = 0;
    for (std::int64_t offset = 0; offset < length;) {
        std::uint64_t word = 0;
        if (length - offset >= 8 && (std::memcpy(&word, bytes + offset, 8), plainWord(word))) {
            written += 8;
            offset += 8;
            continue;
        }
        for (const std::int64_t wordEnd = std::min(offset + 8, length); offset < wordEnd;) {
            if (bytes[offset] < 0x80) {
                written += asciiWrittenBytes[bytes[offset++]];
                continue;
            }
            // A character may run past the word.
            const std::int64_t start = offset;
            UChar32 scalar = 0;
            U8_NEXT(bytes, offset, length, scalar);
            written += scalar < 0 ? replacementBytes : static_cast<std::size_t>(offset - start);
        }
    }
    return written;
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

Written beyond(const Written& more, const Written& base) {
    return Written{more.bytes - base.bytes, more.marks - base.marks};
}

// What a colour adds to a subtitle as written, measured by writing it: the colour is a small record
// that its own encoder writes.
Written colourWritten(const CodableColor& colour) {
    static const Written plain = writtenEntry(SubtitleEntry{});
    SubtitleEntry coloured;
    coloured.textColorOverride = colour;
    return beyond(writtenEntry(coloured), plain);
}

// A colour's numbers are written by the general JSON encoder, in forms of its own: its widest is the
// wider of the two widest forms (their structure marks alike).
Written widestColour() {
    const auto colourOf = [](double number) {
        return colourWritten(CodableColor{number, number, number, number});
    };
    const Written whole = colourOf(widestNumber);
    const Written exponent = colourOf(widestExponentForm);
    return whole.bytes >= exponent.bytes ? whole : exponent;
}

const WidestEntry& widestEntry() {
    static const WidestEntry widest = [] {
        const SubtitleEntry plain = widestPlainEntry();
        SubtitleEntry directed = plain;
        directed.textDirection = widestCase<TextDirection>(TextDirection::automatic);
        const Written base = writtenEntry(plain);
        return WidestEntry{base, widestColour(), beyond(writtenEntry(directed), base)};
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

std::optional<std::size_t> numberBytes(double number) {
    Platform::JsonWriter::NumberBuffer buffer;
    const auto text = Platform::JsonWriter::numberText(number, buffer);
    return text ? std::optional(text->size()) : std::nullopt;
}

std::size_t numberBytes(std::int64_t number) {
    Platform::JsonWriter::NumberBuffer buffer;
    return Platform::JsonWriter::numberText(number, buffer).size();
}

template <RawValueEnum E> std::size_t rawBytes(E value) {
    return writtenBytes(rawValue(value));
}

// The bytes of a subtitle's numbers, flags and raw values as written, the colour aside: all that a
// subtitle's bound counts at its widest. Nothing when the writer refuses a number.
std::optional<std::size_t> valueBytes(const SubtitleEntry& entry) {
    const auto start = numberBytes(entry.timeStart);
    const auto end = numberBytes(entry.timeEnd);
    if (!start || !end) return std::nullopt;
    using Platform::JsonWriter;
    std::size_t bytes =
        *start + *end + numberBytes(entry.position) + numberBytes(std::int64_t{entry.verticalPosition}) +
        JsonWriter::flagText(entry.isItalic).size() + JsonWriter::flagText(entry.isDialog).size() +
        JsonWriter::flagText(entry.isCascadeLocked).size() + rawBytes(entry.hAlignment) +
        rawBytes(entry.kind);
    if (entry.textDirection != TextDirection::automatic) bytes += rawBytes(entry.textDirection);
    return bytes;
}

// The same for the widest subtitle that has a direction where `entry` has one.
std::size_t widestValueBytes(const SubtitleEntry& entry) {
    static const auto [plain, direction] = [] {
        SubtitleEntry widest = widestPlainEntry();
        const std::size_t undirected = *valueBytes(widest);
        widest.textDirection = widestCase<TextDirection>(TextDirection::automatic);
        return std::pair{undirected, *valueBytes(widest) - undirected};
    }();
    return plain + (entry.textDirection != TextDirection::automatic ? direction : 0);
}

// The colours of a list as written, by their bits (-0 and 0 are written apart); nothing for a colour
// the writer refuses.
using ColourBytes = std::map<std::array<std::uint64_t, 4>, std::optional<std::size_t>>;

// Each distinct colour is written once: a list holds few.
std::optional<std::size_t> colourBytes(const CodableColor& colour, ColourBytes& known) {
    const auto [place, isNew] = known.try_emplace(std::bit_cast<std::array<std::uint64_t, 4>>(colour));
    if (!isNew) return place->second;
    try {
        place->second = colourWritten(colour).bytes;
    } catch (const Platform::JsonWriter::NonFinite&) {
    }
    return place->second;
}

// What the bound of a list counts beside its text as written: the widest of each subtitle's values
// beside its own (added apart, so that neither is taken from the other), and a comma after the last
// item of each array, the list's own and each subtitle's texts. Nothing when the writer refuses a
// subtitle.
struct Overcount {
    std::size_t widestValues = 0;
    std::size_t writtenValues = 0;
    std::size_t lastCommas = 0;
};

std::size_t lastCommas(const SubtitleEntry& entry) {
    return (entry.lines.empty() ? 0 : 1) + (entry.suppressedIssues.empty() ? 0 : 1);
}

std::optional<Overcount> overcountOf(const std::vector<SubtitleEntry>& entries) {
    Overcount over{0, 0, entries.empty() ? 0u : 1u};
    ColourBytes colours;
    for (const SubtitleEntry& entry : entries) {
        const auto values = valueBytes(entry);
        if (!values) return std::nullopt;
        over.writtenValues += *values;
        over.widestValues += widestValueBytes(entry);
        over.lastCommas += lastCommas(entry);
        if (!entry.textColorOverride) continue;
        const auto colour = colourBytes(*entry.textColorOverride, colours);
        if (!colour) return std::nullopt;
        over.writtenValues += *colour;
        over.widestValues += widestEntry().colour.bytes;
    }
    return over;
}

// The most that a subtitle's bound can count over its text as written, bytes and structure marks:
// the widest values beside the narrowest, colour and direction in both, and every last comma.
const ProjectFileWeight& mostOvercount() {
    static const ProjectFileWeight most = [] {
        SubtitleEntry narrowest = narrowestEntry();
        narrowest.lines = {""};
        narrowest.suppressedIssues = {""};
        const auto over = overcountOf({narrowest});
        return ProjectFileWeight{0, 0, over->widestValues - over->writtenValues + over->lastCommas,
                                 over->lastCommas};
    }();
    return most;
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

// The bound counts every text as written, and its structure marks are those written, no value's
// width changing them: but for the values at their widest and the last commas, it is exact.
std::optional<ProjectFileWeight> ProjectFileWeight::asWritten(const std::vector<SubtitleEntry>& list) const {
    const auto over = overcountOf(list);
    if (!over) return std::nullopt;
    ProjectFileWeight written = *this;
    written.textBytes = textBytes + over->writtenValues - over->widestValues - over->lastCommas;
    written.structureMarks -= over->lastCommas;
    return written;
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
        const auto written = ProjectFileWriter::writeFrame(frame, [] {});
        return ProjectFileWeight{frame.entries.size(), frame.cutPoints ? frame.cutPoints->size() : 0,
                                 written.textBytes, written.structureMarks};
    } catch (const Platform::JsonWriter::NonFinite&) {
        return std::nullopt;
    } catch (const ProjectFileWriter::RecordTooLarge&) {
        return std::nullopt;
    }
}

bool ProjectFileWeight::fitsWithin(std::size_t mostTextBytes) const {
    return subtitles <= ProjectFileLimits::maxSubtitles && cutPoints <= ProjectFileLimits::maxCutPoints &&
           textBytes <= mostTextBytes && structureMarks <= ProjectFileLimits::maxStructure;
}

bool ProjectFileWeight::fitsInFile() const {
    return fitsWithin(ProjectFileLimits::maxKeptTextBytes);
}

bool ProjectFileWeight::writable() const {
    return fitsWithin(ProjectFileLimits::maxJsonBytes);
}

// Written only where the bound says no and the width of the numbers may be all that stands between,
// whether for the text that snapshots are kept within or for the writer's own limit.
ProjectFileWeight ProjectFileWeight::listWeight(const std::vector<SubtitleEntry>& list) const {
    const ProjectFileWeight bound = ofEntries(list);
    if ((*this + bound).fitsInFile()) return bound;
    ProjectFileWeight least = bound;
    least.textBytes -= std::min(least.textBytes, least.subtitles * mostOvercount().textBytes);
    least.structureMarks -= std::min(least.structureMarks, least.subtitles * mostOvercount().structureMarks);
    if (!(*this + least).writable()) return bound;
    return bound.asWritten(list).value_or(bound);
}

// Most lists are far from the limits: a bound read from the texts' sizes settles them without a look
// at each byte, which only a list near the limits takes, and a write only one nearer still.
bool ProjectFileWeight::fitsInFileWith(const std::vector<SubtitleEntry>& list) const {
    if ((*this + weighedEntries(list, mostWrittenBytes)).fitsInFile()) return true;
    return (*this + listWeight(list)).fitsInFile();
}

} // namespace Shotmark
