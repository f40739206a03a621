/*
 * Builds one deeply nested document by opening levels first, then closing them all.
 */
#include "HostileDCP.h"

namespace Bench {

std::string dcpSubtitlesNestedInText(std::size_t bytes) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DCSubtitle Version=\"1.0\"><Font>";
    std::size_t depth = 0;
    const std::string closing = "</Text></Subtitle>";
    // Counts the 18 closing bytes each open level still owes, so the finished document stays near
    // the requested size.
    for (; text.size() + depth * closing.size() < bytes; ++depth)
        text += "<Subtitle TimeIn=\"00:00:01:000\" TimeOut=\"00:00:02:000\"><Text>Ligne ";
    for (std::size_t level = 0; level < depth; ++level)
        text += closing;
    return text + "</Font></DCSubtitle>\n";
}

} // namespace Bench
