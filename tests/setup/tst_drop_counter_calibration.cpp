// The drop counter's calibration dialog: it shows the drop volume the
// calibration table holds for the drop counter's slot, stores a new one as a
// factor calibration, refuses what is no volume, and brings the default back;
// in the user's own number format.
#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "sensors/SensorsCalibration.h"
#include "setup/DropCounterCalibration.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int LinkDropCounter = 33;
constexpr int WirelessDropCounter = 109;

// The dialog as the set-up's calibration cell holds it, with what it touches.
class DropCounterFixture
{
public:
    DropCounterFixture()
        : dialog(calibration, prompts)
        , switched(&dialog, &DropCounterCalibration::CalibrationIsOn)
        , closed(&dialog, &QDialog::finished)
    {
        calibration.RestoreDefaults();
    }

    QLineEdit& volume() { return *dialog.findChild<QLineEdit*>(QStringLiteral("VolumeLineEdit")); }
    void press(const char* name) { dialog.findChild<QPushButton*>(QLatin1String(name))->click(); }
    // Opens the dialog as the cell does: the slot, then a modal run, during
    // which the user does what `user` does.
    int open(int slot, const std::function<void()>& user)
    {
        dialog.setSensorID(slot);
        prompts.dialogHandler = [&](QDialog& shown) {
            shown.show();
            user();
            return shown.result();
        };
        return prompts.Exec(dialog);
    }

    CSensorsCalibration calibration;
    CScriptedPrompts prompts;
    DropCounterCalibration dialog;
    QSignalSpy switched;
    QSignalSpy closed;
};

} // namespace

class TestDropCounterCalibration : public QObject
{
    Q_OBJECT

private slots:
    void bothDropCountersOpenWithTheDefaultVolume()
    {
        for (int slot : {LinkDropCounter, WirelessDropCounter}) {
            DropCounterFixture f;
            f.dialog.setSensorID(slot);
            QCOMPARE(f.volume().text(), QStringLiteral("0.04"));
            QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Calibration"));
            QCOMPARE(f.dialog.objectName(), QStringLiteral("DropCounterCalibration"));
        }
    }

    void aNewVolumeIsStoredAsAFactorCalibration()
    {
        DropCounterFixture f;
        const int result = f.open(WirelessDropCounter, [&] {
            f.volume().clear();
            QTest::keyClicks(&f.volume(), QStringLiteral("0.05"));
            f.press("okButton");
        });
        QCOMPARE(result, 0);
        QCOMPARE(f.closed.count(), 1);
        const SensorCalibrationInfo stored = f.calibration.GetCalibrationInfo(WirelessDropCounter);
        QCOMPARE(stored.factor, 0.05);
        QCOMPARE(stored.type, int(CalibrationFactor));
        QCOMPARE(f.switched.count(), 1);
        QCOMPARE(f.switched.at(0).at(0).toBool(), true);
        QVERIFY(f.prompts.messages.isEmpty());
        // The other drop counter keeps its own.
        QCOMPARE(f.calibration.GetCalibrationInfo(LinkDropCounter).factor, 0.04);

        // Opened again, it shows what it stored; OK without a change stores and tells nothing.
        f.open(WirelessDropCounter, [&] {
            QCOMPARE(f.volume().text(), QStringLiteral("0.05"));
            f.press("okButton");
        });
        QCOMPARE(f.closed.count(), 2);
        QCOMPARE(f.switched.count(), 1);
    }

    void whatIsNoVolumeIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byKeys"); // typed key by key, through the field's validator
        QTest::newRow("zero") << QStringLiteral("0") << true;
        QTest::newRow("negative") << QStringLiteral("-1") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("not a number") << QStringLiteral("drops") << false;
    }
    void whatIsNoVolumeIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byKeys);
        DropCounterFixture f;
        f.open(LinkDropCounter, [&] {
            f.volume().clear();
            if (byKeys)
                QTest::keyClicks(&f.volume(), typed);
            else
                f.volume().setText(typed);
            QCOMPARE(f.volume().text(), typed);
            f.press("okButton");
        });
        QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("Invalid input")});
        QCOMPARE(f.prompts.titles(), QStringList {QStringLiteral("Velmo")});
        QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(f.closed.count(), 0); // still open
        QCOMPARE(f.switched.count(), 0);
        const SensorCalibrationInfo stored = f.calibration.GetCalibrationInfo(LinkDropCounter);
        QCOMPARE(stored.factor, 0.04);
        QCOMPARE(stored.type, int(CalibrationNone));
    }

    void defaultsBringTheDefaultVolumeBackAndKeepTheDialogOpen()
    {
        DropCounterFixture f;
        f.calibration.SetFactor(LinkDropCounter, 0.07);
        f.calibration.SetType(LinkDropCounter, CalibrationFactor);
        f.open(LinkDropCounter, [&] {
            QCOMPARE(f.volume().text(), QStringLiteral("0.07"));
            f.press("defaultButton");
            QCOMPARE(f.closed.count(), 0);
            QCOMPARE(f.volume().text(), QStringLiteral("0.04"));
            f.press("CancelButton");
        });
        QCOMPARE(f.closed.count(), 1);
        QCOMPARE(f.switched.count(), 1);
        QCOMPARE(f.switched.at(0).at(0).toBool(), false);
        // Cancel after Defaults keeps the default.
        const SensorCalibrationInfo stored = f.calibration.GetCalibrationInfo(LinkDropCounter);
        QCOMPARE(stored.factor, 0.04);
        QCOMPARE(stored.type, int(CalibrationNone));
    }

    void cancelChangesNothing()
    {
        DropCounterFixture f;
        f.open(WirelessDropCounter, [&] {
            f.volume().setText(QStringLiteral("0.5"));
            f.press("CancelButton");
        });
        QCOMPARE(f.closed.count(), 1);
        QCOMPARE(f.calibration.GetCalibrationInfo(WirelessDropCounter).factor, 0.04);
        QCOMPARE(f.switched.count(), 0);
    }

    // The program's one number rule, whatever the system's locale: on a German
    // desktop the volume shows with a point, and a typed comma becomes one.
    void theVolumeIsShownAndReadByTheProgramsNumberRule()
    {
        const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        DropCounterFixture f;
        f.open(WirelessDropCounter, [&] {
            QCOMPARE(f.volume().text(), QStringLiteral("0.04"));
            f.volume().clear();
            QTest::keyClicks(&f.volume(), QStringLiteral("0,055"));
            QCOMPARE(f.volume().text(), QStringLiteral("0.055"));
            f.press("okButton");
        });
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.calibration.GetCalibrationInfo(WirelessDropCounter).factor, 0.055);
        QCOMPARE(f.calibration.GetCalibrationInfo(WirelessDropCounter).type, int(CalibrationFactor));
        f.dialog.setSensorID(WirelessDropCounter);
        QCOMPARE(f.volume().text(), QStringLiteral("0.055"));
    }
};

QTEST_MAIN(TestDropCounterCalibration)
#include "tst_drop_counter_calibration.moc"
