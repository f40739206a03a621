#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QStackedLayout;

namespace Shotmark {

// The lower band of the document window: the timeline, or while there is nothing to show yet a short
// status text, with the progress of a running cut detection laid over whichever is shown. It shows
// plain state; the window owns the timeline it is given and answers the cancel button.
class WaveformAreaView : public QWidget {
public:
    enum class Content { analyzing, placeholder, timeline };

    struct State {
        bool isLoading = false;
        bool hasSamples = false;
        // The media's duration; 0 without media.
        double duration = 0;
        bool hasEntries = false;
        bool isDetecting = false;
        // 0 to 1.
        double detectionProgress = 0;
        long long cutsFound = 0;
        bool operator==(const State&) const = default;
    };

    // The overlay keeps this far from the bottom edge.
    static constexpr int overlayBottomMargin = 8;

    // While loading the waveform, "analyzing"; with no waveform, media or subtitle, the placeholder;
    // the timeline in every other case, a project of subtitles without media included.
    static Content content(const State& state);

    WaveformAreaView(QWidget* timeline, std::function<void()> onCancelDetection, QWidget* parent = nullptr);

    void setState(const State& state);
    Content shownContent() const { return shown_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeStatus(const char* objectName, const char* textKey, bool withProgress);
    QWidget* makeDetectionOverlay();
    void placeOverlay();

    std::function<void()> onCancelDetection_;
    QStackedLayout* stack_;
    QWidget* analyzing_;
    QWidget* placeholder_;
    QWidget* timeline_;
    QWidget* overlay_;
    QLabel* detectionText_ = nullptr;
    State state_;
    Content shown_ = Content::placeholder;
};

} // namespace Shotmark
