// The user-defined sensors file: where it lives, its byte layout, reading it back,
// older and foreign headers, counts it cannot hold, and the integer parameters
// derived from each sensor's line.
#include "sensors/SensorsDefinition.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One sensor record in the order the file keeps it: both values come before both voltages, while
// SetSensorInfo takes the voltages first. The integers are qint32 because QDataStream writes
// exactly the width of the type it is given; another width would shift every field after it.
struct StoredSensor {
    QString name, unit;
    double value1, value2, voltage1, voltage2;
    qint32 multiplier, divider, scale, offset;
};

// Writes the count exactly as given, independent of the list's length, so a test can announce more
// or fewer records than follow. The file is flushed and closed when the locals go out of scope, so
// a caller can load it straight afterwards. A failing QVERIFY here leaves only this helper; the
// calling test runs on with its failure recorded.
void writeFile(const QString& path, const QString& header, qint16 count, const QList<StoredSensor>& sensors)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out << header << count;
    for (const StoredSensor& s : sensors)
        out << s.name << s.unit << s.value1 << s.value2 << s.voltage1 << s.voltage2 << s.multiplier << s.divider
            << s.scale << s.offset;
}

// The parameters deliberately differ from what the line would give: 3.5 per volt makes 17.5 over 5
// V, and 17.5 / 1024 times a power of ten is never 7/3. A reader that derived them again would
// therefore be noticed. The negative offset also checks that the sign survives.
const StoredSensor kStoredPh {"pH probe", "pH", 0.0, 14.0, 0.5, 4.5, 7, 3, 10, -40};
const StoredSensor kStoredLoad {"Load cell", "N", -50.0, 50.0, 0.0, 5.0, 200, 201, 1, 100};

} // namespace

