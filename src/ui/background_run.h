#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <stop_token>

class QObject;
class QThread;

namespace ui {

// One run at a time on a thread of its own, for a worker whose signals come on the window's
// thread: what a run posts is carried out there, and only while no later run has started, so
// that a stopped run's late news is dropped.
class BackgroundRun final {
public:
    using Post = std::function<void(std::function<void()>)>;
    using Work = std::function<void(const Post& post, std::stop_token stop)>;

    // The receiver is the worker that owns the run and emits its signals.
    explicit BackgroundRun(QObject& receiver);
    // Stops the run under way and waits for it.
    ~BackgroundRun();
    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    // Stops the run under way, if any, then starts work. When it throws, failed gets the error's
    // text, or otherwiseSaid for a throw without one.
    void Start(Work work, std::function<void(const QString& text)> failed, const QString& otherwiseSaid);
    // Asks the run under way to stop and waits for it to end.
    void Stop();
    [[nodiscard]] bool Running() const;

private:
    QObject& Receiver;
    std::unique_ptr<QThread> Thread;
    std::stop_source StopSource;
    unsigned Run = 0;
};

} // namespace ui
