#include "loggers/LoggerServices.h"

#include "core/Settings.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/KeptSamples.h"
#include "loggers/LogicManagerHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

CLoggerServices::CLoggerServices(Parts parts)
    : m_parts(std::move(parts))
{ }

void CLoggerServices::ReportDeviceRemoved(const QextPortInfo& info)
{
    CDeviceDetectionManager* detection = m_parts.owner.HotPlug();
    if (!detection)
        return;
    // Always through the GUI thread's event queue, also when called there, so
    // the reporting thread never runs the close itself.
    QMetaObject::invokeMethod(
        detection, [detection, info] { emit detection->Enumerator()->deviceRemoved(info); }, Qt::QueuedConnection);
}

void CLoggerServices::ReportRunEndedShort(const QString& port, const SampleShortfall& shortfall)
{
    CDeviceDetectionManager* detection = m_parts.owner.HotPlug();
    if (!detection)
        return;
    // Told from the GUI thread, after the samples stored before it.
    QMetaObject::invokeMethod(
        detection, [detection, port, shortfall] { detection->TellRunEndedShort(port, shortfall); },
        Qt::QueuedConnection);
}

void CLoggerServices::ReportRunIncomplete(const SampleShortfall& shortfall)
{
    CDeviceDetectionManager* detection = m_parts.owner.HotPlug();
    if (!detection)
        return;
    // Queued like the run's end notice, which the process-data thread emitted first.
    QMetaObject::invokeMethod(
        detection, [detection, shortfall] { detection->TellRunIncomplete(shortfall); }, Qt::QueuedConnection);
}

void CLoggerServices::ReportDownloadIncomplete(const SampleShortfall& shortfall)
{
    // Queued also on the GUI thread: after the download's end notice, which
    // the process-data thread emitted first.
    Owner& owner = m_parts.owner;
    QMetaObject::invokeMethod(
        this, [&owner, shortfall] { owner.DownloadIncomplete(shortfall); }, Qt::QueuedConnection);
}

void CLoggerServices::WaitHere(int ms)
{
    if (ms <= 0)
        return;
    if (OnGuiThread()) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        return;
    }
    // A worker thread has no use for a nested event loop (it could re-run the
    // worker's own queued start); it sleeps, and wakes at exit.
    m_waits.Pause(ms);
}

void CLoggerServices::StopSetupTimers(bool stop)
{
    if (OnGuiThread()) {
        m_parts.host.StopSetupTimers(stop);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, stop] { m_parts.host.StopSetupTimers(stop); }, Qt::QueuedConnection);
}

void CLoggerServices::StartFirmwareTimeout()
{
    if (CDeviceDetectionManager* detection = m_parts.owner.HotPlug())
        QMetaObject::invokeMethod(
            detection, [detection] { detection->StartFirmwareTimeout(); }, Qt::QueuedConnection);
}

void CLoggerServices::StopFirmwareTimeout()
{
    CDeviceDetectionManager* detection = m_parts.owner.HotPlug();
    if (!detection)
        return;
    if (OnGuiThread())
        detection->StopFirmwareTimeout();
    else
        QMetaObject::invokeMethod(
            detection, [detection] { detection->StopFirmwareTimeout(); }, Qt::QueuedConnection);
}

QString CLoggerServices::PortFriendlyName()
{
    return m_parts.settings.CurrentPortName();
}
