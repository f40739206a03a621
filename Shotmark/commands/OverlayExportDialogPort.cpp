#include "Shotmark/commands/OverlayExportDialogPort.h"

namespace Shotmark {

// The compact choice is QuickTime Animation, which keeps the alpha losslessly and stays small where
// the picture is clear.
const std::vector<std::pair<std::string, ProResOverlayExporter::Codec>>& OverlayMovieForm::codecs() {
    static const std::vector<std::pair<std::string, ProResOverlayExporter::Codec>> list{
        {"Animation + alpha (MOV)", ProResOverlayExporter::Codec::animation},
        {"ProRes 4444 (gros fichier)", ProResOverlayExporter::Codec::proRes4444},
    };
    return list;
}

} // namespace Shotmark
