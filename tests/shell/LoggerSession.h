#pragma once

// Steps of a session with a simulated logger, as a user takes them in the main
// window: wait for the logger to be found, choose what it reports, press the
// run button.

#include "HubSpy.h"
#include "ShellFixture.h"

#include <QTest>

inline void HoldCtrl(QWidget* window, bool held)
{
    if (held)
        QTest::keyPress(window->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    else
        QTest::keyRelease(window->windowHandle(), Qt::Key_Control, Qt::NoModifier);
}

// The logger answers a status request; every sensor it reports is selected,
// first measurement each, at the rate code and number of samples given (by
// default 10 samples a second for a long run).
inline bool SelectReportedSensors(ShellFixture& f, int rateCode = 7, int samples = 100000)
{
    HubSpy status(&f.hub(), &CPradovalSignals::LoggerStatusArrived);
    f.logic()->UserStatusRequest(0);
    // The wait ends with the status; its bound only says when to give up,
    // long enough for a loaded machine.
    if (!status.wait(20000) && status.isEmpty())
        return false;
    CSetupInfo& setup = f.wm().SetupInfo();
    QList<CSesnorProperties*> sensors;
    for (const CLoggerChannel& channel : setup.GetLoggerStatus().m_Channels) {
        auto* sensor = new CSesnorProperties;
        sensor->Describe(channel.sensor, QString());
        QList<CMeasurementSetup*> measurements;
        for (int m = 0; m < f.logic()->SensorInfo().Slot(channel.sensor)->m_NumMeasurements; ++m) {
            auto* measurement = new CMeasurementSetup;
            measurement->active = m == 0;
            measurements << measurement;
        }
        sensor->SetMeasurements(measurements);
        sensors << sensor;
    }
    CSetupInfo::Locker lock(&setup);
    setup.SetSelectedSensors(sensors);
    setup.SetRateCode(rateCode);
    setup.SetNumberOfSamples(samples);
    return !sensors.isEmpty();
}

inline bool Detected(ShellFixture& f)
{
    return QTest::qWaitFor([&] { return f.wm().Logger().Detected(); }, 15000);
}

// A click in the middle of the run button, as the user gives it; false when the
// button does not take clicks now.
inline bool PressRun(ShellFixture& f)
{
    f.window->updateActions();
    if (!f.run()->isEnabled())
        return false;
    QTest::mouseClick(f.run(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    return true;
}
