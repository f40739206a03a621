#include "Shotmark/commands/DropCopyClaims.h"

#include "Shotmark/document/SubtitleProject.h"

#include <algorithm>
#include <iterator>

namespace Shotmark {

DropCopyClaims::DropCopyClaims(SubtitleProject& project, DropCopyLedger& ledger)
    : project_(project), ledger_(ledger) {
    using Field = SubtitleProject::Field;
    for (const Field field : {Field::videoURL, Field::audioOnlyURL, Field::audioSources})
        connections_.push_back(project_.observe(field, [this] { follow(); }));
    follow();
}

DropCopyClaims::~DropCopyClaims() {
    for (const Path& copy : claimed_)
        ledger_.release(copy);
}

// Claims first, then releases: a copy moving between the project's fields is never let go.
void DropCopyClaims::follow() {
    std::set<Path> referred = referredCopies();
    std::vector<Path> taken;
    std::vector<Path> dropped;
    std::set_difference(referred.begin(), referred.end(), claimed_.begin(), claimed_.end(),
                        std::back_inserter(taken));
    std::set_difference(claimed_.begin(), claimed_.end(), referred.begin(), referred.end(),
                        std::back_inserter(dropped));
    for (const Path& copy : taken)
        ledger_.claim(copy);
    claimed_ = std::move(referred);
    for (const Path& copy : dropped)
        ledger_.release(copy);
}

std::set<DropCopyClaims::Path> DropCopyClaims::referredCopies() const {
    std::vector<Path> media;
    if (project_.videoURL()) media.push_back(*project_.videoURL());
    if (project_.audioOnlyURL()) media.push_back(*project_.audioOnlyURL());
    for (const auto& source : project_.audioSources())
        media.emplace_back(source.path);
    std::set<Path> copies;
    std::copy_if(media.begin(), media.end(), std::inserter(copies, copies.end()),
                 [this](const Path& path) { return ledger_.isRecorded(path); });
    return copies;
}

} // namespace Shotmark
