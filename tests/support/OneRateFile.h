#pragma once

#include "tests/support/OneRateSource.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

// A source of the table of one rate per file in one of its containers.
struct OneRateFile {
    const OneRateSource* source;
    const char* container;

    std::string name() const { return std::string(source->name) + "." + container; }
    // The name as a test's name may hold it.
    std::string identifier() const {
        std::string made = name();
        std::ranges::replace_if(
            made, [](unsigned char c) { return !std::isalnum(c); }, '_');
        return made;
    }
};

inline void PrintTo(const OneRateFile& file, std::ostream* out) {
    *out << file.name();
}
