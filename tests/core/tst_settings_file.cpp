// The settings file: defaults, what a save writes, what a load restores, saves
// from several threads at once, and a file whose writes stall or fail.
#include "FileSizeLimit.h"
#include "FileWrites.h"
#include "StallingSettingsFile.h"
#include "StaleLock.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

namespace {

// A recognisable value for every one of the 296 values.
int patternSlot(int channel)
{
    return 100 + channel * 7;
}

bool patternActive(int channel, int measurement)
{
    return (channel + measurement) % 3 == 0;
}

void applyPattern(CSettings& settings)
{
    for (int c = 0; c < CSettings::ChannelCount; ++c) {
        settings.SetChannelSlot(c, patternSlot(c));
        for (int m = 0; m < CSettings::MeasurementCount; ++m)
            settings.SetMeasurementActive(c, m, patternActive(c, m));
    }
}

bool hasDefaultChannel(const CSettings& settings, int channel)
{
    if (settings.ChannelSlot(channel) != 0 || !settings.IsMeasurementActive(channel, 0))
        return false;
    for (int m = 1; m < CSettings::MeasurementCount; ++m) {
        if (settings.IsMeasurementActive(channel, m))
            return false;
    }
    return true;
}

bool hasPatternChannel(const CSettings& settings, int channel)
{
    if (settings.ChannelSlot(channel) != patternSlot(channel))
        return false;
    for (int m = 0; m < CSettings::MeasurementCount; ++m) {
        if (settings.IsMeasurementActive(channel, m) != patternActive(channel, m))
            return false;
    }
    return true;
}

// A save's write reaches the file within this on an idle folder; only a
// failing wait takes it.
constexpr int SavedMs = 10000;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SettingsFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_ConfigDir;

    QString settingsPath() const { return m_ConfigDir.path() + QStringLiteral("/PV4Settings.ini"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ConfigDir.isValid());
        // The user's configuration folder becomes a throw-away one.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ConfigDir.path()));
    }

    void init() { QFile::remove(settingsPath()); }

