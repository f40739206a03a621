#pragma once

#include "Shotmark/formats/TTMLParser.h"

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <unordered_map>

namespace Shotmark {

// When each element of a TTML document is active, on the document's time line. Containers are
// parallel unless they declare timeContainer="seq", where each child starts after the one before
// it ends. An element without an end of its own ends with its timed content (text alone never
// ends) and never after its parent.
class TTMLTimeline {
public:
    struct Interval {
        double begin = 0;
        std::optional<double> end; // open: nothing in the document ends it
    };

    TTMLTimeline(const pugi::xml_document& document, const TTMLParser::TimeBase& timeBase,
                 bool frameRateDeclared);

    // Nothing for an element that is never active: a time of its own or of an ancestor cannot be
    // read, or it would start only after its parent has ended. Known for timed content alone (body,
    // div, p and span).
    std::optional<Interval> interval(const pugi::xml_node& element) const;
    // When the element's content is on screen: its interval within that of the region it flows into
    // (an empty node for none), an open end closed at the latest end the document gives anything.
    // The result always has an end; nothing when the content is never shown or no end is known.
    std::optional<Interval> shownInterval(const pugi::xml_node& element, const pugi::xml_node& region) const;
    // Bytes of time expressions read so far.
    std::size_t timeBytes() const { return timeBytes_; }

private:
    std::optional<Interval> resolve(const pugi::xml_node& element, double reference,
                                    std::optional<double> parentEnd);
    std::optional<Interval> regionInterval(const pugi::xml_node& region) const;
    // The end the element's content gives it: the latest end of its timed children.
    std::optional<double> resolveChildren(const pugi::xml_node& element, double begin,
                                          std::optional<double> bound);

    TTMLParser::TimeBase timeBase_;
    bool frameRateDeclared_;
    std::unordered_map<std::size_t, Interval> intervals_;
    std::optional<double> latestEnd_;
    mutable std::unordered_map<std::size_t, std::optional<Interval>> regions_;
    mutable std::size_t timeBytes_ = 0;
};

} // namespace Shotmark
