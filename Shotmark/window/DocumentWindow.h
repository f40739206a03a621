#pragma once

#include <QMainWindow>

#include <functional>

namespace Shotmark {

class ContentView;

// The window of one open project: a ContentView with the window's menu bar. Whether it may close
// is the document machinery's decision (unsaved changes).
class DocumentWindow final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 800;

    explicit DocumentWindow(ContentView* content, QWidget* parent = nullptr);

    ContentView& content() { return *content_; }
    // Asked on every close request; true lets the window close.
    void setCloseRequestHandler(std::function<bool()> handler) { closeRequested_ = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ContentView* content_;
    std::function<bool()> closeRequested_;
};

} // namespace Shotmark
