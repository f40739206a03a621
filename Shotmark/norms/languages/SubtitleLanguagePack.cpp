#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Shotmark/norms/languages/ArabicLanguagePack.h"
#include "Shotmark/norms/languages/EnglishLanguagePack.h"
#include "Shotmark/norms/languages/FrenchLanguagePack.h"
#include "Shotmark/norms/languages/GermanLanguagePack.h"
#include "Shotmark/norms/languages/SpanishLanguagePack.h"

#include "Platform/Text.h"

#include <map>
#include <memory>

namespace Shotmark {

namespace {

using PackTable = std::map<std::string, std::unique_ptr<const SubtitleLanguagePack>, std::less<>>;

const PackTable& packTable() {
    static const PackTable table = [] {
        PackTable packs;
        packs.emplace("fr", std::make_unique<FrenchLanguagePack>());
        packs.emplace("en", std::make_unique<EnglishLanguagePack>());
        packs.emplace("de", std::make_unique<GermanLanguagePack>());
        packs.emplace("es", std::make_unique<SpanishLanguagePack>());
        packs.emplace("ar", std::make_unique<ArabicLanguagePack>());
        return packs;
    }();
    return table;
}

const SubtitleLanguagePack* packForKey(std::string_view key) {
    const auto& table = packTable();
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second.get();
}

} // namespace

const SubtitleLanguagePack& languagePack(std::string_view languageTag) {
    if (const auto* pack = packForKey(languageTag)) return *pack;
    const auto prefix = Platform::Text::lower(languageTag.substr(0, languageTag.find('-')));
    if (const auto* pack = packForKey(prefix)) return *pack;
    return *packForKey("fr");
}

} // namespace Shotmark
