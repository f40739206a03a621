#pragma once

namespace FramewrightPlayer {

// How the picture fills its view: whole inside it (bars where the shapes differ), or filling it
// with the overflow cropped.
enum class VideoGravity { resizeAspect, resizeAspectFill };

} // namespace FramewrightPlayer
