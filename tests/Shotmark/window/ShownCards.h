#pragma once

#include "Shotmark/list/SubtitleEntryRow.h"

#include <QWidget>

#include <vector>

// The cards a list shows on screen; not the one it measures layouts with, which is never drawn.
inline std::vector<Shotmark::SubtitleEntryRow*> shownCards(const QWidget& list) {
    std::vector<Shotmark::SubtitleEntryRow*> cards;
    for (auto* card : list.findChildren<Shotmark::SubtitleEntryRow*>())
        if (card->isVisible() && !card->visibleRegion().isEmpty()) cards.push_back(card);
    return cards;
}
