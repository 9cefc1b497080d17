// A check of the platform, not of the program alone: every name the program
// uses of the Bluetooth service is known to the daemon of the installed
// "bluez" package, so the program can never again call an interface the
// target system lacks. It reads that daemon from the system: without the
// package it fails rather than skips, since scripts/setup.sh installs it for
// every build that runs the tests, and a skipped check would let the promise
// lapse unseen.

#include "loggers/bluetooth/BluezService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

bool IdentifierByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// The name as a string of its own in the binary: ended by the string's zero,
// and not the tail of a longer name.
bool HasName(const QByteArray& binary, const QByteArray& name)
{
    const QByteArray ended = name + '\0';
    for (int at = binary.indexOf(ended); at >= 0; at = binary.indexOf(ended, at + 1))
        if (at == 0 || !IdentifierByte(binary.at(at - 1)))
            return true;
    return false;
}

// A property name may be stored as the tail of a longer text ("Paired" in
// "Not Paired"), which the compiler's string merging shares.
bool HasTail(const QByteArray& binary, const QByteArray& name)
{
    return binary.contains(name + '\0');
}

} // namespace

class TestBluezDaemonNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-L"), QStringLiteral("bluez")});
        QVERIFY2(dpkg.waitForFinished(30000) && dpkg.exitStatus() == QProcess::NormalExit && dpkg.exitCode() == 0,
            "the bluez package is not installed (scripts/setup.sh installs it: apt-get install bluez)");
        QString daemon;
        for (const QString& line : QString::fromLocal8Bit(dpkg.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QFileInfo file(line.trimmed());
            if (file.fileName() == QLatin1String("bluetoothd") && file.isFile() && !file.isSymLink())
                daemon = file.filePath();
        }
        QVERIFY2(!daemon.isEmpty(), "the bluez package has no bluetoothd");
        QFile binary(daemon);
        QVERIFY2(binary.open(QIODevice::ReadOnly), qPrintable(daemon));
        m_daemon = binary.readAll();
        QVERIFY(!m_daemon.isEmpty());
    }

    void theInterfacesAndMembersAreTheDaemons()
    {
        for (const char* name : BluezNames::InterfacesAndMembers)
            QVERIFY2(HasName(m_daemon, name), name);
        for (const char* name : BluezNames::PropertyNames)
            QVERIFY2(HasTail(m_daemon, name), name);
    }

    // Also a name written into the Bluetooth layer's code outside the list.
    void everyInterfaceNamedInTheBluetoothCodeIsTheDaemons()
    {
        const QString folder = QFINDTESTDATA("../../loggers/bluetooth");
        QVERIFY(!folder.isEmpty());
        const QRegularExpression quoted(QStringLiteral("\"(org\\.[A-Za-z0-9_.]+)\""));
        int names = 0;
        for (const QFileInfo& source : QDir(folder).entryInfoList({QStringLiteral("*.cpp"), QStringLiteral("*.h")})) {
            QFile file(source.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = quoted.globalMatch(text); match.hasNext(); ++names) {
                const QString name = match.next().captured(1);
                QVERIFY2(
                    HasName(m_daemon, name.toLatin1()), qPrintable(source.fileName() + QStringLiteral(": ") + name));
            }
        }
        QVERIFY(names > 0);
    }

    // The check refuses names the daemon lacks: those of the older BlueZ 4 interface.
    void theCheckRefusesTheOlderServicesNames()
    {
        for (const char* name : {"org.bluez.Manager", "org.bluez.Adapter", "org.bluez.Device", "DefaultAdapter",
                 "ListDevices", "GetProperties"})
            QVERIFY2(!HasName(m_daemon, name), name);
    }

private:
    QByteArray m_daemon;
};

QTEST_GUILESS_MAIN(TestBluezDaemonNames)
#include "tst_bluez_daemon_names.moc"
