// The set-up in the program: the minimal set-up window heading the left-hand
// column above the history, the full set-up fitted to the work area at every
// show, and the set-up's dialogs as the program opens
// them through its window factory: the sampling-mode dialog from the Experiment Mode command, whose Done gives
// the run mode to the main window and the timing choices to the set-up and
// whose Cancel changes neither, and the manual X value question.

#include "HistoryFixture.h"
#include "Pictures.h"

#include "core/SetupInfo.h"
#include "setup/FullSetupWindow.h"
#include "setup/MinimalSetupWindow.h"
#include "setup/SetupAreaWindows.h"
#include "setup/SetupWindow.h"
#include "shell/MainWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QDialog* OpenExperimentMode(HistoryFixture& f)
{
    f.wm().OnExperimentModeButton();
    return f.wm().ExperimentMode().Dialog();
}

void StoreTiming(CSetupInfo& setup, int measurement, int method, double width, double distance)
{
    setup.SetTiming(measurement, method, width, distance);
}

QString Timing(CSetupInfo& setup)
{
    CSetupInfo::Locker lock(&setup);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(setup.TimingMeasurement())
        .arg(setup.TimingMethod())
        .arg(setup.TimingWidth())
        .arg(setup.TimingDistance());
}

} // namespace

class TestSetupInTheShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theMinimalWindowHeadsTheLeftColumnAboveTheHistory()
    {
        HistoryFixture f;
        f.shell.window->resize(1200, 800);
        f.shell.window->show();
        CMinimalSetupWindow* minimal = nullptr;
        for (QMdiSubWindow* sub : f.wm().subWindowList())
            if (auto* window = qobject_cast<CMinimalSetupWindow*>(sub))
                minimal = window;
        QVERIFY(minimal);
        // The first arrangement, as a new workspace makes it, over the area
        // the new size gives (the fixture made the program's own already).
        QVERIFY(QTest::qWaitForWindowExposed(f.shell.window));
        QCoreApplication::processEvents();
        f.wm().InitWindowsArrangement();
        const int h = f.wm().height();
        // Sizes snap to the area's 20-pixel grid.
        const auto near = [](int a, int b) { return qAbs(a - b) < 20; };
        QCOMPARE(minimal->pos(), QPoint(0, 0));
        QCOMPARE(minimal->width(), CWindowsManager::ColumnWidth);
        QVERIFY2(near(minimal->height(), int(h / 3.0 * 2)), qPrintable(QString::number(minimal->height())));
        QVERIFY(minimal->isVisible());
        QVERIFY(f.history().isVisible());
        QVERIFY(near(f.history().geometry().top(), int(h / 3.0 * 2)));
        SavePicture(*f.shell.window, QStringLiteral("main-window-column.png"));

        // Closed by the user: the history takes the whole column.
        minimal->close();
        QTRY_COMPARE(f.history().pos(), QPoint(0, 0));
        QTRY_VERIFY(near(f.history().height(), h));
    }

    // Shown, put away, and shown again once the main window has another size
    // (maximised late by the window manager, or made smaller by the user):
    // the full set-up lies inside the work area and takes its height, as at
    // its first show.
    void theFullSetupFitsTheWorkAreaAtEveryShow_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("then");
        QTest::newRow("a larger window") << QSize(900, 600) << QSize(1400, 900);
        QTest::newRow("a smaller window") << QSize(1400, 900) << QSize(900, 600);
    }
    void theFullSetupFitsTheWorkAreaAtEveryShow()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, then);
        HistoryFixture f;
        CSetupWindow* controller = f.wm().Loggers().SetupController();
        auto* windows = dynamic_cast<CSetupAreaWindows*>(&controller->Windows());
        QVERIFY(windows);
        CFullSetupWindow* full = windows->FullWindow();
        f.shell.window->setWindowState(Qt::WindowNoState);
        for (const QSize size : {first, then}) {
            f.shell.window->resize(size);
            QTRY_COMPARE(f.shell.window->size(), size);
            controller->displaySetupWindow(CSetupWindow::FullWindow);
            QVERIFY(full->isVisible());
            const QRect area = f.wm().viewport()->rect();
            const QString where = QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                      .arg(full->x())
                                      .arg(full->y())
                                      .arg(full->width())
                                      .arg(full->height())
                                      .arg(area.width())
                                      .arg(area.height());
            QVERIFY2(area.contains(full->geometry()), qPrintable(where));
            // The 20-pixel grid cuts less than 20 pixels.
            QVERIFY2(full->height() > area.height() - 20, qPrintable(where));
            controller->displaySetupWindow(CSetupWindow::MinimalWindow);
            QVERIFY(full->isHidden());
        }
    }

    void doneGivesTheRunModeAndTheTimingAndCancelNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Done") << "okButton";
        QTest::newRow("Cancel") << "cancelButton";
    }
    void doneGivesTheRunModeAndTheTimingAndCancelNothing()
    {
        QFETCH(QString, button);
        const bool done = button == QLatin1String("okButton");
        HistoryFixture f;
        CSetupInfo& setup = f.wm().SetupInfo();
        StoreTiming(setup, 1, 0, 3.0, 20.0);
        QCOMPARE(f.shell.window->WindowsManager().Runs().CurrentRunMode(), 0);

        QPointer<QDialog> dialog = OpenExperimentMode(f);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->objectName(), QStringLiteral("CExperimentModeDialog"));
        // The window manager counts the gates as the logger reports them: one here.
        dynamic_cast<IExperimentModeView*>(dialog.data())->UpdateStatus(1);
        dialog->findChild<QPushButton*>(QStringLiteral("timingRunButton"))->click();
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("timingParameterEdit"));
        QCOMPARE(field->text(), QStringLiteral("3"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("2.5"));
        dialog->findChild<QPushButton*>(qPrintable(button))->click();

        QTRY_VERIFY(!dialog); // it deletes itself
        QVERIFY(!f.wm().ExperimentMode().Dialog());
        QCOMPARE(f.shell.window->WindowsManager().Runs().CurrentRunMode(), done ? 1 : 0);
        QCOMPARE(Timing(setup), done ? QStringLiteral("1 0 2.5 20") : QStringLiteral("1 0 3 20"));
    }

    void theManualXQuestionNamesTheQuantityAndGivesTheValue()
    {
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        QString prompt;
        prompts.dialogHandler = [&](QDialog& dialog) {
            prompt = dialog.findChild<QLabel*>(QStringLiteral("nextvalueLabel"))->text();
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("valueLineEdit")), QStringLiteral("40"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        };
        double value = 0.0;
        QVERIFY(windows.AskManualXValue(QStringLiteral("Volume"), &value));
        QCOMPARE(prompt, QStringLiteral("Enter next Volume value"));
        QCOMPARE(value, 40.0);

        prompts.dialogHandler = [](QDialog& dialog) {
            dialog.reject();
            return dialog.result();
        };
        QVERIFY(!windows.AskManualXValue(QStringLiteral("Volume"), &value));
        QCOMPARE(value, 40.0);
    }
};

QTEST_MAIN(TestSetupInTheShell)
#include "tst_setup_in_the_shell.moc"
