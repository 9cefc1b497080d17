// The sensor catalogue: lookups by sensor id, identification reading and
// imported id, the slots' contents (value by value, as loggers, set-up and
// conversion rely on them), their icons and their translation keys.
#include "images/VelmoImages.h"
#include "sensors/SensorInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// "1, 3, 8-12" -> {1, 3, 8, 9, 10, 11, 12}
QList<int> parseSlots(const QString& list)
{
    QList<int> slotList;
    // Empty parts are skipped, so a trailing comma or an empty list adds no slot.
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A single number has no dash, so first() and last() are the same part and the loop below
        // runs once; "8-12" gives 8 and 12. Text that is not a number converts to 0 and would list
        // slot 0, and a range written backwards, such as "12-8", lists nothing.
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        for (int s = first; s <= last; ++s)
            slotList << s;
    }
    return slotList;
}

// Reduces a picture to a hash of its pixels, so that an icon taken from the catalogue can be
// traced back to the file it came from. The size is not hashed separately. A null pixmap yields
// the hash of no bytes, which matches no readable picture.
QByteArray imageKey(const QPixmap& pixmap)
{
    // One fixed format makes equal pixels give equal bytes, whatever format the pixmap converts
    // to. ARGB32 takes four bytes per pixel, so its rows carry no padding that could differ
    // between two copies.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())),
        QCryptographicHash::Sha1);
}

// Marks each translation with the key it was looked up under, so that a test can
// read the context and comment back from the loaded text.
class KeyRecordingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself as empty. This one makes its texts in
    // code, so it has to deny that to count as a source of translations.
    bool isEmpty() const override { return false; }
    // Answers a lookup with the key itself: "Voltage" under context CSensorInfo and comment
    // "Sensors List" becomes "[CSensorInfo|Sensors List]Voltage". The plural number is ignored.
    QString translate(const char* context, const char* sourceText, const char* comment, int) const override
    {
        // The three-argument arg() fills all places in one pass, so a percent sign in a context,
        // comment or unit text is not taken for another placeholder. A null comment is shown as
        // nothing, as in "[CSensorInfo|]ISE0", and the source text is read as UTF-8 for signs such
        // as ± and °.
        return QStringLiteral("[%1|%2]%3")
            .arg(QLatin1String(context), QLatin1String(comment ? comment : ""), QString::fromUtf8(sourceText));
    }
};

// Keeps a key-recording translator installed for its own lifetime.
class ScopedKeyTranslator
{
public:
    // The application keeps a pointer to the member, not a copy, so this object has to outlive
    // every lookup that should be recorded.
    ScopedKeyTranslator() { QCoreApplication::installTranslator(&m_Translator); }
    // The destructor body runs before the members are destroyed, so the translator is taken out
    // while it still exists.
    ~ScopedKeyTranslator() { QCoreApplication::removeTranslator(&m_Translator); }

private:
    KeyRecordingTranslator m_Translator;
};

} // namespace

// Checks a loaded catalogue against literal tables: lookups that map an id or a reading to a slot,
// fields compared slot by slot, and texts compared with the keys they were translated under. Slots
// 0 to 70 form the sensor-link block and 71 to 179 the wireless block, which is why several tables
// come in two rows. Most tests share m_Catalogue; those that load a second catalogue reload the
// shared one before they compare anything.
class SensorCatalogueTest : public QObject
{
    Q_OBJECT

private:
    // Filled in initTestCase without the key-recording translator, so its texts are free of the
    // "[context|comment]" prefix. The translation tests load it again after using a catalogue of
    // their own.
    CSensorInfo m_Catalogue;
    QHash<QByteArray, QString> m_IconFiles; // image -> file name under ":/images/Sensors/"

    // An icon that matches no picture file comes back as "?", which no expectation uses, so the
    // failure message shows an unknown picture instead of an empty name.
    QString iconFile(const QPixmap& icon) const { return m_IconFiles.value(imageKey(icon), QStringLiteral("?")); }

private slots:
    // Runs before the other tests and builds the map from picture to file name that iconFile
    // reads. When a check fails here, Qt Test skips the test slots, so none of them works with a
    // half-filled map.
    void initTestCase()
    {
        InitVelmoImages();
        m_Catalogue.LoadSensorInfo();
        QDirIterator it(QStringLiteral(":/images/Sensors"));
        while (it.hasNext()) {
            it.next();
            const QByteArray key = imageKey(QPixmap(it.filePath()));
            // The map goes from picture to name, so two files with equal pixels would share one
            // key. The later name would replace the earlier one and the icon checks could no
            // longer tell the two apart.
            QVERIFY2(!m_IconFiles.contains(key), "every sensor picture differs from the others");
            m_IconFiles.insert(key, it.fileName());
        }
    }

    // Pins the values a slot has before LoadSensorInfo. Several of them are not zero, so clearing
    // the structures to zero bytes would break this: the trigger and calibration flags start true,
    // and the filter cut-off and alternative id start at -1.
    void constructedCatalogueHoldsOnlyDefaults()
    {
        const CSensorInfo fresh;
        for (int slot = 0; slot < SensorSlotCount; ++slot) {
            const CSensorParametersInfo& s = *fresh.Slot(slot);
            QVERIFY(s.m_Name.isEmpty());
            QVERIFY(s.m_TriggerSupported);
            QVERIFY(s.m_UseCalibration);
            QCOMPARE(s.m_FilterCutoff, -1.0);
            QCOMPARE(s.m_AlternativeId, -1);
            QCOMPARE(s.m_SensorId, short(0));
            QVERIFY(s.m_Icon.isNull());
            // Goes through the whole array and not up to m_NumMeasurements, because unused entries
            // must hold the defaults too.
            for (int m = 0; m < SensorMeasurementCount; ++m) {
                // 999 remains in a loaded measurement that has no rate codes of its own, as the
                // measurements table shows for slot 1. Slot 121 replaces it with 1 to 15 and 12 to
                // 15.
                QCOMPARE(s.m_Measurements[m].m_MaxRateCode, short(999));
                QCOMPARE(s.m_Measurements[m].m_MinRateCode, short(999));
                QVERIFY(s.m_Measurements[m].m_ClampToMax && s.m_Measurements[m].m_ClampToMin);
                // Measurement 0 is already active before loading; the others have to be switched
                // on by the slot that wants them.
                QCOMPARE(s.m_Measurements[m].m_ActiveByDefault, m == 0);
            }
        }
        // The ion ids are consecutive from ISEFirstIonId, and their names stay empty until the
        // catalogue is loaded.
        for (int ion = ISEFirstIonId; ion < ISEFirstIonId + ISEIonCount; ++ion)
            QVERIFY(fresh.getISEInfo(ion).m_Name.isEmpty());
    }

