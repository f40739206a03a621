// The whole burned-in copy's sound against its source's: a 59.94/s recording in Matroska on a clock of a
// tenth of a millisecond (as mkvmerge writes it), its pictures stopping 2.5 s before its sound; and
// fragmented MP4 of both kinds whose sound has a hole of 80 ms after its first frames; 25/s pictures whose
// sound ends 15 ms after them, less than the half frame that would hold the last picture once more. The
// truth is what the ffmpeg tools read of the source and of the copy: where ffprobe lists the packets
// ending, and where ffmpeg hears each beep at its own time.
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "MovieProbe.h"
#include "ShownAndHeard.h"

#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/support/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// A beep of 0.1 s half a second after each whole second, for 10.02 s.
const QString beeps = "aevalsrc='if(between(mod(t,1),0.5,0.6),0.5*sin(2*PI*1000*t),0)':s=48000:d=10.02";
// 59.94 pictures a second for 7.47 s, the sound going on after them.
const QString pictures = "color=c=gray:s=160x90:r=60000/1001:d=7.47";
const QStringList x264AndAac{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"};
const QStringList encoded = QStringList{"-map", "0:v", "-map", "1:a"} + x264AndAac;
// Every sound frame after the first 1024 samples 80 ms later than its count puts it, in fragments.
QStringList fragmentedWithAHole(const QString& flags) {
    return encoded + QStringList{"-af", "asetpts='(N/SR+0.08*gte(N,1024))/TB'", "-movflags", flags};
}

// `from` remuxed by mkvmerge onto a clock of a tenth of a millisecond.
void remuxOnAFineClock(const std::filesystem::path& from, const std::filesystem::path& to) {
    QProcess mkvmerge;
    mkvmerge.start("mkvmerge", {"-q", "--timestamp-scale", "100000", "-o",
                                QString::fromStdString(to.string()), QString::fromStdString(from.string())});
    mkvmerge.waitForFinished(60000);
    ASSERT_EQ(mkvmerge.exitCode(), 0) << mkvmerge.readAllStandardOutput().toStdString();
}

} // namespace

// Each copy's sound runs as far as the player plays the source, to its packets' end, and each beep of it is
// where the source's is heard at its own time, the hole kept as silence.
TEST(CopiedSoundToTheEnd, TheWholeCopysSoundRunsToTheMediasEndWithEachBeepAtItsOwnTime) {
    const TestSupport::TempDir folder;
    const std::vector<std::filesystem::path> sources{folder / "fine-clock.mkv", folder / "hole.mp4",
                                                     folder / "hole-base-moof.mp4",
                                                     folder / "sound-just-past.mp4"};
    ExportTest::makeWithFfmpeg(
        {"-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i", beeps, "-f", "lavfi", "-i",
         "color=c=gray:s=160x90:r=25:d=4"},
        {{encoded, folder / "milliseconds.mp4"},
         {fragmentedWithAHole("frag_keyframe+empty_moov"), sources[1]},
         {fragmentedWithAHole("frag_keyframe+empty_moov+default_base_moof"), sources[2]},
         {QStringList{"-map", "2:v", "-map", "1:a", "-t", "4.015"} + x264AndAac, sources[3]}});
    remuxOnAFineClock(folder / "milliseconds.mp4", sources[0]);

    for (const auto& source : sources) {
        SCOPED_TRACE(source.filename());
        const BurnedInExporter::Request request{.source = source,
                                                .style = SubtitleStyleProfile::defaultStyle(),
                                                .output = folder / (source.stem().string() + ".copy.mp4"),
                                                .preset = ExportPreset::h264High};
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        const double origin = PlayerView::of(source).origin;
        const double copyOrigin = PlayerView::of(request.output).origin;
        const double played = ExportTest::streamEndsOf(source, origin).played();
        const double copied = ExportTest::streamEndsOf(request.output, copyOrigin).sound;
        EXPECT_NEAR(copied, played, 0.011);
        // Each beep, not the silence that ends where the sound does.
        auto heard = ExportTest::beepStarts(source, origin);
        auto copiedBeeps = ExportTest::beepStarts(request.output, copyOrigin);
        std::erase_if(heard, [&](double beep) { return beep > played - 0.05; });
        std::erase_if(copiedBeeps, [&](double beep) { return beep > copied - 0.05; });
        ASSERT_EQ(copiedBeeps.size(), heard.size());
        for (std::size_t beep = 0; beep < heard.size(); ++beep)
            EXPECT_NEAR(copiedBeeps[beep], heard[beep], 0.002) << "beep " << beep;
    }
}