// Each test starts without a file. Constructing a CSensorsDefinition reads the file or creates it
// with the defaults, and destroying one saves it, so the inner blocks in the tests mark the moment
// at which the file is written.
class DefinedSensorsFileTest : public QObject
{
    Q_OBJECT

private:
    // Stands in for the user's configuration folder during the run and is deleted with the test
    // object.
    QTemporaryDir m_Config;
    QString m_File;

private slots:
    // Runs before the first init(), so the variable is set before any CSensorsDefinition looks for
    // its folder. If it were set later, the tests would write to and delete the real file of the
    // user running them.
    void initTestCase()
    {
        QVERIFY(m_Config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_Config.path()));
    }

    // Asks the class itself for the path, so no test has to repeat how it is built. The inner
    // block matters: the probe saves when it is destroyed, so the file must be removed after that,
    // or every test would begin with a stored table.
    void init()
    {
        {
            const CSensorsDefinition probe; // saves itself on destruction
            m_File = probe.GetFileName();
        }
        QFile::remove(m_File);
    }

    // Qt Test calls this after a failed test too, and by then the test's local objects have
    // already been destroyed and have saved themselves.
    void cleanup() { QFile::remove(m_File); }

    void fileLivesInTheUsersConfigurationFolder()
    {
        const QString workingCopy = QDir::current().filePath(QStringLiteral("Defined Sensors.ds"));
        // A file of that name may already lie in the working directory, so the test demands only
        // that its presence does not change, not that it is absent.
        const bool existedBefore = QFile::exists(workingCopy);
        {
            CSensorsDefinition sensors;
            // The added slash keeps a sibling folder whose name merely begins with the same
            // characters from matching.
            QVERIFY(sensors.GetFileName().startsWith(m_Config.path() + QLatin1Char('/')));
            QVERIFY(sensors.GetFileName().endsWith(QLatin1String("/Defined Sensors.ds")));
        }
        QVERIFY(QFile::exists(m_File));
        QCOMPARE(QFile::exists(workingCopy), existedBefore);
    }

    void missingFileIsCreatedWithTheTenDefaults()
    {
        QVERIFY(!QFile::exists(m_File));
        CSensorsDefinition sensors;
        // Checked while the object is still alive, which shows that construction writes the file
        // and not just the save on destruction.
        QVERIFY(QFile::exists(m_File));
        QCOMPARE(sensors.GetTotalNewDefinedSensors(), short(10));
        // The ten defaults fill the table completely, so a sensor can be added only after a
        // shorter file has been read.
        QVERIFY(!sensors.HaveMoreRoom());
        const QStringList names {"Sound", "CO2", "Charge ±0.25", "Light-150K", "Light-6000", "Light-600", "Turbidity",
            "ISE", "Soil", "Charge ±0.025"};
        const QStringList units {"dB", "ppm", "uC", "klx", "lx", "lx", "NTU", "V", "CB", "uC"};
        for (short i = 0; i < 10; ++i) {
            QCOMPARE(sensors.GetSensorName(i), names[i]);
            QCOMPARE(sensors.GetDefinedSensorInfo(i).unit, units[i]);
        }
        const DefinedSensorsInfoStruct soil = sensors.GetDefinedSensorInfo(8);
        QCOMPARE(soil.voltage1, 2.4);
        QCOMPARE(soil.voltage2, 4.8);
        QCOMPARE(soil.value1, 0.0);
        QCOMPARE(soil.value2, 199.0);
    }

    void defaultsDeriveTheirLoggerParameters_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("multiplier"); // 0: not checked
        QTest::addColumn<int>("divider");
        // Holds a tenth of the decimal scale in whole numbers: 1000 is kept as 100, 10 as 1, and 1
        // becomes 0.
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("offset");
        // Turbidity: 50 NTU/V through -50 at 0 V; 200 at 5 V, so a decimal scale of 10;
        // 10 * 250 / 1024 = 2.44140625 ~ 188/77; offset (50 * 77 / 188) * 4 * 10 = 800.
        QTest::newRow("turbidity") << 6 << 188 << 77 << 1 << 800;
        // Sound: 100 dB/V through 0 at 0 V, 500 at 5 V.
        QTest::newRow("sound") << 0 << 0 << 0 << 1 << 0;
        // CO2: 10000 ppm at 5 V leaves a decimal scale of 1.
        QTest::newRow("CO2") << 1 << 0 << 0 << 0 << 0;
        // Charge: 0.25 at 5 V gives the largest decimal scale, 1000; -0.25 at 0 V truncates to 0.
        QTest::newRow("charge") << 2 << 0 << 0 << 100 << 0;
    }

    // Rows with a multiplier of 0 skip the exact pair but still go through the range check, so
    // each default tested must yield a fraction whose two parts lie within 1 to 255.
    void defaultsDeriveTheirLoggerParameters()
    {
        QFETCH(int, index);
        QFETCH(int, multiplier);
        QFETCH(int, divider);
        QFETCH(int, scale);
        QFETCH(int, offset);
        CSensorsDefinition sensors;
        const DefinedSensorsInfoStruct s = sensors.GetDefinedSensorInfo(short(index));
        if (multiplier) {
            QCOMPARE(s.multiplier, multiplier);
            QCOMPARE(s.divider, divider);
        }
        QVERIFY(s.multiplier >= 1 && s.multiplier <= 255 && s.divider >= 1 && s.divider <= 255);
        QCOMPARE(s.scale, scale);
        QCOMPARE(s.offset, offset);
    }

    // Both parts of the fraction are limited to 1 to 255, which sets the extremes: 1000 ends at
    // 255/1 and 0.001 at 1/255, about 0.0039. Among equal fractions the smallest pair is expected,
    // so 2.5 gives 5/2 and not 10/4.
    void closestFraction_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("divider");
        QTest::newRow("first exact pair wins") << 2.5 << 5 << 2;
        QTest::newRow("one") << 1.0 << 1 << 1;
        QTest::newRow("a half") << 0.5 << 1 << 2;
        QTest::newRow("largest") << 255.0 << 255 << 1;
        QTest::newRow("beyond the largest") << 1000.0 << 255 << 1;
        QTest::newRow("smallest") << 0.001 << 1 << 255;
        QTest::newRow("turbidity") << 2.44140625 << 188 << 77;
    }

    void closestFraction()
    {
        QFETCH(double, x);
        QFETCH(int, multiplier);
        QFETCH(int, divider);
        // Zero lies outside the permitted range, so a call that left its outputs untouched could
        // not pass any row.
        int m = 0, d = 0;
        CSensorsDefinition::FindClosestMulDiv(x, m, d);
        QCOMPARE(m, multiplier);
        QCOMPARE(d, divider);
    }

    // What counts is the line extended to 5 V, not the entered points alone. Equal voltages define
    // no slope, and the value at 5 V must be positive and small enough for a decimal scale of at
    // least 1.
    void aLineWithoutParametersIsRefused_data()
    {
        QTest::addColumn<double>("voltage1");
        QTest::addColumn<double>("voltage2");
        QTest::addColumn<double>("value1");
        QTest::addColumn<double>("value2");
        QTest::newRow("equal voltages") << 2.0 << 2.0 << 0.0 << 10.0;
        QTest::newRow("nothing at 5 V") << 0.0 << 5.0 << 10.0 << 0.0;
        QTest::newRow("below zero at 5 V") << 0.0 << 5.0 << 0.0 << -10.0;
        QTest::newRow("too large at 5 V for a decimal scale") << 0.0 << 5.0 << 0.0 << 200000.0;
    }

    void aLineWithoutParametersIsRefused()
    {
        QFETCH(double, voltage1);
        QFETCH(double, voltage2);
        QFETCH(double, value1);
        QFETCH(double, value2);
        CSensorsDefinition sensors;
        // Slot 6 is the turbidity default with 188, 77, 1 and 800, so a parameter wrongly reset to
        // zero shows up as a difference.
        const DefinedSensorsInfoStruct before = sensors.GetDefinedSensorInfo(6);
        QString name = QStringLiteral("Odd"), unit = QStringLiteral("u");
        sensors.SetSensorInfo(6, name, unit, voltage1, voltage2, value1, value2);
        QVERIFY(!sensors.CalculateSensorsParameters(6));
        const DefinedSensorsInfoStruct after = sensors.GetDefinedSensorInfo(6);
        QCOMPARE(after.multiplier, before.multiplier);
        QCOMPARE(after.divider, before.divider);
        QCOMPARE(after.scale, before.scale);
        QCOMPARE(after.offset, before.offset);
        // Saving derives the parameters again; the refused line keeps them there too.
        sensors.Save();
        // The first object is still alive here, so its save on destruction has not happened yet;
        // without the explicit Save() this one would read the old file.
        CSensorsDefinition reread;
        QCOMPARE(reread.GetDefinedSensorInfo(6).scale, before.scale);
        // Only the derivation is refused. The entered line itself is stored, next to parameters
        // that belong to the previous line.
        QCOMPARE(reread.GetDefinedSensorInfo(6).voltage1, voltage1);
    }

    // The accessors answer a bad index differently: the name comes back empty, the structure
    // returned by value is that of the first sensor, and the pointer is null. Code that must
    // detect a bad index can therefore not rely on GetDefinedSensorInfo.
    void indexesOutsideTheTable()
    {
        CSensorsDefinition sensors;
        QVERIFY(!sensors.AddNewSensor(QStringLiteral("Eleventh")));
        QCOMPARE(sensors.GetTotalNewDefinedSensors(), short(10));
        QCOMPARE(sensors.GetSensorName(12), QString());
        QCOMPARE(sensors.GetSensorName(-1), QString());
        QCOMPARE(sensors.GetDefinedSensorInfo(12).name, QStringLiteral("Sound"));
        QVERIFY(sensors.GetDefinedSensorsInfo(10) == nullptr);
        QVERIFY(sensors.GetDefinedSensorsInfo(-1) == nullptr);
        QVERIFY(!sensors.CalculateSensorsParameters(10));
    }

    // Reads the bytes with a plain QDataStream instead of the class, so a change of layout made
    // equally in saving and loading would still be caught.
    void fileHoldsTheSensorsInItsOwnFieldOrder()
    {
        {
            CSensorsDefinition sensors;
            QString name = QStringLiteral("Load cell"), unit = QStringLiteral("N");
            sensors.SetSensorInfo(3, name, unit, 1.0, 5.0, 0.0, 200.0);
        } // saved on destruction
        QFile file(m_File);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        QString header;
        qint16 count = 0;
        in >> header >> count;
        QCOMPARE(header, QStringLiteral("SensorsDefinitionFile v.1.2"));
        QCOMPARE(count, qint16(10));
        // Names and units vary in length, so records have no fixed position; the three before slot
        // 3 have to be read to reach it.
        for (int i = 0; i < 4; ++i) {
            StoredSensor s;
            in >> s.name >> s.unit >> s.value1 >> s.value2 >> s.voltage1 >> s.voltage2 >> s.multiplier >> s.divider
                >> s.scale >> s.offset;
            if (i == 0) {
                QCOMPARE(s.name, QStringLiteral("Sound"));
                QCOMPARE(s.value1, 40.0);
                QCOMPARE(s.voltage1, 0.4);
            }
            if (i == 3) {
                // The line of the turbidity default, so the same parameters.
                QCOMPARE(s.name, QStringLiteral("Load cell"));
                QCOMPARE(s.unit, QStringLiteral("N"));
                QCOMPARE(s.value1, 0.0);
                QCOMPARE(s.value2, 200.0);
                QCOMPARE(s.voltage1, 1.0);
                QCOMPARE(s.voltage2, 5.0);
                // The test never calls CalculateSensorsParameters, so these figures show that the
                // parameters were brought up to date by the time the file was written.
                QCOMPARE(s.multiplier, 188);
                QCOMPARE(s.divider, 77);
                QCOMPARE(s.scale, 1);
                QCOMPARE(s.offset, 800);
            }
        }
        QCOMPARE(in.status(), QDataStream::Ok);
    }

    void storedSensorsAreReadBackAsStored()
    {
        // Written before the object is constructed, because construction is what reads it.
        writeFile(m_File, QStringLiteral("SensorsDefinitionFile v.1.2"), 2, {kStoredPh, kStoredLoad});
        CSensorsDefinition sensors;
        QCOMPARE(sensors.GetTotalNewDefinedSensors(), short(2));
        const DefinedSensorsInfoStruct ph = sensors.GetDefinedSensorInfo(0);
        QCOMPARE(ph.name, kStoredPh.name);
        QCOMPARE(ph.unit, kStoredPh.unit);
        QCOMPARE(ph.value1, kStoredPh.value1);
        QCOMPARE(ph.value2, kStoredPh.value2);
        QCOMPARE(ph.voltage1, kStoredPh.voltage1);
        QCOMPARE(ph.voltage2, kStoredPh.voltage2);
        // Stored parameters are taken as they are, not derived again on reading.
        QCOMPARE(ph.multiplier, 7);
        QCOMPARE(ph.divider, 3);
        QCOMPARE(ph.scale, 10);
        QCOMPARE(ph.offset, -40);
        QCOMPARE(sensors.GetSensorName(1), kStoredLoad.name);

        QVERIFY(sensors.HaveMoreRoom());
        QVERIFY(sensors.AddNewSensor(QStringLiteral("Third")));
        QCOMPARE(sensors.GetTotalNewDefinedSensors(), short(3));
        const DefinedSensorsInfoStruct third = sensors.GetDefinedSensorInfo(2);
        QCOMPARE(third.name, QStringLiteral("Third"));
        // A new sensor starts with only its name; its unit is empty and its line all zeros until
        // SetSensorInfo fills them.
        QVERIFY(third.unit.isEmpty());
        QCOMPARE(third.voltage1, 0.0);
        QCOMPARE(third.value2, 0.0);
    }

    void roundTripKeepsEverySensor()
    {
        {
            CSensorsDefinition sensors;
            QString name = QStringLiteral("Thermistor"), unit = QStringLiteral("°C");
            // Uses the last slot, so an error in an earlier record's length or order would also
            // spoil this one. The degree sign checks text beyond ASCII.
            sensors.SetSensorInfo(9, name, unit, 0.5, 4.5, -20.0, 80.0);
        }
        CSensorsDefinition reread;
        QCOMPARE(reread.GetTotalNewDefinedSensors(), short(10));
        const DefinedSensorsInfoStruct s = reread.GetDefinedSensorInfo(9);
        QCOMPARE(s.name, QStringLiteral("Thermistor"));
        QCOMPARE(s.unit, QStringLiteral("°C"));
        QCOMPARE(s.voltage1, 0.5);
        QCOMPARE(s.voltage2, 4.5);
        QCOMPARE(s.value1, -20.0);
        QCOMPARE(s.value2, 80.0);
        // 25 °C/V through -32.5 at 0 V; 92.5 at 5 V: decimal scale 100;
        // 100 * 125 / 1024 = 12.20703125 ~ 232/19 (12.2105); offset (32 * 19 / 232) * 4 * 100 = 800.
        QCOMPARE(s.multiplier, 232);
        QCOMPARE(s.divider, 19);
        QCOMPARE(s.scale, 10);
        QCOMPARE(s.offset, 800);
        QCOMPARE(reread.GetSensorName(0), QStringLiteral("Sound"));
    }

    // "read" means the table comes from the file, "defaults" that the ten defaults replace it, and
    // "unchanged" that the table in memory stays as it was. A count of 0 is a valid table and
    // leaves no sensors, whereas -1 and 11 bring the defaults back.
    void headerDecidesWhatIsRead_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("outcome"); // "read", "defaults", "unchanged"
        QTest::newRow("current version") << "SensorsDefinitionFile v.1.2" << 2 << "read";
        QTest::newRow("later version") << "SensorsDefinitionFile v.2.0" << 2 << "read";
        QTest::newRow("older version gives the defaults") << "SensorsDefinitionFile v.1.1" << 2 << "defaults";
        QTest::newRow("first version gives the defaults") << "SensorsDefinitionFile v.1.0" << 2 << "defaults";
        QTest::newRow("version below 1 is ignored") << "SensorsDefinitionFile v.0.9" << 2 << "unchanged";
        QTest::newRow("no version number") << "SensorsDefinitionFile v.x" << 2 << "unchanged";
        QTest::newRow("header too short") << "SensorsDefinitionFile v." << 2 << "unchanged";
        QTest::newRow("foreign header") << "OtherDefinitionFile v.1.2" << 2 << "unchanged";
        QTest::newRow("tag in another case") << "sensorsdefinitionfile v.1.2" << 2 << "unchanged";
        QTest::newRow("count above ten gives the defaults") << "SensorsDefinitionFile v.1.2" << 11 << "defaults";
        QTest::newRow("negative count gives the defaults") << "SensorsDefinitionFile v.1.2" << -1 << "defaults";
        QTest::newRow("empty table") << "SensorsDefinitionFile v.1.2" << 0 << "read";
    }

    void headerDecidesWhatIsRead()
    {
        QFETCH(QString, header);
        QFETCH(int, count);
        QFETCH(QString, outcome);
        CSensorsDefinition sensors; // starts with the ten defaults
        QString name = QStringLiteral("Edited"), unit = QStringLiteral("x");
        // Marks slot 0 so that the outcomes can be told apart: "Edited" remains if nothing was
        // read, "Sound" returns with the defaults, and "pH probe" comes from the file. The sensor
        // count alone could not separate the first two, as both leave ten.
        sensors.SetSensorInfo(0, name, unit, 1.0, 2.0, 3.0, 4.0);

        QList<StoredSensor> stored;
        // Limits the records to the two available: a count of 11 is followed by two records and -1
        // by none, while the header still carries the original number.
        for (int i = 0; i < qBound(0, count, 2); ++i)
            stored << (i == 0 ? kStoredPh : kStoredLoad);
        // Replaces the file the constructor created; opening with WriteOnly truncates it, so no
        // old bytes trail the new records.
        writeFile(m_File, header, qint16(count), stored);
        sensors.Load();

        if (outcome == QLatin1String("read")) {
            QCOMPARE(int(sensors.GetTotalNewDefinedSensors()), count);
            if (count > 0)
                QCOMPARE(sensors.GetSensorName(0), kStoredPh.name);
        } else if (outcome == QLatin1String("defaults")) {
            QCOMPARE(sensors.GetTotalNewDefinedSensors(), short(10));
            QCOMPARE(sensors.GetSensorName(0), QStringLiteral("Sound"));
            QCOMPARE(sensors.GetSensorName(9), QStringLiteral("Charge ±0.025"));
        } else {
            QCOMPARE(sensors.GetTotalNewDefinedSensors(), short(10));
            QCOMPARE(sensors.GetSensorName(0), QStringLiteral("Edited"));
        }
    }

    // The header announces two sensors but only one follows. The announced count stands, and the
    // second sensor comes out with an empty name and zeros, without a fallback to the defaults.
    void aShortFileReadsWhatItHolds()
    {
        writeFile(m_File, QStringLiteral("SensorsDefinitionFile v.1.2"), 2, {kStoredPh});
        CSensorsDefinition sensors;
        QCOMPARE(sensors.GetTotalNewDefinedSensors(), short(2));
        QCOMPARE(sensors.GetSensorName(0), kStoredPh.name);
        QVERIFY(sensors.GetSensorName(1).isEmpty());
        QCOMPARE(sensors.GetDefinedSensorInfo(1).voltage2, 0.0);
    }
};

// The moc include after this line has to stay, because a Q_OBJECT class declared in a .cpp file
// gets its meta-object code that way.
QTEST_MAIN(DefinedSensorsFileTest)
#include "tst_defined_sensors_file.moc"