    // GetIndexbyID returns the lowest slot with the id, or -1. In the sensor-link block the slot
    // is the id minus 180, so 227 gives 47, while the wireless ids follow no such formula. Where
    // slots share an id, such as 38 or 90, the order of the slots decides the answer, so moving a
    // slot can change it.
    void sensorIdFindsTheFirstSlotWithIt_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("slot");
        QTest::newRow("sensor-link Empty") << 180 << 0;
        QTest::newRow("first sensor-link sensor") << 181 << 1;
        QTest::newRow("rain gauge is id - 180") << 227 << 47;
        QTest::newRow("last sensor-link id") << 249 << 69;
        // 250 - 180 would be 70, but slot 70 carries id 0, so the subtraction must stop at 249.
        QTest::newRow("past the sensor-link ids") << 250 << -1;
        QTest::newRow("id 0 is slot 70") << 0 << 70;
        QTest::newRow("wireless pressure") << 1 << 71;
        QTest::newRow("shared heart-rate id finds the lower slot") << 38 << 79;
        QTest::newRow("shared id 90 finds the current sensor") << 90 << 156;
        QTest::newRow("adapter placeholder") << 74 << 80;
        QTest::newRow("voltage, first range") << 256 << 123;
        QTest::newRow("voltage, last range") << 258 << 125;
        QTest::newRow("ISE amplifier 0") << 1792 << 130;
        QTest::newRow("ISE amplifier 1") << 1793 << 131;
        QTest::newRow("triple-axis magnetic") << 3072 << 163;
        QTest::newRow("magnetic, 16-bit id") << 5376 << 173;
        QTest::newRow("last slot") << 93 << 179;
        // -1 is the alternative id of slots that have none. It must not match here, or an unset id
        // would find a sensor.
        QTest::newRow("minus one") << -1 << -1;
        // -10007 is the alternative id of slot 1. Lookups by sensor id leave alternative ids
        // alone; GetIconByID is the call that accepts them.
        QTest::newRow("an imported id is not a sensor id") << -10007 << -1;
        // 99999 does not fit the 16-bit m_SensorId, so it must be compared without being narrowed
        // first.
        QTest::newRow("unknown large id") << 99999 << -1;
    }

    void sensorIdFindsTheFirstSlotWithIt()
    {
        QFETCH(int, id);
        QFETCH(int, slot);
        QCOMPARE(m_Catalogue.GetIndexbyID(id), slot);
    }

    // A window holds its lower edge but not its upper one: with 86 to 104 for slot 1, the readings
    // 86 and 103 match while 85 and 104 do not. Several windows are shared or overlap, and then
    // the lowest slot wins.
    void identificationReadingFindsTheFirstWindowHoldingIt_data()
    {
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("slot");
        // Slots that cannot be identified by a reading have the window 0 to 0. With the upper edge
        // excluded it is empty, so a reading of 0 finds none of them.
        QTest::newRow("below every window") << 0 << -1;
        // The window 1 to 2 holds the single reading 1, so the next row with 2 already falls
        // outside.
        QTest::newRow("lowest window") << 1 << 62;
        QTest::newRow("upper end is outside") << 2 << -1;
        QTest::newRow("just below a window") << 85 << -1;
        QTest::newRow("lower edge of voltage") << 86 << 1;
        QTest::newRow("inside voltage") << 103 << 1;
        QTest::newRow("upper edge of voltage") << 104 << -1;
        QTest::newRow("UV window shared with slot 77") << 9 << 66;
        QTest::newRow("UV window shared with slot 78") << 7 << 65;
        QTest::newRow("rain window shared with slot 152") << 19 << 47;
        QTest::newRow("smart pulley") << 185 << 36;
        QTest::newRow("voltage shared with slot 87") << 208 << 3;
        QTest::newRow("temperature shared with slot 72") << 881 << 14;
        QTest::newRow("temperature shared with slot 102") << 1983 << 15;
        QTest::newRow("heart rate shared by 21, 29 and 79") << 1730 << 21;
        // 1789 is the last reading of this window; its upper edge 1790 belongs to no window, as
        // the next row shows.
        QTest::newRow("end of the shared heart-rate window") << 1789 << 21;
        QTest::newRow("between windows") << 1790 << -1;
        QTest::newRow("humidity 2% up to its end") << 2503 << 40;
        // Two windows meet here. 2504 is the excluded end of humidity and the included start of
        // blood pressure, so no reading is lost or claimed twice.
        QTest::newRow("blood pressure from the end of humidity 2%") << 2504 << 61;
        // Blood pressure in slot 61 spans 2504 to 2562, and the pressure window from 2556 to 2613
        // begins inside it. From 2556 on both windows hold the reading, and slot 41 wins because
        // it comes before 61. Blood pressure is thus found from 2504 to 2555.
        QTest::newRow("overlap of pressure and blood pressure") << 2556 << 41;
        QTest::newRow("last reading of blood pressure's span is pressure") << 2561 << 41;
        QTest::newRow("pressure past blood pressure") << 2562 << 41;
        QTest::newRow("end of pressure") << 2613 << -1;
        // Slot 122 is named "Empty" and still has this window, 2694 to 2749. The magnetic sensor
        // is found because slot 43 is searched first.
        QTest::newRow("magnetic shared with 120 and 122") << 2694 << 43;
        QTest::newRow("light shared with 74 and 86") << 3389 << 54;
        QTest::newRow("anemometer") << 3822 << 34;
        QTest::newRow("wind direction") << 3825 << 35;
        // 3825 is the highest reading that any window holds.
        QTest::newRow("above every window") << 3826 << -1;
        QTest::newRow("negative reading") << -5 << -1;
    }

    void identificationReadingFindsTheFirstWindowHoldingIt()
    {
        QFETCH(int, reading);
        QFETCH(int, slot);
        QCOMPARE(m_Catalogue.GetIndexbyIdReading(reading), slot);
    }

    // Covers ids as they are stored, which come in two kinds: sensor ids from zero up, and
    // negative ids of imported data that are matched with the alternative ids. An id that finds
    // nothing gets the general picture Sensor-Icon.png and not a null icon.
    void iconOfAStoredSensorId_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("file");
        QTest::newRow("ISE amplifier") << 1792 << "Chloride.png";
        QTest::newRow("shared heart-rate id") << 38 << "Heart-Rate.png";
        QTest::newRow("rotary") << 82 << "Rotary-Motion.png";
        // Id 74 does find a slot, number 80, but that adapter entry has the general picture
        // itself.
        QTest::newRow("adapter placeholder") << 74 << "Sensor-Icon.png";
        // GetIndexbyID finds slot 70 for id 0, and that slot shows UVA.png. For a stored id, 0
        // gives the general picture instead, so the two lookups differ on purpose in these tables.
        QTest::newRow("id 0 is not looked up in slot 70") << 0 << "Sensor-Icon.png";
        // Slot 1 has id 181 and the picture Voltage.png, yet the sensor-link id yields the general
        // picture. The same sensor is reached through its imported id -10007 below.
        QTest::newRow("sensor-link id is not looked up") << 181 << "Sensor-Icon.png";
        QTest::newRow("unknown id") << 99999 << "Sensor-Icon.png";
        QTest::newRow("imported voltage, first slot with the id") << -10007 << "Voltage.png";
        QTest::newRow("imported light, first slot with the id") << -10043 << "Light.png";
        QTest::newRow("imported rain") << -10060 << "Rain-Collector.png";
        // -100 and -101 get pictures of their own, while -102 and -103 fall back to the general
        // one like an unknown id.
        QTest::newRow("imported acceleration") << -100 << "Acceleration.png";
        QTest::newRow("imported microphone") << -101 << "Microphone.png";
        QTest::newRow("imported -102") << -102 << "Sensor-Icon.png";
        QTest::newRow("imported -103") << -103 << "Sensor-Icon.png";
        QTest::newRow("unknown negative id") << -5 << "Sensor-Icon.png";
    }

    void iconOfAStoredSensorId()
    {
        QFETCH(int, id);
        QFETCH(QString, file);
        QCOMPARE(iconFile(m_Catalogue.GetIconByID(id)), file);
    }

    // A row checks one field over the slots first to last. Its rules give the expected value as
    // text, then the slots that have it. Giving each block its own row lets "*" stand for a
    // different usual value in each, such as 2 and 0 for the calibration type.
    void valueSets_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("rules"); // "value: slots; ...; value: *" (* = the block's other slots)

        QTest::newRow("input kind, sensor-link")
            << "input kind" << 0 << 70 << "0: 0, 70; 12288: 22, 32, 33, 34, 47; 16384: 25; 8192: 36; 4096: *";
        // This row has no "*" rule, so a slot left out of the lists has no expected value and
        // fails the test. Adding a slot to the catalogue means adding it here.
        QTest::newRow("input kind, wireless")
            << "input kind" << 71 << 179
            << "0: 71-79, 81-102, 104-108, 111-118, 121, 123-128, 138, 148, 153-158, 178, 179; 1: 110, 129; "
               "2: 109, 147, 149, 152; 3: 103; 4: 130-137, 139-146, 150, 151, 161-177; "
               "153: 80, 119, 120, 122, 159, 160";
        // For example, slot 33 is listed under 3, while slot 1 is in no list and so takes the 2 of
        // the "*" rule.
        QTest::newRow("calibration, sensor-link") << "calibration" << 0 << 70
                                                  << "0: 0, 7, 8, 14, 15, 17-22, 24, 25, 29, 32, 34, 36, 37, 47, 49, "
                                                     "53, 60, 61; 1: 35, 52; 3: 33; 4: 48; 2: *";
        // Slots 71, 91, 109 and 168 have type 5 here. In the measurements table these slots have
        // single measurements with a calibration kind of their own, where the rows of other slots
        // show 0.
        QTest::newRow("calibration, wireless")
            << "calibration" << 71 << 179
            << "1: 104, 148; 4: 127; 5: 71, 91, 109, 168; 6: 110; "
               "2: 73-78, 81, 82, 84-88, 90, 92, 95, 96, 98, 99, 108, 112-117, 119, 120, 123-125, 130, 131, 134, 136, "
               "143, 145, 150, 154, 156, 157, 159-166, 173-177; 0: *";
        QTest::newRow("can set zero")
            << "can set zero" << 0 << 179
            << "true: 1, 3, 8-12, 23, 25, 31, 35, 38, 41, 42, 49, 51, 57, 58, 65-70, "
               "71, 77, 78, 82, 87, 88, 90, 95, 96, 98, 99, 103, 106-108, 112-117, 121, 123-125, 132-134, 136, "
               "138-143, 145, 148, 150, 154, 156, 157, 159-165, 168, 170-176; false: *";
        // The field starts out true on construction, so the slots listed here are those the load
        // has to switch off.
        QTest::newRow("trigger supported")
            << "trigger supported" << 0 << 179
            << "false: 14, 15, 17, 19-22, 29, 32-34, 36, 48, 61, "
               "79, 83, 93, 94, 100, 109-111, 126, 127, 130-146, 149-151, 155, 158, 161-178; true: *";
        QTest::newRow("logger correction")
            << "logger correction" << 0 << 179
            << "true: 1-4, 8-12, 16, 31, 39, 42, 43, 50, 61, 63-70, "
               "77, 78, 87, 88, 90, 94, 95, 106-108, 112-117, 119, 120, 156, 160, 162-165, 176; false: *";
        QTest::newRow("reverse trigger") << "reverse trigger" << 0 << 179
                                         << "true: 72, 98, 99, 101, 102, 153, 179; false: *";
        // Each hidden slot follows a visible one: slot 137, for example, lists the sub-sensor ids
        // 512 and 672, and 512 is the id of slot 136 just before it.
        QTest::newRow("hidden companions") << "hidden" << 0 << 179 << "true: 135, 137, 146, 151; false: *";
        // 130 and 131 are the two ISE Amplifier slots, the exception to the true set on
        // construction.
        QTest::newRow("use calibration") << "use calibration" << 0 << 179 << "false: 130, 131; true: *";
        // The value is the lowest and highest rate code joined by two dots. The dots are free to
        // use because a rule is cut at its first colon and dashes matter in the slot list alone.
        QTest::newRow("rate codes, sensor-link")
            << "rate codes" << 0 << 70 << "13..15: 7, 51; 8..15: 21, 29; 1..8: 25; 12..15: 48; 8..12: 61; 1..15: *";
        QTest::newRow("rate codes, wireless")
            << "rate codes" << 71 << 179
            << "8..13: 79, 93, 126, 178; 13..15: 83, 89, 100, 118; 7..11: 94; 1..8: 103; 7..15: 110, 111; "
               "12..15: 127; 8..15: 128, 129; 9..15: 138; 1..15: *";
        // -1 is the value set on construction, so "*" covers the slots for which the load sets no
        // cut-off. As the value stands before the colon, its minus sign never reaches parseSlots.
        QTest::newRow("filter cut-off, sensor-link") << "filter cut-off" << 0 << 70 << "15: 25; -1: *";
        QTest::newRow("filter cut-off, wireless")
            << "filter cut-off" << 71 << 179
            << "5: 72, 73, 77, 78, 81, 91, 96, 101, 102, 112-117, 135, 137, 143, 144, 146, 153, 166, 167, 169, 176, "
               "179; 6: 136, 145; 10: 97, 104, 105, 130-132, 134, 150, 151; 15: 103, 161-165, 173-175; "
               "20: 71, 82, 138, 142, 168; 100: 87, 88, 90, 95, 98, 99; 150: 74-76, 84-86, 121, 123-125, 177; -1: *";
        // No "*" here either: every slot must name its picture. The general picture belongs to
        // slots 0, 80 and 122, which the identity table lists under the name "Empty".
        QTest::newRow("icons")
            << "icon" << 0 << 179
            << "Acceleration.png: 8, 106, 107, 139-141, 170-172; Anemometer.png: 34, 35, 147, 148; "
               "Blood-Pressure.png: 61, 94; CO2.png: 52, 104; Chloride.png: 58, 130, 131, 150; "
               "Colorimeter.png: 37; Conductivity.png: 30, 136, 161-165, 173-175; Current.png: 10-12, 90, 95, 156; "
               "Distance.png: 25, 103, 142; EKG.png: 24, 27, 138; Electrostatic-Charge.png: 53, 60, 132, 133; "
               "Flow-Rate.png: 22; Force.png: 38, 42, 98, 99, 159, 160; Geiger-Muller-Counter.png: 32, 149; "
               "Heart-Rate.png: 21, 29, 79, 93, 126, 128, 129, 178; Humidity.png: 26, 40, 73, 81, 143, 166; "
               "Light.png: 5, 6, 44, 54-56, 74-76, 84-86, 177; Magnetic-Field-Dual-Axis.png: 62-64; "
               "Magnetic-Field.png: 39, 43, 50, 119, 120; Microphone.png: 7, 89, 118; "
               "Oxygen.png: 28, 45, 46, 91, 134; Photo-Gate.png: 111; Pressure.png: 23, 41, 49, 71, 82, 96, 168; "
               "Rain-Collector.png: 33, 47, 109, 152; Rotary-Motion.png: 48, 127; Sensor-Icon.png: 0, 80, 122; "
               "Smart-Pulley.png: 36, 110; Soil-Moisture.png: 59; Sound-Level.png: 51, 83, 100; "
               "Spirometer.png: 31, 108; Temperature.png: 14, 15, 17-20, 72, 97, 101, 102, 105, 135, 137, 144, 146, "
               "151, 153, 155, 158, 167, 169, 179; Turbidity.png: 57, 154; "
               "UVA.png: 65-70, 77, 78, 112-117, 176; Voltage.png: 1-4, 9, 16, 87, 88, 121, 123-125, 157; "
               "pH.png: 13, 92; salinity.png: 145";
    }

    // Turns the rules into a map from slot to expected text, then compares it with the field of
    // each slot in the block, also as text. Working with text lets one table hold numbers, flags,
    // rate pairs and picture names.
    void valueSets()
    {
        QFETCH(QString, field);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, rules);

        // The keys must match the field column of the rows. The text forms have to match the rules
        // as well: a flag becomes "true" or "false", and a cut-off of -1.0 becomes "-1" without
        // decimals.
        const QHash<QString, std::function<QString(const CSensorParametersInfo&)>> getters = {
            {"input kind", [](const CSensorParametersInfo& s) { return QString::number(s.m_InputKind); }},
            {"calibration", [](const CSensorParametersInfo& s) { return QString::number(s.m_CalibrationType); }},
            {"can set zero", [](const CSensorParametersInfo& s) { return QVariant(s.m_CanSetZero).toString(); }},
            {"trigger supported",
                [](const CSensorParametersInfo& s) { return QVariant(s.m_TriggerSupported).toString(); }},
            {"logger correction",
                [](const CSensorParametersInfo& s) { return QVariant(s.m_UseLoggerCorrection).toString(); }},
            {"reverse trigger", [](const CSensorParametersInfo& s) { return QVariant(s.m_ReverseTrigger).toString(); }},
            {"hidden", [](const CSensorParametersInfo& s) { return QVariant(s.m_Hidden).toString(); }},
            {"use calibration", [](const CSensorParametersInfo& s) { return QVariant(s.m_UseCalibration).toString(); }},
            {"rate codes",
                [](const CSensorParametersInfo& s) {
                    // The lowest code comes first, as in "13..15" for slot 7.
                    return QStringLiteral("%1..%2").arg(s.m_MinRateCode).arg(s.m_MaxRateCode);
                }},
            {"filter cut-off", [](const CSensorParametersInfo& s) { return QString::number(s.m_FilterCutoff); }},
            {"icon", [this](const CSensorParametersInfo& s) { return iconFile(s.m_Icon); }},
        };
        const auto getter = getters.value(field);
        // value() returns an empty function for an unknown key, so a misspelt field stops here
        // instead of throwing when it is called.
        QVERIFY(getter);

        QHash<int, QString> expected;
        QString others;
        for (const QString& rule : rules.split(QLatin1Char(';'))) {
            // Cuts at the first colon: "13..15: 7, 51" gives the value "13..15" and the list "7,
            // 51".
            const int colon = rule.indexOf(QLatin1Char(':'));
            const QString value = rule.left(colon).trimmed();
            const QString list = rule.mid(colon + 1).trimmed();
            if (list == QLatin1String("*")) {
                // The default is kept aside and applied after all rules are read, so "*" may stand
                // anywhere in the text. If two rules had it, the later one would win.
                others = value;
                continue;
            }
            for (int slot : parseSlots(list)) {
                // Without this check a second mention would replace the first unnoticed, and the
                // table could contradict itself.
                QVERIFY2(!expected.contains(slot), qPrintable(QStringLiteral("slot %1 listed twice").arg(slot)));
                expected.insert(slot, value);
            }
        }
        // Slots outside first to last are not compared even when a rule lists them, so a list has
        // to stay within its row's block.
        for (int slot = first; slot <= last; ++slot) {
            const QString want = expected.value(slot, others);
            // An empty text means that the slot is in no list and the row has no "*" rule.
            QVERIFY2(!want.isEmpty(), qPrintable(QStringLiteral("slot %1 has no expected value").arg(slot)));
            const QString got = getter(*m_Catalogue.Slot(slot));
            QVERIFY2(got == want, qPrintable(QStringLiteral("slot %1: %2, expected %3").arg(slot).arg(got, want)));
        }
    }

    // One row per chosen slot, picked for values that are easy to get wrong: negative gains and
    // zeros, missing imported ids, empty windows, trailing spaces and an id of 0. An altId of -1
    // means no imported id, and a window from 0 to 0 holds no reading.
    void slotIdentityGainAndZero_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("altId");
        QTest::addColumn<int>("measurements");
        QTest::addColumn<float>("gain");
        QTest::addColumn<int>("zero");
        QTest::addColumn<int>("windowLow");
        QTest::addColumn<int>("windowHigh");
        QTest::newRow("0 Empty") << 0 << "Empty" << 180 << -1 << 1 << 0.0f << 0 << 0 << 0;
        // Gain times zero is 0.012211 * 2048 = 25.008, which agrees with the ±25V of this slot in
        // the measurements table.
        QTest::newRow("1 Voltage") << 1 << "Voltage" << 181 << -10007 << 1 << 0.012211f << 2048 << 86 << 104;
        QTest::newRow("7 Microphone") << 7 << "Microphone" << 187 << -10005 << 1 << 0.0012205882f << 2048 << 448 << 480;
        QTest::newRow("15 Temperature") << 15 << "Temperature" << 195 << -10012 << 2 << 0.021785714f << 0 << 1922
                                        << 1984;
        QTest::newRow("23 Pressure") << 23 << "Pressure" << 203 << -10017 << 3 << 0.27174f << 0 << 1354 << 1408;
        QTest::newRow("25 Distance") << 25 << "Distance" << 205 << -10019 << 5 << 0.0024390244f << 0 << 1472 << 1539;
        QTest::newRow("33 Drop Counter") << 33 << "Drop Counter" << 213 << -10025 << 2 << 0.2f << 0 << 2048 << 2096;
        QTest::newRow("36 Smart pulley") << 36 << "Smart pulley" << 216 << -10028 << 3 << 0.0396f << 0 << 185 << 186;
        // The gain is below zero and the zero offset is 2041, not the 2048 of many other rows, so
        // neither may be rounded or made positive.
        QTest::newRow("39 negative gain")
            << 39 << "Magnetic field" << 219 << -10031 << 2 << -0.0049f << 2041 << 2442 << 2500;
        QTest::newRow("48 Rotary motion")
            << 48 << "Rotary motion" << 228 << -10037 << 7 << 0.06525f << 2048 << 3019 << 3066;
        QTest::newRow("49 Pressure") << 49 << "Pressure" << 229 << -1 << 5 << 0.0025f << 124 << 3076 << 3122;
        QTest::newRow("58 ISE") << 58 << "ISE" << 238 << -10045 << 1 << 0.0000757f << 0 << 3659 << 3692;
        QTest::newRow("61 Blood Pressure")
            << 61 << "Blood Pressure" << 241 << -10048 << 1 << 82.0f << 0 << 2504 << 2562;
        // The sole row of the sensor-link block whose id is not the slot number plus 180.
        QTest::newRow("70 UVB") << 70 << "UVB" << 0 << -1 << 1 << 0.000024390243f << 0 << 17 << 18;
        QTest::newRow("71 Pressure") << 71 << "Pressure" << 1 << -1 << 3 << 0.100908175f << -34 << 2556 << 2613;
        QTest::newRow("72 Temperature") << 72 << "Temperature" << 2 << -1 << 3 << 0.04f << 624 << 880 << 882;
        QTest::newRow("80 adapter") << 80 << "Empty" << 74 << -1 << 1 << 0.0f << 0 << 0 << 0;
        // Has the same name and gain as slot 71, but a zero offset of 34 where slot 71 has -34.
        // The sign is the point of this row.
        QTest::newRow("82 positive zero") << 82 << "Pressure" << 50 << -1 << 3 << 0.100908175f << 34 << 0 << 0;
        QTest::newRow("83 Sound in dB") << 83 << "Sound 45-80dB" << 59 << -1 << 1 << 0.1221f << 0 << 3214 << 3255;
        QTest::newRow("92 pH") << 92 << "pH" << 22 << -1 << 1 << -0.0037313432f << 3923 << 0 << 0;
        QTest::newRow("96 Pressure") << 96 << "Pressure" << 32 << -1 << 3 << 0.2713336f << -389 << 0 << 0;
        QTest::newRow("104 CO2") << 104 << "CO2" << 61 << -1 << 1 << 705.5f << 0 << 0 << 0;
        QTest::newRow("121 Voltage ±30V") << 121 << "Voltage ±30V" << 53 << -1 << 2 << 1.0f << 2048 << 0 << 0;
        // The name is "Empty" and the gain 0, yet the slot has a zero offset and an identification
        // window, unlike the adapter entry in slot 80.
        QTest::newRow("122 adapter") << 122 << "Empty" << 79 << -1 << 1 << 0.0f << 2048 << 2694 << 2749;
        // The space at the end is part of the name. The comparison is exact and the translation
        // key contains it too, so trimming it would fail here and in the key test.
        QTest::newRow("136 trailing space") << 136 << "Conductivity " << 512 << -1 << 1 << 1.0f << 0 << 0 << 0;
        QTest::newRow("139 trailing space")
            << 139 << "Accelerometer X axis " << 1024 << -1 << 1 << -0.002930403f << 2048 << 0 << 0;
        QTest::newRow("152 Rain") << 152 << "Rain" << 42 << -1 << 1 << 0.2f << 0 << 19 << 20;
        QTest::newRow("163 Triple Axis Magnetic") << 163 << "Triple Axis Magnetic" << 3072 << -1 << 1 << 1.0f << 0 << 0 << 0;
        QTest::newRow("178 Heart rate") << 178 << "Heart rate" << 94 << -1 << 2 << 0.0012205882f << 0 << 0 << 0;
        QTest::newRow("179 Temperature") << 179 << "Temperature" << 93 << -1 << 3 << 0.021785714f << 0 << 0 << 0;
    }

    void slotIdentityGainAndZero()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(int, altId);
        QFETCH(int, measurements);
        QFETCH(float, gain);
        QFETCH(int, zero);
        QFETCH(int, windowLow);
        QFETCH(int, windowHigh);
        const CSensorParametersInfo& s = *m_Catalogue.Slot(slot);
        QCOMPARE(s.m_Name, name);
        // QCOMPARE needs the same type on both sides, hence the casts for the fields that are not
        // stored as int.
        QCOMPARE(int(s.m_SensorId), id);
        QCOMPARE(s.m_AlternativeId, altId);
        QCOMPARE(int(s.m_NumMeasurements), measurements);
        QVERIFY(s.m_Gain == gain); // the same single-precision value, not merely close
        QCOMPARE(s.m_ZeroOffset, zero);
        QCOMPARE(int(s.m_IdWindowLow), windowLow);
        QCOMPARE(int(s.m_IdWindowHigh), windowHigh);
        // Both half widths are 0 in the rows above, so they have no column of their own.
        QCOMPARE(s.m_AverageHalfWidth, short(0));
        QCOMPARE(s.m_DistanceHalfWidth, short(0));
    }

    // A row describes measurement m of a slot. Limits are in the unit with its prefix: "lx" with
    // prefix 1 and a maximum of 130 means 130 klx. In these rows prefix 1 goes with k, 2 with m
    // and 3 with μ, while 0 and -1 go with a unit shown as it stands. The range text is a label
    // stored separately, so it can differ from the limits.
    void measurements_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QString>("range");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("clamp"); // "both", "max", "min", "none"
        QTest::addColumn<int>("minRate");
        QTest::addColumn<int>("maxRate");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("calibration");
        // clang-format off
        QTest::newRow("0 Empty") << 0 << 0 << "Empty" << "" << 0 << "" << 0.0 << 0.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("1 Voltage") << 1 << 0 << "Voltage" << "V" << 0 << "±25V" << -25.0 << 25.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("5 kilolux") << 5 << 0 << "Light" << "lx" << 1 << "0 - 130klx" << 0.0 << 130.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("34 km/h") << 34 << 0 << "Wind speed" << "km/h" << 0 << "0 - 200km/h" << 0.0 << 200.0 << "both" << 999 << 999 << true << 0;
        // Here the k belongs to the unit text and the prefix is 0, unlike the klx of slot 5. A
        // prefix of 1 as well would scale the value twice. The next row has the same limit in
        // grams, 1020.
        QTest::newRow("38 kilograms") << 38 << 2 << "kg" << "kg" << 0 << "0 - 1.02kg" << 0.0 << 1.02 << "both" << 999 << 999 << false << 0;
        QTest::newRow("38 grams") << 38 << 3 << "g" << "g" << 0 << "0 - 1020g" << 0.0 << 1020.0 << "both" << 999 << 999 << false << 0;
        // The text ends at 280 and the limit is 322, so m_Max cannot be worked out from the label.
        QTest::newRow("147 km/h") << 147 << 0 << "Wind speed" << "km/h" << 0 << "Speed 4 - 280km/h" << 0.0 << 322.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("5 irradiance") << 5 << 1 << "Light" << "W/m²" << 0 << "0 - 190W/m²" << 0.0 << 190.0 << "both" << 999 << 999 << false << 0;
        // The limits are those of the Celsius scale converted: 140 * 9 / 5 + 32 = 284, and -40 is
        // the same on both scales.
        QTest::newRow("15 Fahrenheit") << 15 << 1 << "Temperature" << "°F" << 0 << "-40 - 284°F" << -40.0 << 284.0 << "both" << 999 << 999 << false << 0;
        QTest::newRow("23 millibar") << 23 << 0 << "Pressure" << "bar" << 2 << "150 - 1150mbar" << 150.0 << 1150.0 << "both" << 999 << 999 << true << 0;
        // The same limits as the millibar row: 150 / 1013.25 = 0.148 and 1150 / 1013.25 = 1.135.
        QTest::newRow("23 atm") << 23 << 1 << "Pressure" << "atm" << 0 << "0.148 - 1.135atm" << 0.148 << 1.135 << "both" << 999 << 999 << false << 0;
        QTest::newRow("25 outgoing velocity") << 25 << 1 << "Velocity (Outgoing)" << "m/s" << 0 << "±10m/s" << -10.0 << 10.0 << "both" << 999 << 999 << false << 0;
        QTest::newRow("25 incoming acceleration") << 25 << 4 << "Acceleration (Incoming)" << "m/s²" << 0 << "±12m/s²" << -12.0 << 12.0 << "both" << 999 << 999 << false << 0;
        // Neither limit is applied to the count, so it may run past the maximum given here.
        QTest::newRow("33 drop count unclamped") << 33 << 0 << "Drop Counter" << "" << 0 << "" << 0.0 << 12500000.0 << "none" << 999 << 999 << true << 0;
        // The volume of the same slot is held at the maximum but not at the minimum, so the clamp
        // flags belong to the measurement and not to the slot.
        QTest::newRow("33 volume clamped above") << 33 << 1 << "Volume" << "l" << 2 << "0 - 1023 * Drop Volume" << 0.0 << 12500000.0 << "max" << 999 << 999 << false << 0;
        QTest::newRow("36 pulley distance") << 36 << 1 << "Distance" << "m" << 0 << "infinite" << 0.0 << 2.0 << "both" << 999 << 999 << false << 0;
        QTest::newRow("38 force") << 38 << 0 << "Force, Pull - positive" << "N" << 0 << "±10N" << -10.0 << 10.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("48 angle") << 48 << 0 << "Angle" << "deg" << 0 << "0-360°" << 0.0 << 360.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("48 radians") << 48 << 1 << "Angle" << "rad" << 0 << "0 - 6.28rad" << 0.0 << 6.28 << "both" << 999 << 999 << false << 0;
        QTest::newRow("49 volume") << 49 << 4 << "Volume" << "L" << 0 << "0 - 0.0785 * Diameter²" << 0.0 << 0.0625 << "both" << 999 << 999 << false << 0;
        QTest::newRow("53 microcoulomb") << 53 << 0 << "Charge ±0.25" << "C" << 3 << "±0.25μC" << -0.25 << 0.25 << "both" << 999 << 999 << true << 0;
        // The opposite case to the volume of slot 33: values are held at 0 below but may exceed 5
        // V.
        QTest::newRow("58 ISE clamped below only") << 58 << 0 << "ISE" << "V" << 0 << "0-5V" << 0.0 << 5.0 << "min" << 999 << 999 << true << 0;
        QTest::newRow("61 cuff") << 61 << 0 << "Cuff Pressure" << "mmHg" << 0 << "0 - 250 mmHg" << 0.0 << 250.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("70 UVB") << 70 << 0 << "UVB" << "W/m²" << 0 << "0 - 0.1[W/m²]" << 0.0 << 0.1 << "both" << 999 << 999 << true << 0;
        QTest::newRow("71 kPa, own kind") << 71 << 0 << "Pressure" << "Pa" << 1 << "20 - 400kPa" << 20.0 << 400.0 << "both" << 999 << 999 << true << 2;
        // The label starts at 0 while the limit is 0.19. Slot 168 has the same limits with a label
        // that starts at 0.19.
        QTest::newRow("71 atm text and range differ") << 71 << 2 << "Pressure" << "atm" << 0 << "0 - 3.95atm" << 0.19 << 3.95 << "both" << 999 << 999 << false << 2;
        QTest::newRow("72 Kelvin") << 72 << 2 << "Temperature" << "°K" << 0 << "243.15 - 323.15°K" << 243.15 << 323.15 << "both" << 999 << 999 << false << 0;
        // The prefix is -1 and not 0, though the range reads as plain volts. Code that uses the
        // prefix as an index has to allow for it.
        QTest::newRow("79 heart voltage without prefix text") << 79 << 1 << "Heart rate" << "V" << -1 << "0 - 5V" << 0.0 << 5.0 << "both" << 999 << 999 << false << 0;
        QTest::newRow("80 adapter") << 80 << 0 << "Empty" << "" << 0 << "" << 0.0 << 0.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("91 oxygen mg/L") << 91 << 0 << "Oxygen DO2" << "g/L" << 2 << "0 - 12.5mg/L" << 0.0 << 12.5 << "both" << 999 << 999 << true << 2;
        // The two oxygen measurements of one slot have different calibration kinds, 2 for mg/L and
        // 1 for per cent, so the kind has to be read from the measurement.
        QTest::newRow("91 oxygen %, offset kind") << 91 << 1 << "Oxygen O2" << "%" << 0 << "0 - 25%" << 0.0 << 25.0 << "both" << 999 << 999 << false << 1;
        QTest::newRow("104 CO2 clamped above only") << 104 << 0 << "CO2" << "ppm" << 0 << "350-10000ppm" << 350.0 << 10000.0 << "max" << 999 << 999 << true << 0;
        QTest::newRow("109 drop count unclamped") << 109 << 0 << "Drop Counter" << "" << 0 << "" << 0.0 << 12500000.0 << "none" << 999 << 999 << true << 0;
        QTest::newRow("109 volume, factor kind") << 109 << 1 << "Volume" << "l" << 2 << "0 - 1023 * Drop Volume" << 0.0 << 12500000.0 << "max" << 999 << 999 << false << 3;
        QTest::newRow("111 photogate") << 111 << 0 << "PhotoGate" << "V" << 0 << "0 - 5" << 0.0 << 5.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("121 voltage, own rates") << 121 << 0 << "Voltage" << "V" << 0 << "±30V" << -30.0 << 30.0 << "both" << 1 << 15 << true << 0;
        // The second measurement of slot 121 narrows the rate codes to 12 to 15, while the slot
        // itself and its first measurement allow 1 to 15. It is also active from the start.
        QTest::newRow("121 TRMS, own rates, active") << 121 << 1 << "TRMS" << "V" << 0 << "0-20V" << 0.0 << 21.0 << "both" << 12 << 15 << true << 0;
        QTest::newRow("123 voltage ±25") << 123 << 0 << "Voltage ±25" << "V" << 0 << "± 25V" << -25.0 << 25.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("127 rotary velocity") << 127 << 5 << "Velocity" << "m/s" << 0 << "±10m/s" << -10.0 << 10.0 << "both" << 999 << 999 << false << 0;
        QTest::newRow("130 ISE") << 130 << 0 << "ISE Amplifier" << "ppm" << 0 << "" << 0.0 << 1000000.0 << "both" << 999 << 999 << true << 0;
        // Here "mg/L" is spelt out with prefix 0, while slot 91 stores "g/L" with prefix 2. The
        // text a user reads is the same, but the two cannot be compared by unit alone.
        QTest::newRow("134 dissolved oxygen") << 134 << 0 << "Dissolved Oxygen" << "mg/L" << 0 << "0 - 14mg/L" << 0.0 << 14.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("135 companion") << 135 << 0 << "Dissolved Oxygen Temperature" << "°C" << 0 << "-40 - 140°C" << -40.0 << 140.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("142 centimetres") << 142 << 1 << "Distance cm" << "cm" << 0 << "20 - 1000cm" << 20.0 << 1000.0 << "both" << 999 << 999 << false << 0;
        QTest::newRow("142 acceleration") << 142 << 3 << "Acceleration" << "m/s²" << 0 << "-24 - 24m/s²" << -24.0 << 24.0 << "both" << 999 << 999 << false << 0;
        QTest::newRow("147 knots") << 147 << 2 << "Wind speed" << "knots" << 0 << "Speed 4 - 280km/h" << 0.0 << 173.0 << "both" << 999 << 999 << false << 0;
        QTest::newRow("149 total counts") << 149 << 0 << "Total Counts" << "" << 0 << "0 - 1000000000" << 0.0 << 1000000000.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("161 magnetic") << 161 << 0 << "Dual Axis Magnetic X" << "mT" << 0 << "±10mT" << -20.0 << 20.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("166 humidity") << 166 << 0 << "Humidity" << "%" << 0 << "0 - 100%" << 0.0 << 100.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("168 atm, own kind") << 168 << 2 << "Pressure" << "atm" << 0 << "0.19 - 3.95atm" << 0.19 << 3.95 << "both" << 999 << 999 << false << 2;
        // The upper limit 4096 goes well beyond the 200 bpm of the label, so high values are not
        // cut off at the labelled range.
        QTest::newRow("178 heart rate") << 178 << 0 << "Heart rate" << "bpm" << 0 << "0 - 200bpm" << 0.0 << 4096.0 << "both" << 999 << 999 << true << 0;
        QTest::newRow("178 heart voltage") << 178 << 1 << "Heart rate" << "V" << -1 << "0 - 5V" << 0.0 << 4096.0 << "both" << 999 << 999 << false << 0;
        // clang-format on
    }

    void measurements()
    {
        QFETCH(int, slot);
        QFETCH(int, m);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(int, prefix);
        QFETCH(QString, range);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, clamp);
        QFETCH(int, minRate);
        QFETCH(int, maxRate);
        QFETCH(bool, active);
        QFETCH(int, calibration);
        // The array has room for more measurements than a slot uses. Without this check a row
        // could be compared with an unused entry and its default values.
        QVERIFY(m < m_Catalogue.Slot(slot)->m_NumMeasurements);
        const CSensorMeasuremntInfo& x = m_Catalogue.Slot(slot)->m_Measurements[m];
        QCOMPARE(x.m_Name, name);
        QCOMPARE(x.m_Unit, unit);
        QCOMPARE(int(x.m_UnitPrefix), prefix);
        QCOMPARE(x.m_RangeText, range);
        QCOMPARE(x.m_Min, min);
        QCOMPARE(x.m_Max, max);
        // The clamp word stands for two flags: "both" sets each of them, "max" and "min" set one.
        // Any other word counts as "none", so a misspelt one would expect both flags to be false.
        QCOMPARE(x.m_ClampToMax, clamp == QLatin1String("both") || clamp == QLatin1String("max"));
        QCOMPARE(x.m_ClampToMin, clamp == QLatin1String("both") || clamp == QLatin1String("min"));
        QCOMPARE(int(x.m_MinRateCode), minRate);
        QCOMPARE(int(x.m_MaxRateCode), maxRate);
        QCOMPARE(x.m_ActiveByDefault, active);
        QCOMPARE(x.m_CalibrationType, calibration);
    }

    // Goes through all slots, where the table above takes samples. Slot 121 is the exception
    // because its voltage and its TRMS value both start active.
    void onlyMeasurementZeroStartsActiveOutsideTheTrmsVoltage()
    {
        for (int slot = 0; slot < SensorSlotCount; ++slot) {
            const CSensorParametersInfo& s = *m_Catalogue.Slot(slot);
            // A slot has at least one measurement, so reading measurement 0 is valid for every
            // slot. The largest number in use is 7, as in the rotary slot 48.
            QVERIFY(s.m_NumMeasurements >= 1 && s.m_NumMeasurements <= 7);
            for (int m = 0; m < s.m_NumMeasurements; ++m)
                QCOMPARE(s.m_Measurements[m].m_ActiveByDefault, m == 0 || slot == 121);
        }
    }

    // Slots that are ranges of one sensor carry the same list of range ids, and current tells
    // which entry is the slot itself. It is -1 when there are no ranges or when the slot's id is
    // not among them. The sub-sensor ids are a second, separate list.
    void rangeChoicesAndSubSensors_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<int>>("rangeIds");
        QTest::addColumn<QStringList>("rangeNames");
        QTest::addColumn<QList<int>>("subSensorIds");
        QTest::addColumn<int>("current"); // index of the range whose id is the slot's own, or -1
        QTest::newRow("no choice") << 1 << QList<int>() << QStringList() << QList<int>() << -1;
        QTest::newRow("wireless pressure has none") << 71 << QList<int>() << QStringList() << QList<int>() << -1;
        QTest::newRow("light 150k, current first")
            << 74 << QList<int> {4, 5, 6} << QStringList {"0-150klx", "0-6000lx", "0-600lx"} << QList<int>() << 0;
        // The list is the same as for slot 74. The own id is 5, at index 1, so current moves while
        // the list stays.
        QTest::newRow("light 6000, current second")
            << 75 << QList<int> {4, 5, 6} << QStringList {"0-150klx", "0-6000lx", "0-600lx"} << QList<int>() << 1;
        QTest::newRow("UV") << 78 << QList<int> {7, 8} << QStringList {"0 - 10[W/m²]", "0 - 200[W/m²]"} << QList<int>()
                            << 1;
        // The ids are listed from the higher to the lower, so the position in the list matters and
        // must not be derived by sorting.
        QTest::newRow("sound") << 100 << QList<int> {60, 59} << QStringList {"65-110dB", "45-80dB"} << QList<int>()
                               << 0;
        QTest::newRow("microphone") << 118 << QList<int> {58, 15} << QStringList {"Normal", "Sensitive"} << QList<int>()
                                    << 0;
        QTest::newRow("force") << 99 << QList<int> {51, 47} << QStringList {"± 50N", "± 10N"} << QList<int>() << 0;
        QTest::newRow("UVB") << 117 << QList<int> {28, 26, 25}
                             << QStringList {"0 - 10[W/m²]", "0 - 1[W/m²]", "0 - 0.1[W/m²]"} << QList<int>() << 2;
        // Slot 124 has id 257, at index 1, but its sub-sensor list names 256, the id of the first
        // range. The ISE and charge rows follow the same pattern with 1792 and 1536.
        QTest::newRow("voltage multi-range")
            << 124 << QList<int> {256, 257, 258} << QStringList {"± 25V", "± 10V", "± 1V"} << QList<int> {256} << 1;
        QTest::newRow("ISE") << 131 << QList<int> {1792, 1793} << QStringList {"ISE0", "ISE1"} << QList<int> {1792}
                             << 1;
        QTest::newRow("charge") << 133 << QList<int> {1536, 1537} << QStringList {"±250nC", "±25nC"}
                                << QList<int> {1536} << 1;
        // The companion's id is the first id plus 160: 512 + 160 = 672.
        QTest::newRow("conductivity and its companion")
            << 137 << QList<int>() << QStringList() << QList<int> {512, 672} << -1;
        // The second and third axis are the first id plus 160 and plus 176: 1024 gives 1184 and
        // 1200. The magnetic rows below keep the same distances from 3072 and 3073.
        QTest::newRow("three accelerometer axes")
            << 140 << QList<int>() << QStringList() << QList<int> {1024, 1184, 1200} << -1;
        QTest::newRow("distance") << 142 << QList<int>() << QStringList() << QList<int> {1280} << -1;
        // The slot offers a choice of ranges, yet current is -1: its own id is neither 3072 nor
        // 3073, so finding the selected range needs the first sub-sensor id, 3073.
        QTest::newRow("dual-axis magnetic")
            << 162 << QList<int> {3072, 3073} << QStringList {"Triple Axis Magnetic", "Dual Axis Magnetic"}
            << QList<int> {3073, 3233} << -1;
        QTest::newRow("triple-axis magnetic")
            << 165 << QList<int> {3072, 3073} << QStringList {"Triple Axis Magnetic", "Dual Axis Magnetic"}
            << QList<int> {3072, 3232, 3248} << -1;
        QTest::newRow("humidity, its own entry") << 166 << QList<int>() << QStringList() << QList<int> {4096} << -1;
        QTest::newRow("temperature, its own entry") << 169 << QList<int>() << QStringList() << QList<int> {4864} << -1;
        QTest::newRow("light, its own entry") << 177 << QList<int>() << QStringList() << QList<int> {5888} << -1;
    }

    void rangeChoicesAndSubSensors()
    {
        QFETCH(int, slot);
        QFETCH(QList<int>, rangeIds);
        QFETCH(QStringList, rangeNames);
        QFETCH(QList<int>, subSensorIds);
        QFETCH(int, current);
        const CSensorParametersInfo& s = *m_Catalogue.Slot(slot);
        // The lengths are compared before the loops. QCOMPARE leaves the function when they
        // differ, so the expected lists are not read past their end.
        QCOMPARE(s.m_RangeCount, rangeIds.size());
        for (int i = 0; i < s.m_RangeCount; ++i) {
            QCOMPARE(s.m_RangeSensorIds[i], rangeIds[i]);
            QCOMPARE(s.m_RangeNames[i], rangeNames[i]);
        }
        // indexOf gives -1 for an id that is not in the list, and the rows expect that too.
        QCOMPARE(rangeIds.indexOf(s.m_SensorId), current);
        QCOMPARE(s.m_SubSensorCount, subSensorIds.size());
        for (int i = 0; i < s.m_SubSensorCount; ++i)
            QCOMPARE(s.m_SubSensorIds[i], subSensorIds[i]);
    }

    // The first column is a short address: "34 m1 name" is the name of measurement 1 in slot 34,
    // "77 r1" is range name 1 of slot 77, and "ion 5000" is an ion's name. The second is what
    // KeyRecordingTranslator returns, so it shows context, comment and source text. Translations
    // are found by exactly these three, so a changed context or comment leads to a different
    // entry.
    void textsAreLookedUpUnderTheirTranslationKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("translated");
        QTest::newRow("default key") << "1 name"
                                     << "[CSensorInfo|Sensors List]Voltage";
        QTest::newRow("wind speed in km/h") << "34 m0 name"
                                           << "[CSensorInfo|Sensors List]Wind speed";
        // The first measurement of the same slot has the same text and comment but the context
        // CSensorInfo. Merging the two lookups would change one of the keys.
        QTest::newRow("wind speed in mph") << "34 m1 name"
                                           << "[QObject|Sensors List]Wind speed";
        QTest::newRow("knots") << "34 m2 unit"
                               << "[QObject|Sensors List]knots";
        QTest::newRow("adapter magnetic name") << "119 name"
                                               << "[QObject|Sensors List]Magnetic field";
        QTest::newRow("adapter magnetic unit") << "119 m0 unit"
                                               << "[QObject|Sensors List]T";
        QTest::newRow("heart rate between the lists") << "126 name"
                                                      << "[CSensorInfo|Sensors List]Heart rate";
        // The comment is compared letter by letter. Slot 130 uses "ensors List" here and slot 131
        // uses "sensors List" for the same text, and each spelling is a key of its own.
        QTest::newRow("ISE 0 measurement") << "130 m0 name"
                                           << "[QObject|ensors List]ISE Amplifier";
        QTest::newRow("ISE 0 unit") << "130 m0 unit"
                                    << "[QObject|Sensors List]ppm";
        // No brackets: this name is set without any lookup, while slot 131 looks up the same text
        // with an empty comment.
        QTest::newRow("ISE0 stays untranslated") << "130 r0"
                                                 << "ISE0";
        QTest::newRow("ISE 1 measurement") << "131 m0 name"
                                           << "[QObject|sensors List]ISE Amplifier";
        QTest::newRow("ISE 1 range name") << "131 r0"
                                          << "[CSensorInfo|]ISE0";
        QTest::newRow("charge range text") << "132 m0 range"
                                           << "[QObject|sensors List]±250nC";
        QTest::newRow("charge measurement") << "132 m0 name"
                                            << "[QObject|ensors List]Electrostatic Charge";
        QTest::newRow("conductivity name keeps its space") << "136 name"
                                                           << "[QObject|Sensors List]Conductivity ";
        // The longer comment gives this slot's "UV" a key apart from other texts of the same
        // spelling.
        QTest::newRow("internal UV") << "77 name"
                                     << "[CSensorInfo|Sensors List internal UV]UV";
        QTest::newRow("UVA range") << "77 r1"
                                   << "[CSensorInfo|UVA Sensor range]0 - 200[W/m²]";
        QTest::newRow("UVB range") << "115 r0"
                                   << "[CSensorInfo|UVB Sensor range]0 - 10[W/m²]";
        QTest::newRow("light range") << "86 r0"
                                     << "[CSensorInfo|Light Sensor range]0-150klx";
        QTest::newRow("sound range") << "83 r0"
                                     << "[CSensorInfo|Sound range]65-110dB";
        QTest::newRow("microphone range") << "89 r1"
                                          << "[CSensorInfo|Microphone]Sensitive";
        QTest::newRow("force range") << "98 r0"
                                     << "[CSensorInfo|force range]± 50N";
        QTest::newRow("voltage range") << "125 r2"
                                       << "[CSensorInfo|Voltage Multi-Range]± 1V";
        QTest::newRow("magnetic range") << "161 r0"
                                        << "[CSensorInfo|Magnetic range]Triple Axis Magnetic";
        QTest::newRow("anemometer range text") << "147 m0 range"
                                               << "[QObject|Sensors List]Speed 4 - 280km/h";
        QTest::newRow("plain range text") << "142 m0 range"
                                          << "[QObject|sensors List]0.2 - 10m";
        QTest::newRow("ion name") << "ion 5000"
                                  << "[CSensorInfo|]Ammonium";
        // An id outside the ion table still gets a translated text, under the comment "ISE
        // sensor".
        QTest::newRow("no such ion") << "ion 0"
                                     << "[CSensorInfo|ISE sensor]ISE Amplifier";
    }

    void textsAreLookedUpUnderTheirTranslationKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, translated);
        const QStringList parts = text.split(QLatin1Char(' '));
        // Declared outside the block so that the copied texts outlast the translator and the local
        // catalogue.
        QString got, ionEntryName;
        {
            const ScopedKeyTranslator translator;
            // Texts are translated while the catalogue loads, so this one has to be loaded after
            // the translator is installed. m_Catalogue was loaded without it and cannot show the
            // keys.
            CSensorInfo catalogue;
            catalogue.LoadSensorInfo();
            if (parts[0] == QLatin1String("ion")) {
                const int ion = parts[1].toInt();
                got = catalogue.getISEName(ion);
                ionEntryName = catalogue.getISEInfo(ion).m_Name;
            } else {
                const CSensorParametersInfo& s = *catalogue.Slot(parts[0].toInt());
                if (parts[1] == QLatin1String("name")) {
                    // Two words, such as "1 name", mean the slot's own name.
                    got = s.m_Name;
                } else if (parts[1].startsWith(QLatin1Char('r'))) {
                    // The number follows the letter, so "r2" gives index 2.
                    got = s.m_RangeNames[parts[1].mid(1).toInt()];
                } else {
                    // What is left is a measurement address of three words, such as "34 m2 unit".
                    // A third word other than "name" or "unit" reads the range text.
                    const CSensorMeasuremntInfo& m = s.m_Measurements[parts[1].mid(1).toInt()];
                    const QString& field = parts[2];
                    got = field == QLatin1String("name") ? m.m_Name
                        : field == QLatin1String("unit") ? m.m_Unit
                                                         : m.m_RangeText;
                }
            }
        }
        // Comes before the comparisons because a failing QCOMPARE leaves the function at once, and
        // later tests would then miss the reload. It also comes after the block, so the translator
        // is gone and the shared texts load without prefixes.
        m_Catalogue.LoadSensorInfo(); // the icon lookups point at the test's catalogue again
        QCOMPARE(got, translated);
        // For the first ion, the entry's own name must have gone through the same lookup as
        // getISEName. Ion 0 is left out because the default entry has no name to compare.
        if (parts[0] == QLatin1String("ion") && parts[1].toInt() == ISEFirstIonId)
            QCOMPARE(ionEntryName, got);
    }

    // FixStringTranslation runs on texts that are already translated. The expected values have a
    // single bracketed key, so it must look up the source text again and replace the old result;
    // translating the loaded text would give two keys in a row.
    void irradianceTextsCanBeTranslatedAgain()
    {
        // Declared outside the block so that the texts can be examined once the translator has
        // been removed.
        CSensorInfo catalogue;
        {
            const ScopedKeyTranslator translator;
            catalogue.LoadSensorInfo();
            // Has to run while the translator is still installed, or the second lookup would leave
            // no key to see.
            catalogue.FixStringTranslation();
        }
        // Loading the local catalogue redirected the icon lookups, so the shared one is loaded
        // again before a failing comparison can leave the function.
        m_Catalogue.LoadSensorInfo();

        QCOMPARE(catalogue.Slot(5)->m_Measurements[1].m_Unit, QStringLiteral("[CSensorInfo|Sensors List]W/m²"));
        QCOMPARE(catalogue.Slot(70)->m_Measurements[0].m_RangeText,
            QStringLiteral("[CSensorInfo|Sensors List]0 - 0.1[W/m²]"));
        // The UV range names leave their own key for the common one.
        QCOMPARE(catalogue.Slot(78)->m_RangeNames[1], QStringLiteral("[CSensorInfo|Sensors List]0 - 200[W/m²]"));
        // Texts without irradiance keep their first translation.
        QCOMPARE(catalogue.Slot(5)->m_Measurements[0].m_Unit, QStringLiteral("[CSensorInfo|Sensors List]lx"));
    }
};

// The tests handle QPixmap, which needs a GUI application object; the main function generated here
// creates one when Qt Gui or Qt Widgets is part of the build. The moc output has to follow the
// class it describes.
QTEST_MAIN(SensorCatalogueTest)
#include "tst_sensor_catalogue.moc"
