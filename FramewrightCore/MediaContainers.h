#pragma once

namespace FramewrightCore {

// The containers the player and every other reader of media open, as a subtitler receives them:
// FFmpeg's demuxer names, comma separated, as its format whitelist takes them. Playlists and scripts
// (concat, HLS, DASH manifests, image sequences) are left out: they would make FFmpeg open other files
// or addresses that the file names.
inline constexpr const char* mediaContainers =
    "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mxf,mpeg,mpegts,flv,dv,"
    "asf,wav,w64,aiff,caf,mp3,aac,flac,ogg,ac3,eac3,dts";

} // namespace FramewrightCore
