#pragma once

#include <QObject>
#include <QPointer>

namespace Shotmark {

class OverviewLoupe;
class TimelineOverview;

// Shows the loupe over the window while Ctrl is held and the pointer rests on the overview strip,
// following the pointer; releasing Ctrl or leaving the strip hides it. It watches the strip's pointer
// and, while the pointer is on the strip, the application's Ctrl key, and takes no event from
// anyone. The loupe is made on first use, kept between shows and dropped with the strip.
class OverviewLoupeHost final : public QObject {
public:
    explicit OverviewLoupeHost(TimelineOverview& strip);
    ~OverviewLoupeHost() override;

    OverviewLoupe* loupe() const;
    bool isShown() const;
    // Fresh content for a loupe on screen: playback moves or the document changed under the pointer.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setInside(bool inside);
    void showOrHide();
    void place();

    TimelineOverview& strip_;
    QPointer<OverviewLoupe> loupe_;
    bool inside_ = false;
    bool ctrlDown_ = false;
    double lastLocalX_ = 0;
};

} // namespace Shotmark
