// In French, every window and file chooser the document window's commands open is titled in French:
// a text of the French translations that is no text of the English ones. A raw English title, a key
// without its translation and an empty title (which the desktop fills with the program's name) fail.
#include "tests/Shotmark/window/WindowFixture.h"

#include "Shotmark/services/AppActions.h"
#include "Shotmark/shell/QtLocalization.h"
#include "tests/Shotmark/ai/support/TranslationTable.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <regex>
#include <set>

namespace Shotmark::Testing {
namespace {

// A translation as a pattern: its placeholders stand for any text, the rest for itself.
const std::regex valuePlaceholder(R"(%(\d\$)?(@|lld|ld|d))");

std::regex translationPattern(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    const auto literal = [](std::string part) { return std::regex_replace(part, special, R"(\$&)"); };
    std::string pattern;
    auto rest = text.cbegin();
    for (auto found = std::sregex_iterator(text.begin(), text.end(), valuePlaceholder);
         found != std::sregex_iterator(); ++found) {
        pattern += literal(std::string(rest, (*found)[0].first)) + ".+";
        rest = (*found)[0].second;
    }
    return std::regex(pattern + literal(std::string(rest, text.cend())));
}

// The texts of one language's translations.
class TranslatedTexts {
public:
    explicit TranslatedTexts(const std::string& language) {
        static const std::regex value(R"(%(\d\$)?(@|lld|ld|d))");
        for (const auto& [key, text] : AITestSupport::translationsOf(language)) {
            if (text.find('%') == std::string::npos) {
                plain_.insert(text);
                continue;
            }
            // Values, punctuation and a unit's letter alone ("%@ (%@)", "%lldL") are in no language.
            static const std::regex word("[A-Za-z]{2,}");
            if (std::regex_search(std::regex_replace(text, value, ""), word))
                filled_.push_back(translationPattern(text));
        }
    }

    bool has(const std::string& text) const {
        if (plain_.contains(text)) return true;
        return std::any_of(filled_.begin(), filled_.end(),
                           [&text](const std::regex& pattern) { return std::regex_match(text, pattern); });
    }

private:
    std::set<std::string> plain_;
    std::vector<std::regex> filled_;
};

struct SeenTitle {
    std::string action;
    std::string title;
};

class WindowFrenchTitlesTest : public WindowFixture {
protected:
    QtLocalization french{QLocale(QLocale::French, QLocale::France)};
    std::vector<SeenTitle> seen;

    // Meets each modal dialog an action opens as a user would: notes its title, asks for each file it
    // offers to choose, goes on where it can without one (the burn-in form), else cancels it.
    void run(const std::string& name, const AppActions::Action& action) {
        ASSERT_TRUE(action) << name;
        const std::size_t chosenBefore = fileChooser->requests.size();
        QTimer answering;
        answering.setInterval(5);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen.push_back({name, dialog->windowTitle().toStdString()});
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->objectName().startsWith("browse")) button->click();
            auto* proceed = dialog->findChild<QPushButton*>("continueButton");
            proceed && proceed->isEnabled() ? proceed->click() : dialog->reject();
        });
        answering.start();
        action();
        answering.stop();
        for (std::size_t index = chosenBefore; index < fileChooser->requests.size(); ++index)
            seen.push_back({name + " (file chooser)", fileChooser->requests[index].heading()});
    }
};

TEST_F(WindowFrenchTitlesTest, EveryDialogAndFileChooserOfTheCommandsIsTitledInFrench) {
    setSubtitlesAt({0.0, 2.0, 4.0}, 1.0, {"Bonjour"});
    project->setCutPoints({10.0});
    ContentView& window = shown();
    const AppActions record = window.appActions();
    const std::vector<std::pair<std::string, AppActions::Action>> actions{
        {"openVideo", record.openVideo},
        {"importSubtitles", record.importSubtitles},
        {"exportSRT", record.exportSRT},
        {"exportWebVTT", record.exportWebVTT},
        {"exportTTML", record.exportTTML},
        {"exportEBUSTL", record.exportEBUSTL},
        {"exportDCPInterop", record.exportDCPInterop},
        {"importAudio", record.importAudio},
        {"importEDL", record.importEDL},
        {"exportEDL", record.exportEDL},
        {"generateQCReport", record.generateQCReport},
        {"exportTIFFOverlay", record.exportTIFFOverlay},
        {"exportProResOverlay", record.exportProResOverlay},
        {"exportBurnedIn",
         [&window, &record] {
             window.project().setVideoURL("/media/film.mp4");
             record.exportBurnedIn();
         }},
    };
    for (const auto& [name, action] : actions) {
        const std::size_t before = seen.size();
        run(name, action);
        EXPECT_GT(seen.size(), before) << name << " opened nothing";
    }
    // The forms' own choosers: the DCP's font and folder, the overlays' destinations.
    for (const char* form :
         {"exportDCPInterop", "exportTIFFOverlay", "exportProResOverlay", "exportBurnedIn"})
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [form](const SeenTitle& title) {
            return title.action == std::string(form) + " (file chooser)";
        })) << form;

    const TranslatedTexts frenchTexts("fr");
    const TranslatedTexts englishTexts("en");
    for (const auto& [action, title] : seen) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(frenchTexts.has(title)) << "not a French text: \"" << title << "\"";
        EXPECT_FALSE(englishTexts.has(title)) << "an English text: \"" << title << "\"";
    }
}

} // namespace
} // namespace Shotmark::Testing
