#pragma once

#include "Shotmark/toolbar/AudioSourceMenuModel.h"

#include <QMenu>

namespace Shotmark {

struct ToolbarActions;

// The entries of the toolbar's audio menu: the video's sound or its tracks, the extra files with
// their remove submenu, and the audio import. The marked entry carries a checkmark.
class AudioSourceMenu final : public QMenu {
    Q_OBJECT
public:
    // `actions` outlives the menu.
    AudioSourceMenu(const ToolbarActions& actions, QWidget* parent = nullptr);

    void setModel(const AudioSourceMenuModel& model);
    const AudioSourceMenuModel& model() const { return model_; }

private:
    void rebuild();
    QAction* addEntry(const QString& text, bool marked, std::function<void()> run);

    const ToolbarActions& actions_;
    AudioSourceMenuModel model_;
};

} // namespace Shotmark
