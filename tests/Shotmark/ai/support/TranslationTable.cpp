/*
 * Reads one language's translation files into a map and wraps that map as a localiser lookup. A
 * file that fails to load, or an empty result, is recorded as a test failure without stopping the
 * caller.
 */
#include "tests/Shotmark/ai/support/TranslationTable.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

namespace AITestSupport {

std::map<std::string, std::string> translationsOf(const std::string& language) {
    const char* source = std::getenv("SHOTMARK_SOURCE_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(source ? source : ".") / "resources/translations";
    std::map<std::string, std::string> table;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // For "fr" this takes a name ending in "_fr.ts" and skips one ending in "_en.ts".
        if (!file.path().filename().string().ends_with("_" + language + ".ts")) continue;
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file(file.path().c_str())) << file.path();
        // An id found twice keeps the translation read last, and the order of files in a directory
        // is unspecified.
        for (const auto& message : document.select_nodes("//message"))
            table[message.node().attribute("id").value()] = message.node().child_value("translation");
    }
    EXPECT_FALSE(table.empty()) << folder;
    return table;
}

Platform::Localizer::Lookup lookupOf(const std::string& language) {
    // The lambda owns the table, so the files are read once, here, and not at each lookup.
    return [table = translationsOf(language)](const std::string& key) {
        const auto found = table.find(key);
        return found == table.end() ? std::nullopt : std::optional(found->second);
    };
}

} // namespace AITestSupport
