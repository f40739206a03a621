#pragma once

#include "Shotmark/commands/DCPExportForm.h"

#include <filesystem>
#include <optional>

namespace Shotmark {

// The form the user fills and the folder chosen to export into.
struct DCPExportChoice {
    DCPExportForm form;
    std::filesystem::path folder;
};

// The modal DCP export dialog: shows the form as given; none when cancelled.
class DCPExportDialogPort {
public:
    virtual ~DCPExportDialogPort() = default;
    virtual std::optional<DCPExportChoice> ask(const DCPExportForm& initial) = 0;
};

} // namespace Shotmark
