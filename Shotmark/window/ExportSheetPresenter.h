#pragma once

#include "Shotmark/export/ExportProgressSheet.h"

#include "Platform/Signal.h"

#include <QPointer>

class QWidget;

namespace Shotmark {

class ExportJobSlot;

// Shows an export's progress sheet over the window while its slot shows a job, and takes it away
// when the slot stops showing one. The sheet's buttons cancel or close through the slot.
class ExportSheetPresenter {
public:
    ExportSheetPresenter(ExportJobSlot& slot, QWidget* window);
    ~ExportSheetPresenter();
    ExportSheetPresenter(const ExportSheetPresenter&) = delete;
    ExportSheetPresenter& operator=(const ExportSheetPresenter&) = delete;

    ExportProgressSheet* sheet() const { return sheet_; }

private:
    void follow();

    ExportJobSlot& slot_;
    QWidget* window_;
    QPointer<ExportProgressSheet> sheet_;
    Platform::Connection connection_;
};

} // namespace Shotmark
