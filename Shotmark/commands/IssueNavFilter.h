#pragma once

#include <array>
#include <string>

namespace Shotmark {

// Which issues the window's previous/next issue commands walk through.
enum class IssueNavFilter { all, errors, warnings, timing, text };

inline constexpr std::array<IssueNavFilter, 5> allIssueNavFilters{
    IssueNavFilter::all, IssueNavFilter::errors, IssueNavFilter::warnings, IssueNavFilter::timing,
    IssueNavFilter::text};

// The short label the toolbar shows for the filter, as it stands in every language.
std::string issueNavFilterLabel(IssueNavFilter filter);

} // namespace Shotmark
