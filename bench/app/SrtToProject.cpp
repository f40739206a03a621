// Turns an SRT file into a project file of the same subtitles, so that the side-by-side script can
// open one set of subtitles in this program (which reads SRT only through its import) and in a peer.
// Usage: bench_srt_to_project in.srt out.shotmark
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/formats/SRTParser.h"

#include "Platform/AtomicFile.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s in.srt out.shotmark\n", argv[0]);
        return 2;
    }
    const auto text = Platform::AtomicFile::read(argv[1]);
    if (!text) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    Shotmark::SubtitleProject project;
    project.setEntries(Shotmark::SRTParser::parse(*text));
    if (!project.save(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%zu subtitles\n", project.entries().size());
    return 0;
}
