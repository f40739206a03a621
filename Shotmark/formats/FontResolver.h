#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Shotmark {

// Finds the installed font file for a family name (fontconfig), checking that it can draw the text
// that will be shown with it and falling back to the font that covers most of what it cannot.
class FontResolver {
public:
    struct Resolution {
        std::filesystem::path url;
        std::string displayFamily;
        // True when the file is not the family's own font but one chosen because the text needs it.
        bool didCascade = false;

        bool operator==(const Resolution&) const = default;
    };

    // A font: its file and its first family name.
    struct Font {
        std::filesystem::path file;
        std::string family;
    };

    static std::optional<Resolution> resolve(std::string_view family, std::string_view sampleText);
    // The installed font of a family (one of its names equal ignoring case), or the user-interface
    // font for "system" and its aliases; nothing when the family is not installed.
    static std::optional<Font> makeFont(std::string_view family);
    // The file of the font whose family is exactly that name.
    static std::optional<std::filesystem::path> fontURL(std::string_view family);
    static bool containsRightToLeftScript(std::string_view text);
    static bool isUserInterfaceAlias(std::string_view family);
    // The family without a leading ".".
    static std::string displayName(std::string_view family);
};

} // namespace Shotmark
