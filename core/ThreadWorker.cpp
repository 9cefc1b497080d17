#include "core/ThreadWorker.h"

#include <QEvent>

ObjWorker::ObjWorker(CThreadWorker* worker)
    : m_pWorker(worker)
{ }

void ObjWorker::WorkFun()
{
    m_pWorker->WorkToDo();
}

CThreadWorker::CThreadWorker()
{
    // The relay is made and connected before the thread starts, so a StartWork
    // issued right after construction is queued to the relay and runs as soon as
    // the thread's event loop starts, instead of being lost.
    m_pRelay = new ObjWorker(this);
    m_pRelay->moveToThread(this);
    connect(this, SIGNAL(StartWorkingSignal()), m_pRelay, SLOT(WorkFun()));
    start(QThread::InheritPriority);
}

CThreadWorker::~CThreadWorker()
{
    // The owner has called Exit() and waited; run() has then destroyed the relay.
    if (isRunning()) {
        Exit();
        wait();
    }
    delete m_pRelay;
}

void CThreadWorker::InitProc(Callback callback, void* user)
{
    m_Callback = callback;
    m_UserData = user;
}

void CThreadWorker::StartWork(int ms)
{
    if (m_Busy)
        return;
    if (!m_SingleCall) {
        bool expected = false;
        if (!m_Repeat.compare_exchange_strong(expected, true))
            return;
        m_Period = ms;
    }
    emit StartWorkingSignal();
}

void CThreadWorker::StopWork()
{
    m_Repeat = false;
}

bool CThreadWorker::IsWorking() const
{
    return m_Busy;
}

void CThreadWorker::Exit()
{
    m_Repeat = false;
    quit();
}

void CThreadWorker::run()
{
    exec();
    // Requests still queued are dropped with the relay.
    delete m_pRelay;
    m_pRelay = nullptr;
}

bool CThreadWorker::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete)
        m_Repeat = false;
    return QThread::event(e);
}

void CThreadWorker::WorkToDo()
{
    m_Busy = true;
    if (m_SingleCall) {
        if (m_Callback)
            m_Callback(m_UserData);
    } else {
        while (m_Repeat) {
            if (m_Callback)
                m_Callback(m_UserData);
            QThread::msleep(static_cast<unsigned long>(m_Period < 0 ? 0 : int(m_Period)));
        }
    }
    m_Busy = false;
}
