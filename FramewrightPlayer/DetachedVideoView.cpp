/*
 * Builds a widget that a single video panel fills edge to edge.
 */
#include "FramewrightPlayer/DetachedVideoView.h"

#include "FramewrightPlayer/VideoPanel.h"

#include <QVBoxLayout>

namespace FramewrightPlayer {

DetachedVideoView::DetachedVideoView(PlayerViewModel& playerVM, QWidget* parent)
    : QWidget(parent), panel_(new VideoPanel(playerVM, false, this)) {
    setMinimumSize(320, 200);
    auto* layout = new QVBoxLayout(this);
    // Qt layouts have style-dependent margins by default, which would leave a border around the
    // panel.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel_);
}

} // namespace FramewrightPlayer

#include "moc_DetachedVideoView.cpp"
