/*
 * Keeps the claims in the ledger equal to the set of recorded copies the project's media refer to.
 * A change in any of the three observed fields runs follow(), which works out the new set and
 * sends the ledger only the differences from claimed_.
 */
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
    // Claims the copies of media the project holds already.
    follow();
}

DropCopyClaims::~DropCopyClaims() {
    for (const Copy copy : claimed_)
        ledger_.release(copy);
}

// Claims first, then releases: a copy moving between the project's fields is never let go.
void DropCopyClaims::follow() {
    std::set<Copy> referred = referredCopies();
    std::vector<Copy> taken;
    std::vector<Copy> dropped;
    // Both ranges must be sorted, as std::set keeps them. With A and B claimed and B and C
    // referred to, C is claimed and A released; B is left alone.
    std::set_difference(referred.begin(), referred.end(), claimed_.begin(), claimed_.end(),
                        std::back_inserter(taken));
    std::set_difference(claimed_.begin(), claimed_.end(), referred.begin(), referred.end(),
                        std::back_inserter(dropped));
    for (const Copy copy : taken)
        ledger_.claim(copy);
    claimed_ = std::move(referred);
    for (const Copy copy : dropped)
        ledger_.release(copy);
}

std::set<DropCopyClaims::Copy> DropCopyClaims::referredCopies() const {
    std::vector<std::filesystem::path> media;
    if (project_.videoURL()) media.push_back(*project_.videoURL());
    if (project_.audioOnlyURL()) media.push_back(*project_.audioOnlyURL());
    for (const auto& source : project_.audioSources())
        media.emplace_back(source.path);
    // A set, so a copy used as both video and audio source is claimed once and released once.
    std::set<Copy> copies;
    for (const auto& path : media)
        if (const auto copy = ledger_.find(path)) copies.insert(*copy);
    return copies;
}

} // namespace Shotmark
