#include "ui/background_run.h"

#include "front/error_guard.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <exception>

namespace ui {

BackgroundRun::BackgroundRun(QObject& receiver) : Receiver(receiver) {}

BackgroundRun::~BackgroundRun()
{
    Stop();
}

void BackgroundRun::Start(Work work, std::function<void(const QString& text)> failed, const QString& otherwiseSaid)
{
    Stop();
    StopSource = std::stop_source();
    const unsigned run = ++Run;
    const Post post = [this, run](std::function<void()> function) {
        QMetaObject::invokeMethod(
            &Receiver,
            [this, run, function = std::move(function)] {
                if (run == Run)
                    function();
            },
            Qt::QueuedConnection);
    };
    Thread.reset(QThread::create([post, work = std::move(work), failed = std::move(failed), otherwiseSaid,
                                  stop = StopSource.get_token()] {
        try {
            work(post, stop);
        } catch (const std::exception& error) {
            const QString text = QString::fromLocal8Bit(front::ErrorText(error.what()));
            post([failed, text] { failed(text); });
        } catch (...) {
            post([failed, otherwiseSaid] { failed(otherwiseSaid); });
        }
    }));
    Thread->start();
}

void BackgroundRun::Stop()
{
    ++Run;
    StopSource.request_stop();
    if (Thread)
        Thread->wait();
    Thread.reset();
}

bool BackgroundRun::Running() const
{
    return Thread && Thread->isRunning();
}

} // namespace ui
