#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Shotmark/norms/languages/ArabicLanguagePack.h"
#include "Shotmark/norms/languages/EnglishLanguagePack.h"
#include "Shotmark/norms/languages/FrenchLanguagePack.h"
#include "Shotmark/norms/languages/GermanLanguagePack.h"
#include "Shotmark/norms/languages/SpanishLanguagePack.h"

#include "Platform/Text.h"

#include <map>
#include <memory>
#include <mutex>

namespace Shotmark {

namespace {

// A pack is made when first asked for: a project uses one language, and making them all would slow
// down its first validation.
class LazyPack {
public:
    using Make = std::unique_ptr<const SubtitleLanguagePack> (*)();

    explicit LazyPack(Make make) : make_(make) {}

    const SubtitleLanguagePack& get() const {
        std::call_once(made_, [this] { pack_ = make_(); });
        return *pack_;
    }

private:
    Make make_;
    mutable std::once_flag made_;
    mutable std::unique_ptr<const SubtitleLanguagePack> pack_;
};

template <class Pack> std::unique_ptr<const SubtitleLanguagePack> makePack() {
    return std::make_unique<Pack>();
}

using PackTable = std::map<std::string, LazyPack, std::less<>>;

// Never destroyed: a warm-up worker may still be compiling a pack while the program ends.
const PackTable& packTable() {
    static const PackTable& table = *[] {
        auto* packs = new PackTable;
        packs->try_emplace("fr", makePack<FrenchLanguagePack>);
        packs->try_emplace("en", makePack<EnglishLanguagePack>);
        packs->try_emplace("de", makePack<GermanLanguagePack>);
        packs->try_emplace("es", makePack<SpanishLanguagePack>);
        packs->try_emplace("ar", makePack<ArabicLanguagePack>);
        return packs;
    }();
    return table;
}

const SubtitleLanguagePack* packForKey(std::string_view key) {
    const auto& table = packTable();
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second.get();
}

} // namespace

const SubtitleLanguagePack& languagePack(std::string_view languageTag) {
    if (const auto* pack = packForKey(languageTag)) return *pack;
    const auto prefix = Platform::Text::lower(languageTag.substr(0, languageTag.find('-')));
    if (const auto* pack = packForKey(prefix)) return *pack;
    return *packForKey("fr");
}

} // namespace Shotmark
