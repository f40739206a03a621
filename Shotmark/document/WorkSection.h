#pragma once

#include "Shotmark/document/RawValueEnum.h"

#include "Platform/Uuid.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Shotmark {

// A titled time range of the project with a review status.
struct WorkSection {
    enum class Status { todo, inProgress, reviewed, done };

    Platform::Uuid id = Platform::Uuid::random();
    std::string title;
    double timeStart = 0.0;
    double timeEnd = 0.0;
    Status status = Status::todo;

    // Titles compare under canonical equivalence.
    bool operator==(const WorkSection& other) const;
};

template <> struct RawValues<WorkSection::Status> {
    using Status = WorkSection::Status;
    static constexpr std::array cases{
        std::pair{Status::todo, std::string_view("todo")},
        std::pair{Status::inProgress, std::string_view("inProgress")},
        std::pair{Status::reviewed, std::string_view("reviewed")},
        std::pair{Status::done, std::string_view("done")},
    };
};

// Localisation key of the status title: "section." followed by the raw value.
inline std::string titleKey(WorkSection::Status status) {
    return "section." + std::string(rawValue(status));
}

// All five keys, always; all five required when reading.
void to_json(nlohmann::ordered_json& json, const WorkSection& section);
void from_json(const nlohmann::json& json, WorkSection& section);

} // namespace Shotmark
