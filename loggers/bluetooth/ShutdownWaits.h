#pragma once

// The waits of the Bluetooth set-up, which must all end at once when the
// program exits: a connect attempt can otherwise hold the exit for the better
// part of a minute.

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>

class CShutdownWaits : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool ShuttingDown() const { return m_shutdown.load(); }
    // Every wait under way ends now and none starts again. Any thread.
    void Shutdown();
    // Sleeps ms unless the program shuts down; false when it does. For a
    // thread without events of its own.
    bool Pause(int ms);
    // Waits ms while the calling thread's events go on; ends early at the
    // shutdown.
    void WaitHere(int ms);

signals:
    // Ends the local event loop of a WaitHere on any thread.
    void shutdownStarted();

private:
    std::atomic<bool> m_shutdown {false};
    QMutex m_mutex; // a leaf lock: the pauses sleep here
    QWaitCondition m_condition;
};
