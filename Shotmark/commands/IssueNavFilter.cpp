/*
 * Maps each filter to a fixed label without asking the localizer; a value outside the enum gets
 * the label of `all`.
 */
#include "Shotmark/commands/IssueNavFilter.h"

namespace Shotmark {

std::string issueNavFilterLabel(IssueNavFilter filter) {
    switch (filter) {
    case IssueNavFilter::all:
        return "tous";
    case IssueNavFilter::errors:
        return "erreurs";
    case IssueNavFilter::warnings:
        return "avertissements";
    case IssueNavFilter::timing:
        return "timing";
    case IssueNavFilter::text:
        return "texte";
    }
    return "tous";
}

} // namespace Shotmark