    void fileLivesInTheConfigurationFolder()
    {
        CSettings settings;
        QCOMPARE(settings.FilePath(), settingsPath());
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation), m_ConfigDir.path());
    }

    void withoutAFileEveryChannelHasItsDefaults()
    {
        CSettings settings;
        for (int c = 0; c < CSettings::ChannelCount; ++c)
            QVERIFY2(hasDefaultChannel(settings, c), qPrintable(QString::number(c)));
        QVERIFY(settings.LastPort().isEmpty());
        QVERIFY(!QFile::exists(settingsPath()));
    }

    void firstSaveWritesAll296Values()
    {
        CSettings settings;
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(SavedMs));
        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.allKeys().size(), 296);
        QCOMPARE(file.value("Version").toDouble(), 1.0);
        QCOMPARE(file.value("channel13/SensorInfoIndex").toInt(), 0);
        QCOMPARE(file.value("channel13/Measurement0Active").toBool(), true);
        QCOMPARE(file.value("channel13/Measurement19Active").toBool(), false);
        QVERIFY(file.contains("LastPort"));
    }

    void everyValueSurvivesASaveAndALoad()
    {
        {
            CSettings settings;
            applyPattern(settings);
            settings.SetLastPort(QStringLiteral("Sondrel Ürün (rfcomm0)"));
            settings.SetCurrentPortName(QStringLiteral("not stored"));
            settings.SaveSettings();
        }
        CSettings loaded;
        for (int c = 0; c < CSettings::ChannelCount; ++c)
            QVERIFY2(hasPatternChannel(loaded, c), qPrintable(QString::number(c)));
        QCOMPARE(loaded.LastPort(), QStringLiteral("Sondrel Ürün (rfcomm0)"));
        QVERIFY(loaded.CurrentPortName().isEmpty());
    }

    void loadStartsFromTheDefaults()
    {
        CSettings settings;
        applyPattern(settings);
        settings.SetLastPort(QStringLiteral("TESKLink"));
        settings.LoadSettings(); // no file: everything goes back to the defaults
        for (int c = 0; c < CSettings::ChannelCount; ++c)
            QVERIFY(hasDefaultChannel(settings, c));
        QVERIFY(settings.LastPort().isEmpty());
    }

    void aChannelGroupWithOnlyItsSlotLoadsDefaultFlags()
    {
        {
            QSettings file(settingsPath(), QSettings::IniFormat);
            file.setValue("channel3/SensorInfoIndex", 42);
            file.setValue("channel4/SensorInfoIndex", "not a number");
            file.setValue("channel5/Measurement7Active", true);
            file.setValue("LastPort", "ttyACM0");
        }
        CSettings settings;
        QCOMPARE(settings.ChannelSlot(3), 42);
        QVERIFY(settings.IsMeasurementActive(3, 0));
        for (int m = 1; m < CSettings::MeasurementCount; ++m)
            QVERIFY(!settings.IsMeasurementActive(3, m));
        QCOMPARE(settings.ChannelSlot(4), 0);
        QVERIFY(settings.IsMeasurementActive(5, 7));
        QVERIFY(settings.IsMeasurementActive(5, 0));
        QVERIFY(hasDefaultChannel(settings, 6));
        QCOMPARE(settings.LastPort(), QStringLiteral("ttyACM0"));
    }

    void versionChangesNothing_data()
    {
        QTest::addColumn<QVariant>("version");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("1.0") << QVariant(1.0);
        QTest::newRow("a future version") << QVariant(7.5);
        QTest::newRow("text") << QVariant(QStringLiteral("abc"));
    }

    void versionChangesNothing()
    {
        QFETCH(QVariant, version);
        {
            CSettings settings;
            applyPattern(settings);
            settings.SaveSettings();
            QVERIFY(settings.WaitForSaved(SavedMs));
            QSettings file(settingsPath(), QSettings::IniFormat);
            if (version.isValid())
                file.setValue("Version", version);
            else
                file.remove("Version");
        }
        CSettings loaded;
        for (int c = 0; c < CSettings::ChannelCount; ++c)
            QVERIFY(hasPatternChannel(loaded, c));
    }

    void restoringOneChannelLeavesTheOthersAndTheLastPort()
    {
        CSettings settings;
        applyPattern(settings);
        settings.SetLastPort(QStringLiteral("ttyUSB1"));
        settings.RestoreChannelDefaults(5);
        QVERIFY(hasDefaultChannel(settings, 5));
        for (int c = 0; c < CSettings::ChannelCount; ++c) {
            if (c != 5)
                QVERIFY2(hasPatternChannel(settings, c), qPrintable(QString::number(c)));
        }
        QCOMPARE(settings.LastPort(), QStringLiteral("ttyUSB1"));
    }

    void clearingChannelsSwitchesEveryMeasurementOff()
    {
        CSettings settings;
        applyPattern(settings);
        settings.ClearChannels();
        for (int c = 0; c < CSettings::ChannelCount; ++c) {
            QCOMPARE(settings.ChannelSlot(c), 0);
            for (int m = 0; m < CSettings::MeasurementCount; ++m)
                QVERIFY(!settings.IsMeasurementActive(c, m));
        }
    }

    void indexesOutsideTheTablesAreIgnored_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("measurement");
        QTest::newRow("channel -1") << -1 << 0;
        QTest::newRow("channel 14") << 14 << 0;
        QTest::newRow("measurement -1") << 0 << -1;
        QTest::newRow("measurement 20") << 0 << 20;
    }

    void indexesOutsideTheTablesAreIgnored()
    {
        QFETCH(int, channel);
        QFETCH(int, measurement);
        CSettings settings;
        settings.SetMeasurementActive(channel, measurement, true);
        settings.SetChannelSlot(channel, 9);
        settings.RestoreChannelDefaults(channel);
        QVERIFY(!settings.IsMeasurementActive(channel, measurement));
        if (channel < 0 || channel >= CSettings::ChannelCount)
            QCOMPARE(settings.ChannelSlot(channel), 0);
        for (int c = 0; c < CSettings::ChannelCount; ++c)
            QVERIFY(hasDefaultChannel(settings, c));
    }

    // Saves come from the GUI, detection and process-data threads at once while
    // fields change. Every write must be one whole state of the fields, and
    // concurrent saves must not mix their values in the file.
    void concurrentSavesEachWriteOneWholeState()
    {
        CSettings shared;
        QAtomicInt saversRunning(2);
        QAtomicInt tornFiles(0);

        // Flips every channel between two states that differ in all 14 first flags.
        std::unique_ptr<QThread> mutator(QThread::create([&] {
            while (saversRunning.loadAcquire() > 0) {
                shared.RestoreDefaults();
                shared.ClearChannels();
            }
        }));
        auto saver = [&] {
            for (int i = 0; i < 60; ++i) {
                shared.SaveSettings();
                shared.WaitForSaved(SavedMs);
                CSettings reader; // loads what is in the file now
                const bool first = reader.IsMeasurementActive(0, 0);
                for (int c = 1; c < CSettings::ChannelCount; ++c) {
                    if (reader.IsMeasurementActive(c, 0) != first) {
                        tornFiles.ref();
                        break;
                    }
                }
            }
            saversRunning.deref();
        };
        std::unique_ptr<QThread> saver1(QThread::create(saver));
        std::unique_ptr<QThread> saver2(QThread::create(saver));
        mutator->start();
        saver1->start();
        saver2->start();
        QVERIFY(saver1->wait(120000));
        QVERIFY(saver2->wait(120000));
        QVERIFY(mutator->wait(120000));

        QCOMPARE(tornFiles.loadAcquire(), 0);
        QVERIFY(shared.WaitForSaved(SavedMs));
        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.allKeys().size(), 296);
    }

    // A home folder whose writes stall two seconds: saves return at once, the
    // values are read from memory meanwhile, and the saves asked during a
    // stall reach the file as one write of the newest values.
    void savesReturnAtOnceWhileTheFileStallsAndCoalesce()
    {
        QDir().mkpath(m_ConfigDir.path());
        CSettings settings;
        FileWrites writes(settingsPath());
        QVERIFY(writes.IsValid());
        StallingSettingsFile stalling(settingsPath(), 2000);
        QVERIFY(stalling.IsReady());

        settings.SetLastPort(QStringLiteral("first"));
        settings.SaveSettings();
        QTRY_COMPARE_WITH_TIMEOUT(stalling.Stalls(), 1, SavedMs); // the first write is held
        QElapsedTimer longest;
        qint64 longestSaveMs = 0;
        for (int i = 0; i < 50; ++i) {
            settings.SetChannelSlot(i % CSettings::ChannelCount, i);
            settings.SetLastPort(QStringLiteral("port %1").arg(i));
            longest.start();
            settings.SaveSettings();
            longestSaveMs = qMax(longestSaveMs, longest.elapsed());
        }
        // The stall is longer than all the saves together could take.
        QVERIFY2(longestSaveMs < 1000, qPrintable(QString::number(longestSaveMs)));
        QCOMPARE(settings.LastPort(), QStringLiteral("port 49"));
        QVERIFY(!settings.WaitForSaved(0));

        QVERIFY(settings.WaitForSaved(SavedMs + 2 * 2000));
        stalling.Stop();
        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.value("LastPort").toString(), QStringLiteral("port 49"));
        for (int c = 0; c < CSettings::ChannelCount; ++c)
            QCOMPARE(file.value(QStringLiteral("channel%1/SensorInfoIndex").arg(c)).toInt(), settings.ChannelSlot(c));
        // The held write, then one for the fifty saves asked during it.
        QCOMPARE(writes.Take(), 2);
    }

    // A write that fails is not taken as done: the values stay in memory, and
    // the next save, or else the exit, writes them.
    void aFailedWriteIsWrittenAgainByTheNextSaveOrTheExit_data()
    {
        QTest::addColumn<bool>("saveAgain");
        QTest::newRow("the next save") << true;
        QTest::newRow("the exit") << false;
    }
    void aFailedWriteIsWrittenAgainByTheNextSaveOrTheExit()
    {
        QFETCH(bool, saveAgain);
        // A file where the configuration folder should be: no folder, no file.
        QVERIFY(QDir(m_ConfigDir.path()).removeRecursively());
        QFile blocker(m_ConfigDir.path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        {
            CSettings settings;
            settings.SetLastPort(QStringLiteral("ttyACM3"));
            settings.SaveSettings();
            QVERIFY(!settings.WaitForSaved(500));
            QCOMPARE(settings.LastPort(), QStringLiteral("ttyACM3"));

            // The folder can be written again.
            QVERIFY(QFile::remove(m_ConfigDir.path()));
            QVERIFY(QDir().mkpath(m_ConfigDir.path()));
            if (saveAgain) {
                settings.SetChannelSlot(2, 77);
                settings.SaveSettings();
                QVERIFY(settings.WaitForSaved(SavedMs));
            }
        }
        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.value("LastPort").toString(), QStringLiteral("ttyACM3"));
        QCOMPARE(file.value("channel2/SensorInfoIndex").toInt(), saveAgain ? 77 : 0);
    }

    // The exit waits a while for a stalled write, never for good: the program
    // ends, within a few seconds, while the folder still holds the write.
    void theExitDoesNotWaitForAStalledFolder()
    {
        QDir().mkpath(m_ConfigDir.path());
        StallingSettingsFile stalling(settingsPath(), 60 * 60 * 1000);
        QVERIFY(stalling.IsReady());
        QElapsedTimer exit;
        {
            CSettings settings;
            settings.SetLastPort(QStringLiteral("ttyACM4"));
            settings.SaveSettings();
            QTRY_COMPARE_WITH_TIMEOUT(stalling.Stalls(), 1, SavedMs);
            exit.start();
        }
        // What a user waiting for the window to go would bear; the write
        // itself is held for an hour.
        const qint64 exitMs = exit.elapsed();
        QVERIFY2(exitMs < 8000, qPrintable(QStringLiteral("the exit took %1 ms").arg(exitMs)));
        QCOMPARE(stalling.Stalls(), 1);
        // Let go, the write that outlived its settings object still lands.
        stalling.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(QSettings(settingsPath(), QSettings::IniFormat).value("LastPort").toString(),
            QStringLiteral("ttyACM4"), SavedMs);
    }

    // The file may hold more than the settings' own values: the sharing
    // service's address, values of another version. A save keeps them.
    void aSaveKeepsWhatElseTheFileHolds()
    {
        {
            QSettings file(settingsPath(), QSettings::IniFormat);
            file.setValue("Kelvora/ServiceAddress", "lab-server:8080");
            file.setValue("Window/Geometry", QRect(10, 20, 300, 400));
            file.setValue("Theme", "dark, large");
            file.setValue("channel2/Calibrations", QStringList {"a", "b c"});
            file.setValue("channel2/SensorInfoIndex", 3);
        }
        CSettings settings;
        QCOMPARE(settings.ChannelSlot(2), 3);
        applyPattern(settings);
        settings.SetLastPort(QStringLiteral("ttyACM9"));
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(SavedMs));

        QSettings file(settingsPath(), QSettings::IniFormat);
        QCOMPARE(file.value("Kelvora/ServiceAddress").toString(), QStringLiteral("lab-server:8080"));
        QCOMPARE(file.value("Window/Geometry").toRect(), QRect(10, 20, 300, 400));
        QCOMPARE(file.value("Theme").toString(), QStringLiteral("dark, large"));
        QCOMPARE(file.value("channel2/Calibrations").toStringList(), (QStringList {"a", "b c"}));
        QCOMPARE(file.value("channel2/SensorInfoIndex").toInt(), patternSlot(2));
        QCOMPARE(file.value("LastPort").toString(), QStringLiteral("ttyACM9"));
        QCOMPARE(file.allKeys().size(), 296 + 4);
    }

    // Readers of the file (QSettings) take a file whose size and time are
    // unchanged for an unchanged file: a write leaves a later time than the
    // one before, even where that was later than the clock (or in the same
    // millisecond).
    void aWriteLeavesTheFileALaterTime()
    {
        CSettings settings;
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(SavedMs));
        const QDateTime ahead = QDateTime::currentDateTime().addDays(1);
        {
            QFile file(settingsPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.setFileTime(ahead, QFileDevice::FileModificationTime));
        }
        settings.SetLastPort(QStringLiteral("ttyACM7"));
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(SavedMs));
        QVERIFY2(QFileInfo(settingsPath()).lastModified() > ahead,
            qPrintable(QFileInfo(settingsPath()).lastModified().toString(Qt::ISODateWithMs)));
    }

    // A port's name is written as QSettings writes a text, and reads back the same.
    void aTextReadsBackAsWritten_data()
    {
        QTest::addColumn<QString>("port");
        QTest::newRow("a device") << "/dev/ttyACM0";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks inside") << "Sondrel Logger 3";
        QTest::newRow("blanks around") << "  port  ";
        QTest::newRow("a comma") << "usb-1,2";
        QTest::newRow("a semicolon") << "a;b";
        QTest::newRow("an equals sign") << "id=3";
        QTest::newRow("quotes") << "the \"lab\" logger";
        QTest::newRow("backslashes") << "C:\\ports\\com3";
        QTest::newRow("a leading at sign") << "@Variant(0)";
        QTest::newRow("letters past ASCII") << QString::fromUtf8("Ürün 日本 🧪");
        QTest::newRow("hex digits after an escape") << QString::fromUtf8("é1fA");
        QTest::newRow("control characters") << "tab\there\nline\r\x01" "end";
        QTest::newRow("a NUL before a digit") << QString::fromLatin1("a\0" "7", 3);
    }
    void aTextReadsBackAsWritten()
    {
        QFETCH(QString, port);
        {
            CSettings settings;
            settings.SetLastPort(port);
            settings.SaveSettings();
            QVERIFY(settings.WaitForSaved(SavedMs));
        }
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("LastPort").toString(), port);
        QCOMPARE(CSettings().LastPort(), port);
    }

    // A write the disk does not take (a file-size limit fails it as a full
    // disk does) leaves the file as it was; the first of a run of such writes
    // is told, and the wait for the save ends as the write fails.
    void aFailedWriteLeavesTheFileAndIsToldOnce()
    {
        CSettings settings;
        settings.SetLastPort(QStringLiteral("kept"));
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(SavedMs));
        const QByteArray old = readFile(settingsPath());
        QSignalSpy told(&settings, &CSettings::writeFailed);

        auto failingSaves = [&](int saves) {
            FileSizeLimit limit(1024);
            QVERIFY(limit.IsSet());
            for (int i = 0; i < saves; ++i) {
                settings.SetChannelSlot(1, 100 + i);
                settings.SaveSettings();
                QElapsedTimer waited;
                waited.start();
                QVERIFY(!settings.WaitForSaved(60000));
                QVERIFY2(waited.elapsed() < 30000, qPrintable(QString::number(waited.elapsed())));
            }
        };
        failingSaves(3);
        QCOMPARE(readFile(settingsPath()), old);
        QCOMPARE(settings.WriteFailure().reason, QStringLiteral("File too large"));
        QVERIFY(settings.WriteFailure().keptOldFile);
        // Told as the first write failed: the notice was on its way before the
        // wait ended.
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 1);
        QCOMPARE(settings.ChannelSlot(1), 102);

        // With room again the next save writes what was kept.
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(SavedMs));
        QVERIFY(!settings.WriteFailure().Failed());
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("channel1/SensorInfoIndex").toInt(), 102);
        // A later run of failures is told again, once.
        failingSaves(2);
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 2);
    }

    // A group or key that QSettings would escape reads back as another one,
    // or none: a write with one is refused whole, and the file stays as it was.
    void aNameQSettingsWouldEscapeIsRefused_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::newRow("an equals sign") << "General" << "Port=USB";
        QTest::newRow("a semicolon") << "General" << "Port;1";
        QTest::newRow("a bracket") << "General" << "[Port]";
        QTest::newRow("a bracket in the group") << "channel[1]" << "SensorInfoIndex";
        QTest::newRow("a blank") << "General" << "Last Port";
        QTest::newRow("a slash") << "channel1" << "Measurement/0";
        QTest::newRow("a letter of Latin-1") << "General" << QString::fromUtf8("Größe");
        QTest::newRow("a letter past Latin-1") << QString::fromUtf8("通道") << "SensorInfoIndex";
        QTest::newRow("an empty key") << "General" << "";
        QTest::newRow("an empty group") << "" << "LastPort";
    }
    void aNameQSettingsWouldEscapeIsRefused()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QVERIFY(!SettingsFile::Write(settingsPath(), {{"General", "LastPort", "ttyACM1"}}).Failed());
        const QByteArray old = readFile(settingsPath());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be written as QSettings reads it"));
        const CSaveFailure failure = SettingsFile::Write(
            settingsPath(), {{"General", "LastPort", "ttyACM2"}, {group, key, SettingsFile::Number(1)}});
        QVERIFY(failure.Failed());
        QVERIFY(failure.keptOldFile);
        QCOMPARE(readFile(settingsPath()), old);
        QVERIFY(!SettingsFile::IsPlainName(group) || !SettingsFile::IsPlainName(key));
    }

    // Every group and key the settings write is one QSettings writes as it is,
    // and reads back under the name the settings read it by.
    void everyNameTheSettingsWriteReadsBackAsWritten()
    {
        CSettings settings;
        applyPattern(settings);
        settings.SetLastPort(QStringLiteral("ttyACM5"));
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(SavedMs));
        QVERIFY(!settings.WriteFailure().Failed());

        QStringList names {QStringLiteral("Version"), QStringLiteral("LastPort")};
        for (int c = 0; c < CSettings::ChannelCount; ++c) {
            names << QStringLiteral("channel%1/SensorInfoIndex").arg(c);
            for (int m = 0; m < CSettings::MeasurementCount; ++m)
                names << QStringLiteral("channel%1/Measurement%2Active").arg(c).arg(m);
        }
        QSettings file(settingsPath(), QSettings::IniFormat);
        QStringList read = file.allKeys();
        read.sort();
        names.sort();
        QCOMPARE(read, names);
        for (const QByteArray& line : readFile(settingsPath()).split('\n')) {
            if (line.isEmpty())
                continue;
            const QByteArray name = line.startsWith('[') ? line.mid(1, line.size() - 2) : line.left(line.indexOf('='));
            QVERIFY2(SettingsFile::IsPlainName(QString::fromLatin1(name)), line.constData());
        }
        QCOMPARE(CSettings().ChannelSlot(13), patternSlot(13));
    }

    // A write killed midway leaves its lock, naming a process that is gone,
    // and, on a file system without unnamed files, its new file: both go at
    // the next start, but only while no write is under way. The user's own
    // copies beside the file stay, whatever they are named.
    void leftoversOfAKilledWriteGoWhenNoWriteIsUnderWay()
    {
        {
            CSettings settings;
            settings.SaveSettings();
            QVERIFY(settings.WaitForSaved(SavedMs));
        }
        const QByteArray settingsText = readFile(settingsPath());
        const QString lockPath = settingsPath() + ".lock";
        const QStringList leftovers {
            "PV4Settings.ini.lock", "PV4Settings.ini.velmo-save-a1B2c3", "PV4Settings.ini.velmo-save-ZZZZZZ"};
        const QStringList others {"PV4Settings.ini", "PV4Settings.ini.backup", "PV4Settings.ini.231217",
            "PV4Settings.ini.a1B2c3", "PV4Settings.ini.bak", "Other.ini.velmo-save-a1B2c3"};
        for (const QString& name : leftovers.mid(1) + others.mid(1)) {
            QFile file(m_ConfigDir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nLastPort=half");
        }
        auto present = [this] {
            QStringList names = QDir(m_ConfigDir.path()).entryList({"PV4Settings.ini*", "Other.ini*"}, QDir::Files | QDir::Hidden);
            names.sort();
            return names;
        };
        auto sorted = [](QStringList names) {
            names.sort();
            return names;
        };

        // A writer at work: its files stay.
        {
            QLockFile held(lockPath);
            QVERIFY(held.tryLock(0));
            SettingsFile::RemoveLeftovers(settingsPath());
            QCOMPARE(present(), sorted(leftovers + others));
        }

        // The lock of a process that is gone.
        QVERIFY(WriteStaleLock(lockPath));
        SettingsFile::RemoveLeftovers(settingsPath());
        QCOMPARE(present(), sorted(others));
        QCOMPARE(readFile(settingsPath()), settingsText);
        for (const QString& name : others.mid(1))
            QFile::remove(m_ConfigDir.filePath(name));
    }
};

QTEST_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
