#pragma once

#include "tests/support/OneRateSource.h"

#include <ostream>
#include <string>

// A source of the table of one rate per file in one of its containers.
struct OneRateFile {
    const OneRateSource* source;
    const char* container;

    std::string name() const { return std::string(source->name) + "." + container; }
};

inline void PrintTo(const OneRateFile& file, std::ostream* out) {
    *out << file.name();
}
