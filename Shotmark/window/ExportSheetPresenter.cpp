/*
 * Keeps a progress sheet in step with an export slot. Each change signal runs follow(), which
 * makes the sheet when the slot is first shown, refreshes it while shown and drops it afterwards.
 * The sheet reads the slot through callbacks, so it holds no state of the job itself.
 */
#include "Shotmark/window/ExportSheetPresenter.h"

#include "Shotmark/commands/ExportJobSlot.h"
#include "Shotmark/export/ExportProgressSheet.h"

namespace Shotmark {

namespace {

ExportProgressSheet::State stateOf(const ExportJobSlot& slot) {
    if (!slot.job()) return {};
    const auto status = slot.job()->status();
    return {status.progress, status.isExporting, status.error};
}

} // namespace

ExportSheetPresenter::ExportSheetPresenter(ExportJobSlot& slot, QWidget* window) : slot_(slot), window_(window) {
    connection_ = slot_.changed().connect([this] { follow(); });
}

ExportSheetPresenter::~ExportSheetPresenter() {
    // If the sheet is already destroyed, the QPointer reads null and the delete does nothing.
    delete sheet_.data();
}

void ExportSheetPresenter::follow() {
    if (!slot_.isShown()) {
        // Later: the sheet's own button may be what got here.
        if (sheet_) {
            sheet_->hide();
            sheet_->deleteLater();
        }
        // Cleared at once, so a job shown before the deferred deletion runs gets a new sheet.
        sheet_ = nullptr;
        return;
    }
    if (!sheet_) {
        sheet_ = new ExportProgressSheet({[this] { return stateOf(slot_); }, [this] { slot_.cancel(); },
                                          [this] { slot_.close(); }},
                                         window_);
        sheet_->open();
    }
    sheet_->refresh();
}

} // namespace Shotmark
