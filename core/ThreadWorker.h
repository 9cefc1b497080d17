#pragma once

#include <QObject>
#include <QThread>
#include <atomic>

class CThreadWorker;

// Relay living in the worker thread: a queued StartWorkingSignal runs WorkToDo there.
class ObjWorker : public QObject
{
    Q_OBJECT

public:
    explicit ObjWorker(CThreadWorker* worker);

public slots:
    // --- The design's names: forwards only
    void WorkFun();
    // --- End of the forwards.

private:
    CThreadWorker* m_pWorker;
};

// A thread with its own event loop that runs one registered callback, either once
// per request (SetSingleCall) or repeatedly with m_Period ms between calls until
// StopWork. Every background loop of the logger stacks and the upload client is
// one of these. The owner must call Exit() and wait() before destroying it.
class CThreadWorker : public QThread
{
    Q_OBJECT

public:
    using Callback = void (*)(void*);

    CThreadWorker();
    ~CThreadWorker() override;

    void InitProc(Callback callback, void* user);
    void StartWork(int ms);
    void StopWork();
    bool IsWorking() const;
    void Exit();

    // Once per request rather than repeatedly: chosen by the owner right after
    // construction; never changed by the worker.
    void SetSingleCall(bool single) { m_SingleCall = single; }

signals:
    void StartWorkingSignal();

protected:
    void run() override;
    bool event(QEvent* e) override;

private:
    friend class ObjWorker;
    void WorkToDo();

    std::atomic<bool> m_SingleCall {false};
    Callback m_Callback = nullptr;
    void* m_UserData = nullptr;
    std::atomic<int> m_Period {0};
    std::atomic<bool> m_Repeat {false};
    std::atomic<bool> m_Busy {false};
    ObjWorker* m_pRelay = nullptr;
};
