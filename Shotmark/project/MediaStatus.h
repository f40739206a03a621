#pragma once

namespace Shotmark {

// What the project media panel says of one media file: no file named, a file there, or none there.
enum class MediaStatus { undefined, present, missing };

} // namespace Shotmark
