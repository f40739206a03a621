/*
 * Connects a project with the subtitle readers and writers. An import reads the file under the
 * size limit, parses it and touches the project only once there are entries to set. An export
 * takes the entries, and where the format needs them the language and frame rate, from the project
 * and hands them to a writer. The EBU-STL header links the two directions: an import stores it in
 * the project and a later export passes it back.
 */
#include "Shotmark/formats/SubtitleProjectFiles.h"

#include "Shotmark/formats/DCPInteropReader.h"
#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/SRTWriter.h"
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/TTMLWriter.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Platform/AtomicFile.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace Shotmark {

namespace {

bool isValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::int64_t offset = 0;
    while (offset < length) {
        UChar32 scalar = 0;
        U8_NEXT(bytes, offset, length, scalar);
        // U8_NEXT reports an ill-formed sequence as a negative value, so the first one settles the
        // answer. An empty text passes.
        if (scalar < 0) return false;
    }
    return true;
}

bool needsSME(const SubtitleEntry& entry) {
    return entry.textColorOverride || !entry.speaker.empty() || entry.verticalPosition != 0;
}

} // namespace

bool SubtitleProjectFiles::importXML(SubtitleProject& project, const std::filesystem::path& file) {
    const auto text = Platform::AtomicFile::read(file, maxFileSize);
    if (!text || !isValidUtf8(*text)) return false;
    // The marker is searched for in the whole text, so an XML declaration, comments or white space
    // in front of the element do not matter.
    auto entries = text->find("<DCSubtitle") != std::string::npos ? DCPInteropReader::parse(*text)
                                                                  : TTMLParser::parse(*text);
    if (entries.empty()) return false;
    project.setEntries(std::move(entries));
    return true;
}

bool SubtitleProjectFiles::importEBUSTL(SubtitleProject& project, const std::filesystem::path& file) {
    const auto bytes = Platform::AtomicFile::read(file, maxFileSize);
    if (!bytes) return false;
    // The reader is given the frame rate of the profile as it stands before the import.
    auto result = EBUSTLReader::parse(*bytes, project.ataaProfile().fps);
    if (result.entries.empty()) return false;
    // This has to be decided before the entries are moved into the project on the next line, after
    // which `result.entries` can no longer be relied on.
    const bool switchSME = std::any_of(result.entries.begin(), result.entries.end(), needsSME);
    project.setEntries(std::move(result.entries));
    project.setEbuSTLHeader(std::move(result.header));
    // The setting is only ever switched on here; an import without such entries leaves it as it
    // was. The profile is copied, changed and set as a whole, so its other values stay.
    if (switchSME && !project.ataaProfile().smeEnabled) {
        auto profile = project.ataaProfile();
        profile.smeEnabled = true;
        project.setAtaaProfile(std::move(profile));
    }
    return true;
}

Platform::Result<void, Platform::Error> SubtitleProjectFiles::exportSRT(SubtitleProject& project,
                                                                        const std::filesystem::path& file) {
    // A failed write returns its error before the path is remembered, so the project keeps the
    // path it had.
    if (auto written = Platform::AtomicFile::write(file, SRTWriter::make(project.entries())); !written)
        return written;
    project.setSrtFileURL(file);
    return {};
}

std::string SubtitleProjectFiles::exportTTML(const SubtitleProject& project,
                                             const std::optional<std::string>& title) {
    // The count is required by the other overload and dropped here, for callers that do not report
    // characters left out.
    std::size_t leftOut = 0;
    return exportTTML(project, title, leftOut);
}

std::string SubtitleProjectFiles::exportTTML(const SubtitleProject& project,
                                             const std::optional<std::string>& title,
                                             std::size_t& leftOutCharacters) {
    const auto& profile = project.ataaProfile();
    return TTMLWriter::make(project.entries(), profile.language, title, profile.fps, leftOutCharacters);
}

EBUSTLWriter::Output SubtitleProjectFiles::exportEBUSTL(const SubtitleProject& project,
                                                        const std::optional<std::string>& title) {
    const auto& profile = project.ataaProfile();
    const auto& pack = languagePack(profile.language);
    EBUSTLWriter::Options options;
    options.title = title.value_or("");
    options.languageCode = std::string(pack.ebuLanguageCode());
    options.countryCode = std::string(pack.ebuCountryCode());
    options.frameRate = profile.fps;
    // The right-to-left pack is Arabic, written in the Latin/Arabic table.
    options.codeTable = pack.isRightToLeft() ? EBUSTLCodeTable::latinArabic : EBUSTLCodeTable::latin;
    // Hands over the header kept by `importEBUSTL`, alongside the options built from the current
    // profile.
    options.keptHeader = project.ebuSTLHeader();
    return EBUSTLWriter::make(project.entries(), options);
}

} // namespace Shotmark
