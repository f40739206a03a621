// Pictures of a card in its main states and of the find bar, in French, for people to look at.
#include "Shotmark/list/FindReplaceBar.h"
#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/list/SubtitleEntryRow.h"

#include "ListTestSupport.h"

#include "Shotmark/shell/QtLocalization.h"

#include "Shotmark/document/SubtitleProject.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// The message is a placeholder and the missing key leaves the issue without a dismiss button;
// level and kind are what the samples vary.
ATAAIssue issue(ATAAIssue::Level level, ATAAIssue::Kind kind) {
    return ATAAIssue{.level = level, .kind = kind, .message = "m", .key = std::nullopt};
}

// One card to draw. The fields with defaults come last, so a sample names them in order, italic,
// selected, free burn, language, and stops at the last one it changes.
struct Sample {
    const char* name;
    std::vector<std::string> lines;
    double start;
    double end;
    std::vector<ATAAIssue> issues;
    bool italic = false;
    bool selected = false;
    bool freeBurn = false;
    const char* language = "fr-FR";
};

} // namespace

TEST(CardPicturesTest, CardsInTheirMainStatesAndTheFindBar) {
    // Declared before the widgets so that it is destroyed after them and French stays in force
    // while they are built and drawn.
    QtLocalization french(QLocale(QLocale::French, QLocale::France));
    SubtitleProject project;
    FindReplaceState find;
    const std::vector<Sample> samples{
        {"court", {"Bonjour."}, 1.0, 3.0, {}},
        {"trop-long",
         {"Je suis all\u00e9 au march\u00e9 ce matin avec ma s\u0153ur", "et j'ai achet\u00e9 des pommes."},
         4.0,
         6.5,
         {issue(ATAAIssue::Level::error, ATAAIssue::Kind::text)}},
        {"trop-rapide",
         {"Une r\u00e9plique bien trop rapide", "pour \u00eatre lue."},
         7.0,
         8.0,
         {issue(ATAAIssue::Level::error, ATAAIssue::Kind::timing)},
         true},
        {"deux-lignes", {"- Tu viens ?", "- J'arrive."}, 9.0, 11.0, {}, false, true},
        {"arabe",
         {"\u0645\u0631\u062d\u0628\u0627 \u0628\u0643", "\u0643\u064a\u0641 \u062d\u0627\u0644\u0643\u061f"},
         12.0,
         14.0,
         {issue(ATAAIssue::Level::warning, ATAAIssue::Kind::text)},
         false,
         false,
         false,
         "ar"},
        {"incrustation-libre", {"Un", "deux", "trois"}, 15.0, 17.0, {}, false, false, true},
    };
    QWidget sheet;
    auto* column = new QVBoxLayout(&sheet);
    for (const auto& sample : samples) {
        // The project starts empty and grows by one entry a turn, so the ids run from 1 to 6 in
        // the order of the samples.
        auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(project.entries().size() + 1),
                                          sample.start, sample.end);
        entry.lines = sample.lines;
        entry.isItalic = sample.italic;
        // The entry goes into the project before the card is bound, because the binding below is
        // given the project and an id, not the entry itself.
        project.insertEntry(project.entries().size(), entry);
        EntryRowData data;
        data.entry = entry;
        data.isSelected = sample.selected;
        data.editMode = sample.freeBurn;
        data.isFreeBurnMode = sample.freeBurn;
        data.profile = ATAAProfile::netflix();
        // The issues come from the sample rather than from checking its text, so a card's colours
        // do not depend on the limits of the profile.
        data.validation = ATAAValidation(sample.issues);
        data.findHighlights = find.highlights(entry);
        // This must follow the assignment of the whole profile above, which would otherwise
        // overwrite the language.
        data.profile.language = sample.language;
        auto* card = new SubtitleEntryRow(&sheet);
        card->bind(SubtitleEntryBinding(project, nullptr, entry.id), {}, data);
        column->addWidget(card);
        // The height is asked for after binding, when the card holds its text, so that a card of
        // three lines gets the room it needs.
        card->resize(820, card->sizeHint().height());
        ListTests::savePicture(*card, QStringLiteral("card-%1").arg(sample.name));
    }
    sheet.resize(820, sheet.sizeHint().height());
    ListTests::savePicture(sheet, QStringLiteral("cards"));

    find.setSearchText("chat");
    find.setShowReplace(true);
    // No search is run: two default matches are enough to give the bar something to replace, which
    // the check on its button relies on.
    find.setMatches({SubtitleMatch{}, SubtitleMatch{}});
    FindReplaceBar bar(find, {});
    bar.resize(900, bar.sizeHint().height());
    ListTests::savePicture(bar, QStringLiteral("find-bar"));
    EXPECT_EQ(bar.findChild<QWidget*>(QStringLiteral("findReplaceButton"))->isEnabled(), true);
}
