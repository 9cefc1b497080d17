// The windows of the other subsystems that the program makes through its window
// factory: the window commands for meters and calculator open real windows in
// the area, one more at each command; windows the program cannot make yet are
// not offered.

#include "ShellFixture.h"

#include "ScriptedPrompts.h"
#include "shell/ShellWindows.h"
#include "views/Calculator.h"
#include "views/MetersWindow.h"

#include <QComboBox>
#include <QMenu>
#include <QtTest>

class ProgramWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void theMetersAndCalculatorCommandsOpenTheirWindows()
    {
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        f.window->updateActions();
        QVERIFY(!f.Action(KeyTableWindow)->isEnabled());
        for (MultiActionKeyType key : {KeyNotesWindow, KeyMeterWindow, KeyCalculatorWindow})
            QVERIFY(f.Action(key)->isEnabled());

        const int before = f.wm().subWindowList().size();
        for (int i = 0; i < 2; ++i) {
            f.Action(KeyMeterWindow)->trigger();
            f.Action(KeyCalculatorWindow)->trigger();
        }
        QCOMPARE(f.wm().subWindowList().size(), before + 4);

        auto* meters = qobject_cast<CMetersWindow*>(f.wm().m_pMetersWindow.data());
        QVERIFY(meters);
        QVERIFY(meters->isVisible());
        QCOMPARE(meters->windowTitle(), QStringLiteral("Meters"));
        QVERIFY(meters->windowFlags().testFlag(Qt::SubWindow));
        // The base's set-up: no window menu.
        QVERIFY(meters->systemMenu()->actions().isEmpty());

        auto* calculator = qobject_cast<CCalculator*>(f.wm().m_pCalcWindow.data());
        QVERIFY(calculator);
        QVERIFY(calculator->isVisible());
        QCOMPARE(calculator->windowTitle(), QStringLiteral("Calculator"));
        // The calculator keeps the standard window menu.
        QVERIFY(!calculator->systemMenu()->actions().isEmpty());

        // Meters windows listen to the window manager's hub.
        {
            CSetupInfo::Locker lock(&f.wm().SetupInfo());
            auto* sensor = new CSesnorProperties;
            sensor->m_SensorSlot = 88;
            auto* measurement = new CMeasurementSetup;
            measurement->active = true;
            measurement->name = QStringLiteral("Voltage");
            measurement->unit = QStringLiteral("V");
            sensor->SetMeasurements({measurement});
            f.wm().SetupInfo().SetSelectedSensors({sensor});
        }
        emit f.hub().sensorListHasChanged();
        QCOMPARE(
            meters->findChild<QComboBox*>(QStringLiteral("cb_sensors"))->itemText(0), QStringLiteral("Voltage (V)"));
    }
};

QTEST_MAIN(ProgramWindowsTest)
#include "tst_program_windows.moc"
