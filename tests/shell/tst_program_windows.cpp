// The windows of the other subsystems that the program makes through its window
// factory: the window commands for meters, calculator and table open real
// windows in the area, one more at each command.

#include "ShellFixture.h"

#include "ScriptedPrompts.h"
#include "shell/ShellWindows.h"
#include "views/Calculator.h"
#include "views/MetersWindow.h"
#include "views/TableWindow.h"

#include <QComboBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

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
        for (MultiActionKeyType key : {KeyNotesWindow, KeyMeterWindow, KeyCalculatorWindow, KeyTableWindow})
            QVERIFY(f.Action(key)->isEnabled());

        const int before = f.wm().subWindowList().size();
        for (int i = 0; i < 2; ++i) {
            f.Action(KeyMeterWindow)->trigger();
            f.Action(KeyCalculatorWindow)->trigger();
        }
        QCOMPARE(f.wm().subWindowList().size(), before + 4);

        auto* meters = qobject_cast<CMetersWindow*>(f.wm().MetersWindow());
        QVERIFY(meters);
        QVERIFY(meters->isVisible());
        QCOMPARE(meters->windowTitle(), QStringLiteral("Meters"));
        QVERIFY(meters->windowFlags().testFlag(Qt::SubWindow));
        // The base's set-up: no window menu.
        QVERIFY(meters->systemMenu()->actions().isEmpty());

        auto* calculator = qobject_cast<CCalculator*>(f.wm().CalcWindow());
        QVERIFY(calculator);
        QVERIFY(calculator->isVisible());
        QCOMPARE(calculator->windowTitle(), QStringLiteral("Calculator"));
        // The calculator keeps the standard window menu.
        QVERIFY(!calculator->systemMenu()->actions().isEmpty());

        // Meters windows listen to the window manager's hub.
        {
            CSetupInfo::Locker lock(&f.wm().SetupInfo());
            auto* sensor = new CSesnorProperties;
            sensor->Describe(88, QString());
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

    void theTableCommandOpensTablesAndTheLastShownFollowsRuns()
    {
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        f.Action(KeyTableWindow)->trigger();
        auto* first = qobject_cast<CTableWindow*>(f.wm().TableWindow());
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("Table Window"));
        QVERIFY(f.wm().IsCurrentTableWindow(first));
        f.Action(KeyTableWindow)->trigger();
        auto* second = qobject_cast<CTableWindow*>(f.wm().TableWindow());
        QVERIFY(second && second != first);
        QVERIFY(f.wm().IsCurrentTableWindow(second));

        // A run reaches the current table only; its end reaches both.
        emit f.hub().LoggerStartedRun();
        QVERIFY(second->isRunning());
        QVERIFY(!first->isRunning());
        emit f.hub().LoggerExperimentEnd();
        QVERIFY(!second->isRunning());

        // Closing the current table hands the role to the other one.
        QVERIFY(second->close());
        QVERIFY(f.wm().IsCurrentTableWindow(first));
    }

    // On a large work area and on one smaller than the windows: every window
    // a command opens lies wholly inside the area, where its close button and
    // tool bar can be reached.
    void everyNewWindowOpensInsideTheWorkArea_data()
    {
        QTest::addColumn<QSize>("mainWindow");
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
        QTest::newRow("smaller than the windows") << QSize(640, 500);
    }
    void everyNewWindowOpensInsideTheWorkArea()
    {
        QFETCH(QSize, mainWindow);
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        // The first arrangement is made again below, for the size given.
        ShellFixture f(&windows);
        f.window->showNormal(); // the program opens maximised
        f.window->resize(mainWindow);
        QTRY_VERIFY(f.wm().CurrentGraphWindow() && f.wm().CurrentGraphWindow()->isVisible());
        f.wm().InitWindowsArrangement();
        f.window->updateActions();
        QCOMPARE(f.window->size(), mainWindow);
        const QRect area = f.wm().viewport()->rect();
        QVERIFY(!area.isEmpty());

        QStringList outside;
        for (int round = 0; round < 3; ++round) {
            for (MultiActionKeyType key :
                {KeyTableWindow, KeyGraphWindow, KeyMeterWindow, KeyCalculatorWindow, KeyNotesWindow}) {
                const QList<QMdiSubWindow*> before = f.wm().subWindowList();
                f.Action(key)->trigger();
                QCoreApplication::processEvents();
                for (QMdiSubWindow* window : f.wm().subWindowList()) {
                    if (before.contains(window))
                        continue;
                    const QRect frame = window->geometry();
                    if (!area.contains(frame))
                        outside << QStringLiteral("%1 at (%2, %3) %4 x %5")
                                       .arg(window->windowTitle())
                                       .arg(frame.x())
                                       .arg(frame.y())
                                       .arg(frame.width())
                                       .arg(frame.height());
                }
            }
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
        const QString folder = qEnvironmentVariable("VELMO_PICTURES");
        if (!folder.isEmpty())
            f.window->grab().save(QDir(folder).filePath(
                QStringLiteral("new-windows-%1x%2.png").arg(mainWindow.width()).arg(mainWindow.height())));
    }
};

QTEST_MAIN(ProgramWindowsTest)
#include "tst_program_windows.moc"
