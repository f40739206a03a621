/*
 * Fills a menu from a model and passes a pick on to the matching callback in actions_. setModel
 * stores a model that differs and calls rebuild, which clears the menu and adds the entries in the
 * model's order, using addEntry for the items that run a single callback. The handlers look their
 * callback up in actions_ when triggered, not while the menu is built, and do nothing when it is
 * empty.
 */
#include "Shotmark/toolbar/AudioSourceMenu.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/toolbar/ToolbarActions.h"

#include "FramewrightCore/Typography.h"

namespace Shotmark {

AudioSourceMenu::AudioSourceMenu(const ToolbarActions& actions, QWidget* parent)
    : QMenu(parent), actions_(actions) {
    setObjectName("audioSourceMenu");
    setAccessibleName(localized("toolbar.audioSourceDefault"));
    // Builds the menu for the default model, which setModel would skip because it equals model_.
    rebuild();
}

void AudioSourceMenu::setModel(const AudioSourceMenuModel& model) {
    // An equal model keeps the existing actions, so repeated updates do not tear the menu down and
    // build it again.
    if (model == model_) return;
    model_ = model;
    rebuild();
}

QAction* AudioSourceMenu::addEntry(const QString& text, bool marked, std::function<void()> run) {
    QAction* action = addAction(text);
    // The mark is an icon and the action is not checkable, so a click does not move the mark; that
    // takes a new model.
    if (marked)
        action->setIcon(SymbolRegistry::icon("checkmark", FramewrightCore::Typography::size12(),
                                             palette().color(QPalette::Text)));
    connect(action, &QAction::triggered, this, [run = std::move(run)] {
        if (run) run();
    });
    return action;
}

void AudioSourceMenu::rebuild() {
    // Clearing deletes the actions this menu owns, and their connections go with them, so no
    // pointer from addEntry may be kept across a rebuild.
    clear();
    using Kind = AudioSourceMenuModel::Entry::Kind;
    for (const auto& entry : model_.entries) {
        const QString name = QString::fromStdString(entry.name);
        switch (entry.kind) {
        case Kind::videoAudio:
            addEntry(localized("toolbar.videoAudio"), entry.marked, [this] {
                // The same callback serves external sources below; nullopt in place of an id
                // selects the video's audio.
                if (actions_.switchAudioSource) actions_.switchAudioSource(std::nullopt);
            });
            break;
        case Kind::embeddedTrack:
            // The id is captured by value, because entry refers into model_, which the next
            // differing model overwrites.
            addEntry(name, entry.marked, [this, id = entry.trackID] {
                if (actions_.switchToEmbeddedTrack) actions_.switchToEmbeddedTrack(id);
            });
            break;
        case Kind::source:
            addEntry(name, entry.marked, [this, id = entry.sourceID] {
                if (actions_.switchAudioSource) actions_.switchAudioSource(id);
            });
            break;
        case Kind::divider:
            addSeparator();
            break;
        // The entry just marks where the submenu goes; its items come from model_.removable, and
        // an empty list leaves the submenu empty.
        case Kind::removeMenu: {
            QMenu* remove = addMenu(localized("toolbar.removeMenu"));
            remove->setObjectName("audioSourceRemoveMenu");
            for (const auto& source : model_.removable) {
                QAction* action = remove->addAction(localized("toolbar.removeSource ", {source.name}));
                connect(action, &QAction::triggered, this, [this, id = source.id] {
                    if (actions_.removeAudioSource) actions_.removeAudioSource(id);
                });
            }
            break;
        }
        case Kind::importAudio:
            addEntry(localized("toolbar.importAudio"), false, [this] {
                if (actions_.importExternalAudio) actions_.importExternalAudio();
            });
            break;
        }
    }
}

} // namespace Shotmark

#include "moc_AudioSourceMenu.cpp"
