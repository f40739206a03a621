#include "Shotmark/document/ProjectSnapshot.h"

#include "Shotmark/document/ProjectFileReader.h"
#include "Shotmark/document/ProjectFileWriter.h"

#include "Platform/Json.h"
#include "Platform/JsonWriter.h"

namespace Shotmark {

// The project file's reader and writer hold the one coding of a snapshot.
void to_json(nlohmann::ordered_json& json, const ProjectSnapshot& snapshot) {
    Platform::JsonWriter out;
    ProjectFileWriter::writeSnapshot(out, snapshot);
    json = nlohmann::ordered_json::parse(out.text());
}

void from_json(const nlohmann::json& json, ProjectSnapshot& snapshot) {
    Platform::Json::requireObject(json, "snapshot");
    snapshot = ProjectFileReader::readSnapshot(json.dump());
}

} // namespace Shotmark
