// The settings file: defaults, what a save writes, what a load restores, saves
// from several threads at once, and a file whose writes stall or fail.
#include "FileWrites.h"
#include "StallingSettingsFile.h"
#include "core/Settings.h"

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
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
    // ends while the folder still holds the write.
    void theExitDoesNotWaitForAStalledFolder()
    {
        QDir().mkpath(m_ConfigDir.path());
        StallingSettingsFile stalling(settingsPath(), 60 * 60 * 1000);
        QVERIFY(stalling.IsReady());
        {
            CSettings settings;
            settings.SetLastPort(QStringLiteral("ttyACM4"));
            settings.SaveSettings();
            QTRY_COMPARE_WITH_TIMEOUT(stalling.Stalls(), 1, SavedMs);
        }
        QCOMPARE(stalling.Stalls(), 1);
        // Let go, the write that outlived its settings object still lands.
        stalling.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(QSettings(settingsPath(), QSettings::IniFormat).value("LastPort").toString(),
            QStringLiteral("ttyACM4"), SavedMs);
    }
};

QTEST_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
