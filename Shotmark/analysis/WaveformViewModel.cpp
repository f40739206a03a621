/*
 * Holds the samples, duration and error of two lanes, primary and comparison, and announces their
 * changes as Qt signals. Both lanes share one generator, and its events reach a lane through the
 * ticket its gate gave out when the load began. Levels that come too soon after the last write
 * wait in the lane's `pending`, where newer ones replace them, until finishLoad publishes what is
 * left.
 */
#include "Shotmark/analysis/WaveformViewModel.h"

namespace Shotmark {

WaveformViewModel::WaveformViewModel(const Platform::Clock& clock, const Platform::Clock& generatorClock,
                                     QObject* parent)
    : QObject(parent), clock_(clock), generator_(generatorClock) {}

WaveformViewModel::~WaveformViewModel() = default;

void WaveformViewModel::load(const std::filesystem::path& media) {
    setSamples(primary_, {});
    setDuration(primary_, 0);
    setIsLoading(true);
    setError(primary_, std::nullopt);
    startLoad(primary_, media);
}

void WaveformViewModel::loadComparison(const std::filesystem::path& media) {
    setSamples(comparison_, {});
    setDuration(comparison_, 0);
    setError(comparison_, std::nullopt);
    startLoad(comparison_, media);
}

void WaveformViewModel::clearComparison() {
    // Closed before the lane is emptied, so that the running load's results do not fill it again.
    comparison_.gate.close();
    setSamples(comparison_, {});
    setDuration(comparison_, 0);
}

void WaveformViewModel::startLoad(Lane& lane, const std::filesystem::path& media) {
    const ResultGate::Ticket ticket = lane.gate.open();
    // Levels held back from the previous load would otherwise be published by this load's
    // finishLoad.
    lane.pending.reset();
    Lane* target = &lane;
    WaveformGenerator::Events events;
    events.opened = [this, target, ticket](double duration) {
        ticket.post([this, target, duration] {
            // Starts the interval at opening, so levels that follow at once, as cached ones do,
            // are first held back and then shown by finishLoad.
            target->lastWrite = clock_.now();
            if (duration > 0) setDuration(*target, duration);
        });
    };
    events.levels = [this, target, ticket](std::vector<float> levels) {
        ticket.post([this, target, levels = std::move(levels)]() mutable {
            receiveLevels(*target, std::move(levels));
        });
    };
    events.finished = [this, target, ticket](std::optional<Platform::Error> error) {
        ticket.post([this, target, error = std::move(error)] { finishLoad(*target, error); });
    };
    generator_.generate(media, bucketsPerSecond, std::move(events));
}

void WaveformViewModel::receiveLevels(Lane& lane, std::vector<float> levels) {
    const double now = clock_.now();
    if (now - lane.lastWrite < updateEverySeconds) {
        lane.pending = std::move(levels);
        return;
    }
    lane.lastWrite = now;
    lane.pending.reset();
    setSamples(lane, std::move(levels));
}

void WaveformViewModel::finishLoad(Lane& lane, const std::optional<Platform::Error>& error) {
    if (error) {
        // The levels held back are dropped, but samples already published stay visible beside the
        // error.
        lane.pending.reset();
        if (lane.drivesLoadingFlag) setIsLoading(false);
        setError(lane, error->detail);
        return;
    }
    // Published before the loading flag falls, so a listener to that change already finds the
    // final samples.
    if (lane.pending) setSamples(lane, *std::exchange(lane.pending, std::nullopt));
    if (lane.drivesLoadingFlag) setIsLoading(false);
}

void WaveformViewModel::setSamples(Lane& lane, std::vector<float> value) {
    if (value == lane.samples) return;
    lane.samples = std::move(value);
    // The lane names its own signal, so one setter serves both lanes; the value is stored first
    // because listeners may read it at once.
    Q_EMIT(this->*lane.samplesChanged)();
}

void WaveformViewModel::setDuration(Lane& lane, double value) {
    if (value == lane.duration) return;
    lane.duration = value;
    Q_EMIT(this->*lane.durationChanged)();
}

void WaveformViewModel::setError(Lane& lane, std::optional<std::string> value) {
    if (value == lane.error) return;
    lane.error = std::move(value);
    Q_EMIT(this->*lane.errorChanged)();
}

void WaveformViewModel::setIsLoading(bool value) {
    if (value == isLoading_) return;
    isLoading_ = value;
    Q_EMIT isLoadingChanged();
}

} // namespace Shotmark

#include "moc_WaveformViewModel.cpp"
