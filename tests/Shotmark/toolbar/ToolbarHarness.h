/*
 * Puts a live toolbar over the command fixture and lets tests read it back by object name. The
 * window's own switches lead to counters in a map, while the other actions stay bound to the real
 * commands. A test changes the project, the flags or the shared state, calls refresh() to hand the
 * toolbar a new state, and then reads faces, tooltips and visibility.
 */
#pragma once

#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/FreeBurnNormsLink.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "Shotmark/toolbar/ToolbarActions.h"

#include <QApplication>

#include <map>

namespace Shotmark::Testing {

// A toolbar over one window's commands, with the window's own view switches counted.
class ToolbarHarness : public CommandFixture {
protected:
    ToolbarState::WindowFlags flags;
    std::map<std::string, int> calls;
    ProfileStore profiles{defaults};
    FreeBurnNormsLink freeBurnLink{project, state};
    // Declared last because its initializer calls windowActions() and takes profiles, and members
    // are built in declaration order.
    MainToolbar toolbar{windowActions(), profiles};

    ToolbarHarness() {
        toolbar.resize(1200, MainToolbar::height);
        toolbar.show();
        refresh();
    }

    ToolbarActions windowActions() {
        ToolbarActions actions = ToolbarActions::forCommands(commands);
        actions.toggleVideoHidden = counter("toggleVideoHidden");
        actions.toggleCinemaMode = counter("toggleCinemaMode");
        actions.toggleDetachedVideo = counter("toggleDetachedVideo");
        actions.toggleEditMode = counter("toggleEditMode");
        actions.toggleFindBar = counter("toggleFindBar");
        return actions;
    }
    std::function<void()> counter(std::string name) {
        return [this, name] { ++calls[name]; };
    }

    void refresh() {
        toolbar.setState(ToolbarState::make(commands, flags));
        QApplication::processEvents();
    }
    // Gives null when no child of type T bears the name. shown() turns that into false, while
    // hover() and the face readers need a name that exists.
    template <class T = QWidget> T* item(const char* name) const { return toolbar.findChild<T*>(name); }
    bool shown(const char* name) const {
        const QWidget* widget = item(name);
        return widget != nullptr && widget->isVisibleTo(&toolbar);
    }
    std::string hover(const char* name) const { return item(name)->toolTip().toStdString(); }
    std::string faceText(const char* name) const {
        return item<FaceButton>(name)->face().text().toStdString();
    }
    std::string firstSymbol(const char* name) const {
        return item<FaceButton>(name)->face().parts.front().content.toStdString();
    }
};

} // namespace Shotmark::Testing
