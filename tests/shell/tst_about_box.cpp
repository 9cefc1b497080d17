// The About box: the program's version, and the logger's firmware and
// boot-loader versions as the set-up model holds them.

#include "PrivateConfig.h"
#include "core/SetupInfo.h"
#include "images/VelmoImages.h"
#include "shell/VelmoVersion.h"
#include "shell/aboutDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A missing label comes back as text such as "<no verLabel>", so a renamed or removed label fails
// the comparison with its name in the message instead of dereferencing a null pointer.
QString LabelText(const QDialog& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Fills the six version slots in pairs: firmware in 0 and 1, boot loader in 4 and 5. The middle
// pair is fixed at 2, 0, and no test here looks at it.
void SetVersions(CSetupInfo& setup, int fwMajor, int fwMinor, int bootMajor, int bootMinor)
{
    // Begins with a copy of the current status, so that reporting it back changes the versions
    // alone.
    CCurrentLoggerStatus status = setup.GetLoggerStatus();
    const int versions[6] = {fwMajor, fwMinor, 2, 0, bootMajor, bootMinor};
    std::copy(std::begin(versions), std::end(versions), status.m_Versions);
    setup.SetLoggerStatusReport(status);
}

} // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        InitVelmoImages();
    }

    // The literal pins the label itself; comparing with VelmoVersionText() as well makes a version
    // change in one place fail here.
    void showsTheProgramsVersionNotTheFormsPlaceholder()
    {
        CSetupInfo setup;
        aboutDialog box(setup);
        QCOMPARE(LabelText(box, "appVersionLabel"), QStringLiteral("v4.20.06"));
        QCOMPARE(LabelText(box, "appVersionLabel"), VelmoVersionText());
        QVERIFY(LabelText(box, "verLabel").contains(QLatin1String("Velmo")));
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    }

    void withNoLoggerEverConnectedBothVersionsReadZero()
    {
        CSetupInfo setup;
        aboutDialog box(setup);
        QCOMPARE(LabelText(box, "FWVersionLabel"), QStringLiteral("Firmware Version: 0.00"));
        QCOMPARE(LabelText(box, "bootloaderVersionLabel"), QStringLiteral("Boot-Loader Version: 0.00"));
    }

    void loggerVersions_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("shown");
        QTest::newRow("padded to two digits") << 3 << 7 << "3.07";
        QTest::newRow("two digits") << 3 << 12 << "3.12";
        QTest::newRow("three digits are not cut") << 3 << 123 << "3.123";
        // 65539 is 65536 + 3, so its low 16 bits give 3; 65535 read as a signed 16-bit value is
        // -1, already two characters wide and so not padded.
        QTest::newRow("taken as 16-bit values") << 65539 << 65535 << "3.-1";
    }
    // The boot-loader version stays at 1, 0 in every row, which shows that the firmware numbers
    // don't spill into its label.
    void loggerVersions()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, shown);
        CSetupInfo setup;
        SetVersions(setup, major, minor, 1, 0);
        aboutDialog box(setup);
        QCOMPARE(LabelText(box, "FWVersionLabel"), QStringLiteral("Firmware Version: ") + shown);
        QCOMPARE(LabelText(box, "bootloaderVersionLabel"), QStringLiteral("Boot-Loader Version: 1.00"));
    }

    // The labels are filled during construction: the box built before the report keeps 0.00, and
    // only one built afterwards shows 5.01 and 2.03.
    void theVersionsAreReadWhenTheBoxOpens()
    {
        CSetupInfo setup;
        aboutDialog before(setup);
        SetVersions(setup, 5, 1, 2, 3);
        QCOMPARE(LabelText(before, "FWVersionLabel"), QStringLiteral("Firmware Version: 0.00"));
        aboutDialog after(setup);
        QCOMPARE(LabelText(after, "FWVersionLabel"), QStringLiteral("Firmware Version: 5.01"));
        QCOMPARE(LabelText(after, "bootloaderVersionLabel"), QStringLiteral("Boot-Loader Version: 2.03"));
    }

    // Equal minimum and maximum sizes keep the box from being resized. It is opened with show(),
    // which returns at once, so the test can go on to click OK itself.
    void aFixedModalBoxThatOkCloses()
    {
        CSetupInfo setup;
        aboutDialog box(setup);
        QCOMPARE(box.minimumSize(), QSize(422, 340));
        QCOMPARE(box.maximumSize(), QSize(422, 340));
        QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        box.show();
        QSignalSpy accepted(&box, &QDialog::accepted);
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("okBtn"));
        QVERIFY(ok);
        ok->click();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
