#include "OneRateMedia.h"

#include "tests/FramewrightPlayer/FrameColours.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string_view>

namespace OneRateMedia {

namespace {

// A screen recorder's bursts of 30 a second, 3 to 6 s of nothing between them.
constexpr const char* bursts = "between(t,0,1)+between(t,4,5.5)+between(t,10,11)+between(t,17,18)";

// The table. Times are on the player's clock; the containers that start their clock late or shift their
// pictures (Matroska behind AAC's priming, TS at 1.4 s) move them by a few hundredths at most.
const std::vector<OneRateSource>& sources() {
    static const std::vector<OneRateSource> table{
        // Holds of 0.9, 1.0, 1.1 and 3 s from 5, 10, 15 and 20 s.
        {.name = "screen-recording-with-holds",
         .containers = {"mp4", "mkv", "ts"},
         .rateNumerator = 30,
         .pictureCount = 1200,
         .kept =
             "not(between(t,5.01,5.89)+between(t,10.01,10.99)+between(t,15.01,16.09)+between(t,20.01,22.99))",
         .soundSeconds = 40,
         .seeks = {5.5, 10.5, 15.56, 21, 22.5, 23, 23.5, 30, 35, 39.9},
         .stepsFrom = {20, 21},
         .subtitlesFrom = 21.015},
        // Stands still from 5 s to 15 s while the sound goes on.
        {.name = "frozen-clip",
         .containers = {"mp4", "mkv"},
         .rateNumerator = 25,
         .pictureCount = 500,
         .kept = "not(between(t,5.01,14.99))",
         .soundSeconds = 20,
         .seeks = {7.31, 12.52, 14.99, 17.49},
         .stepsFrom = {5, 10},
         .subtitlesFrom = 8.015},
        // A muxer's average (29.95) in Matroska's header.
        {.name = "twenty-minutes-with-a-pause",
         .containers = {"mp4", "mkv"},
         .rateNumerator = 30,
         .pictureCount = 36000,
         .kept = "not(between(t,600.01,601.99))",
         .seeks = {3, 601, 1190},
         .stepsFrom = {601},
         .subtitlesFrom = 600.515,
         .copiedWhole = false},
        {.name = "film-with-a-freeze",
         .containers = {"mp4", "mkv"},
         .rateNumerator = 24000,
         .rateDenominator = 1001,
         .pictureCount = 480,
         .kept = "not(between(t,8.01,9.99))",
         .seeks = {9, 15},
         .stepsFrom = {9},
         .subtitlesFrom = 8.515},
        // One picture, two or three missing after it, about a tenth of them in all.
        {.name = "phone-with-dropped-pictures",
         .containers = {"mp4"},
         .rateNumerator = 30,
         .pictureCount = 300,
         .kept = "not(eq(mod(n,30),7)+between(mod(n,30),18,19)+between(mod(n,90),40,42))",
         .seeks = {0.6, 5, 9},
         .stepsFrom = {0.5},
         .subtitlesFrom = 0.515},
        {.name = "twenty-five-then-fifty",
         .containers = {"mp4", "ts"},
         .rateNumerator = 50,
         .pictureCount = 1000,
         .kept = "gte(t,10)+not(mod(n,2))",
         .seeks = {5.012, 15.005, 19.5},
         .stepsFrom = {5},
         .subtitlesFrom = 5.015},
        // The picture at 5 s is shown 0.92 s: a hold short of a pause.
        {.name = "held-short-of-a-pause",
         .containers = {"mp4"},
         .rateNumerator = 25,
         .pictureCount = 250,
         .kept = "not(between(t,5.01,5.91))",
         .seeks = {5.3, 5.5},
         .stepsFrom = {5},
         .subtitlesFrom = 5.215},
        // Files that always had one rate.
        {.name = "screen-recording",
         .containers = {"mov", "webm"},
         .rateNumerator = 30,
         .pictureCount = 600,
         .kept = bursts,
         .soundSeconds = 20,
         .seeks = {3.5, 15.5, 4.2},
         .stepsFrom = {3.5},
         .subtitlesFrom = 2.015},
        // Slides every 5 s, each with 4 pictures of a fade before it.
        {.name = "fading-slides",
         .containers = {"mp4"},
         .rateNumerator = 25,
         .pictureCount = 375,
         .kept = "eq(mod(n,125),0)+gte(mod(n,125),121)",
         .soundSeconds = 15,
         .seeks = {7.31, 4.91},
         .subtitlesFrom = 2.015},
        {.name = "twenty-five",
         .containers = {"mp4"},
         .rateNumerator = 25,
         .pictureCount = 100,
         .soundSeconds = 4,
         .seeks = {2.52},
         .subtitlesFrom = 1.015},
        {.name = "five-a-second",
         .containers = {"mp4"},
         .rateNumerator = 5,
         .pictureCount = 20,
         .soundSeconds = 4,
         .seeks = {1, 2.52}},
        {.name = "film",
         .containers = {"mkv"},
         .rateNumerator = 24000,
         .rateDenominator = 1001,
         .pictureCount = 96,
         .soundSeconds = 4,
         .seeks = {1, 2.52},
         .subtitlesFrom = 1.015},
        // Phones and cameras stamp each picture at its capture time, a little off its frame.
        {.name = "phone-at-capture-times",
         .containers = {"mp4"},
         .rateNumerator = 30,
         .pictureCount = 300,
         .stamps = "N*3000+27*sin(N*2.39996)",
         .clock = 90000,
         .soundSeconds = 10,
         .seeks = {3.51, 8.02},
         .stepsFrom = {7},
         .subtitlesFrom = 5.015},
        {.name = "phone-with-b-frames",
         .containers = {"mp4"},
         .rateNumerator = 30,
         .pictureCount = 300,
         .stamps = "N*3000+180*sin(N*2.39996)",
         .clock = 90000,
         .bFrames = true,
         .soundSeconds = 10,
         .seeks = {3.51, 8.02},
         .stepsFrom = {7},
         .subtitlesFrom = 5.015,
         .onTheRatesFrames = false},
        {.name = "camera-at-capture-times",
         .containers = {"mp4"},
         .rateNumerator = 30000,
         .rateDenominator = 1001,
         .pictureCount = 300,
         .stamps = "N*3003+45*sin(N*2.39996)",
         .clock = 90000,
         .seeks = {3.51, 8.02},
         .stepsFrom = {7},
         .subtitlesFrom = 5.015},
        // A recorder stamps on a clock of its frames, two pictures now and then on one frame; the muxer moves
        // the second a tick on.
        {.name = "colliding-stamps",
         .containers = {"mp4"},
         .rateNumerator = 30,
         .pictureCount = 300,
         .stamps = "3000*round(N+0.53*sin(N*2.39996))+"
                   "eq(round(N+0.53*sin(N*2.39996)),round(N-1+0.53*sin((N-1)*2.39996)))",
         .clock = 90000,
         .soundSeconds = 10,
         .seeks = {3.51, 8.02},
         // No steps yet: the player's step back onto two pictures a tick apart skips both.
         .subtitlesFrom = 5.015,
         .onTheRatesFrames = false},
        // A screen recording's bursts of 10 to 40 pictures every 3 s, remuxed by mkvmerge, which rounds each
        // block's time up to its millisecond.
        {.name = "sixty-remuxed-by-mkvmerge",
         .containers = {"mp4", "mkv"},
         .rateNumerator = 60,
         .pictureCount = 3600,
         .kept = "lt(mod(n,180),10+mod(floor(n/180)*13,31))",
         .remuxedByMkvmerge = true,
         .soundSeconds = 60,
         .seeks = {9.11, 45.5, 57.018},
         .stepsFrom = {57.458},
         .subtitlesFrom = 54.015},
        // 24 a second, then 30, on a clock of 120 a second: 5 ticks, then 4.
        {.name = "twenty-four-then-thirty",
         .containers = {"mp4", "mkv"},
         .rateNumerator = 30,
         .pictureCount = 540,
         .stamps = "if(lt(N,240),5*N,1200+4*(N-240))",
         .clock = 120,
         .soundSeconds = 20,
         .seeks = {5.005, 9.963, 15.02},
         .stepsFrom = {5, 9.9},
         .subtitlesFrom = 5.015,
         .onTheRatesFrames = false},
    };
    return table;
}

QString argumentOf(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

void run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(600000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + tool.readAllStandardError().toStdString() +
                                 tool.readAllStandardOutput().toStdString());
}

void runFfmpeg(const QStringList& arguments) {
    run("ffmpeg", QStringList{"-v", "error", "-y", "-nostdin", "-filter_threads", "1"} + arguments);
}

// The rate as ffmpeg's expressions take it.
QString rateOf(const OneRateSource& source) {
    return QString("%1/%2").arg(source.rateNumerator).arg(source.rateDenominator);
}

// Each picture at its stamp, in the colour of the frame of the rate it lies nearest; one half-way between two
// (24 a second on the frames of 30) in the colour of the one its time listed to the microsecond is nearer.
QString stampedPictures(const OneRateSource& source) {
    const QString frameOfItsTime = QString("round(round(T*1000000)/1000000*%1)").arg(rateOf(source));
    const QString colourOfItsFrame = FrameColours::colourOfFrameFilter().replace("N", frameOfItsTime);
    return QString("color=c=black:s=16x9:r=1,trim=end_frame=%1,settb=1/%2,setpts='%3',format=rgb24,%4,"
                   "scale=160:90:flags=neighbor,format=yuv420p")
        .arg(source.pictureCount)
        .arg(source.clock)
        .arg(source.stamps, colourOfItsFrame);
}

// Only the first 216 pictures are coloured (all the colours there are), small, then scaled and repeated:
// colouring each of twenty minutes of pictures costs far more than encoding them.
QString pictures(const OneRateSource& source) {
    if (*source.stamps) return stampedPictures(source);
    const QString kept = *source.kept ? QString(",select='%1'").arg(source.kept) : QString();
    return QString("color=c=black:s=16x9:r=%1,trim=end_frame=216,format=rgb24,%2,scale=160:90:flags=neighbor,"
                   "format=yuv420p,loop=loop=-1:size=216,settb=1/(%1),setpts=N,trim=end_frame=%3%4")
        .arg(rateOf(source), FrameColours::colourOfFrameFilter())
        .arg(source.pictureCount)
        .arg(kept);
}

// Each picture at its own time where the file keeps only some; at its stamp, on the stamps' clock.
QStringList timing(const OneRateSource& source) {
    if (!*source.stamps) return {"-fps_mode:v", "vfr"};
    const QString clock = QString::number(source.clock);
    return {"-fps_mode:v", "passthrough", "-enc_time_base:v", "1/" + clock, "-video_track_timescale", clock};
}

// Codecs as the container's makers use them.
QStringList encoding(const OneRateFile& file) {
    const QStringList common = timing(*file.source) + QStringList{"-threads", "1"};
    if (std::string_view(file.container) == "webm")
        return common + QStringList{"-c:v",      "libvpx-vp9", "-deadline", "realtime",
                                    "-cpu-used", "8",          "-c:a",      "libopus"};
    const QStringList bFrames = file.source->bFrames ? QStringList{"-bf", "2"} : QStringList{};
    return common + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-g", "300", "-c:a", "aac"} +
           bFrames;
}

// A transport stream carries MPEG audio where an MP4 carries AAC.
QStringList copying(std::string_view container) {
    if (container == "ts") return {"-c:v", "copy", "-c:a", "mp2"};
    return {"-c", "copy"};
}

bool madeFromPictures(const OneRateFile& file) {
    return file.container == file.source->containers.front() || std::string_view(file.container) == "webm";
}

// The files made from pictures, in one run of ffmpeg: each run costs more to start than most of them to make.
void makeFromPictures(const std::filesystem::path& folder) {
    QStringList inputs;
    QStringList outputs;
    for (const OneRateFile& file : files()) {
        if (!madeFromPictures(file)) continue;
        const OneRateSource& source = *file.source;
        outputs += {"-map", QString("%1:v").arg(inputs.size() / 4)};
        inputs += {"-f", "lavfi", "-i", pictures(source)};
        if (source.soundSeconds > 0) {
            outputs += {"-map", QString("%1:a").arg(inputs.size() / 4)};
            inputs += {"-f", "lavfi", "-i",
                       QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(source.soundSeconds)};
        }
        outputs += encoding(file) + QStringList{argumentOf(folder / file.name())};
    }
    runFfmpeg(inputs + outputs);
}

OneRateFile firstOf(const OneRateFile& file) {
    return {file.source, file.source->containers.front()};
}

// The others copied from their source's first container without decoding, in one run of ffmpeg.
void copyIntoOtherContainers(const std::filesystem::path& folder) {
    QStringList inputs;
    QStringList outputs;
    for (const OneRateFile& file : files()) {
        if (madeFromPictures(file) || file.source->remuxedByMkvmerge) continue;
        outputs += {"-map", QString::number(inputs.size() / 2)};
        inputs += {"-i", argumentOf(folder / firstOf(file).name())};
        outputs += copying(file.container) + QStringList{argumentOf(folder / file.name())};
    }
    runFfmpeg(inputs + outputs);
}

// The others of sources that mkvmerge copies, as it writes them.
void remuxWithMkvmerge(const std::filesystem::path& folder) {
    for (const OneRateFile& file : files())
        if (!madeFromPictures(file) && file.source->remuxedByMkvmerge)
            run("mkvmerge", {"--quiet", "-o", argumentOf(folder / file.name()),
                             argumentOf(folder / firstOf(file).name())});
}

} // namespace

const std::vector<OneRateFile>& files() {
    static const std::vector<OneRateFile> listed = [] {
        std::vector<OneRateFile> made;
        for (const OneRateSource& source : sources())
            for (const char* container : source.containers)
                made.push_back({&source, container});
        return made;
    }();
    return listed;
}

void make(const std::filesystem::path& folder) {
    makeFromPictures(folder);
    copyIntoOtherContainers(folder);
    remuxWithMkvmerge(folder);
}

} // namespace OneRateMedia
