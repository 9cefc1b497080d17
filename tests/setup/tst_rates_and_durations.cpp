// The sampling rates and numbers of samples the set-up offers: they follow the
// connected logger's family, the low-rate model, how many sensors record and
// the rate limits of every recorded measurement. Each case connects a simulated
// logger with its sensors and reconciles its status first.

#include "SetupFixture.h"

#include <QTest>

namespace {

// The first four numbers are sensor slots of the wireless logger, the last two are slots of the
// sensor link. The two families number their slots separately, so a number means nothing without
// its fixture.
constexpr int Temperature = 72;
constexpr int Voltage = 88;
constexpr int Microphone = 89; // records at code 13 and faster only
constexpr int HeartRate = 79; // codes 8 to 13, its measurements leave it to the sensor
constexpr int LinkVoltage = 1;
constexpr int LinkLight = 5;

// Both ends are included: Codes(8, 13) gives the six codes 8 to 13. A start above the end gives an
// empty list.
QList<int> Codes(int from, int to)
{
    QList<int> codes;
    for (int code = from; code <= to; ++code)
        codes.append(code);
    return codes;
}

// The rate texts as the user reads them.
QString RateText(int code)
{
    // The empty first entry lets a code index the table directly. Code 15 has no entry because its
    // text varies: the rows below expect 50000, 5000 or 100000 samples per second for it.
    static const char* const texts[] = {"", "Every hour", "Every 30 minutes", "Every 10 minutes", "Every minute",
        "Every 10 seconds", "Every second", "10 samples per second", "25 samples per second", "50 samples per second",
        "100 samples per second", "500 samples per second", "1000 samples per second", "10000 samples per second",
        "100000 samples per second"};
    return code >= 1 && code <= 14 ? QString::fromLatin1(texts[code]) : QString();
}

} // namespace

class TestRatesAndDurations : public QObject
{
    Q_OBJECT

private:
    // A template, so that both logger fixtures can use it. The results come back by reference
    // because QCOMPARE needs a function returning void. A failed check here leaves only this
    // helper, and the caller runs on to its own comparisons.
    template <typename F> void Offered(F& f, QList<int>& codes, QStringList& texts)
    {
        f.controller().createRateList(f.logic->GetConnectedLoggerType());
        codes = f.controller().Rates().RateCodes();
        texts = f.controller().Rates().RateTexts();
        QCOMPARE(codes.size(), texts.size());
        QCOMPARE(f.controller().RatesListEmpty(), codes.isEmpty());
    }

private slots:
    void theRatesOnOffer_data()
    {
        QTest::addColumn<bool>("sensorLink");
        QTest::addColumn<bool>("lowRateModel");
        QTest::addColumn<QList<int>>("sensors");
        QTest::addColumn<int>("cappedSlot"); // its first measurement's fastest code becomes 9
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("lastText");

        const QList<int> none;
        QTest::newRow("wireless, nothing recorded")
            << false << false << none << -1 << Codes(1, 14) << "100000 samples per second";
        // With two sensors the top entry is code 15 in place of 14, and its text is half the
        // single-sensor rate: 100000 / 2 = 50000.
        QTest::newRow("wireless, two sensors share the fastest rate")
            << false << false << QList<int> {Temperature, Voltage} << -1 << (Codes(1, 13) << 15)
            << "50000 samples per second";
        QTest::newRow("sensor link, nothing recorded")
            << true << false << none << -1 << Codes(1, 13) << "10000 samples per second";
        // The same sharing one step lower: code 13 gives way to 15, and 10000 / 2 = 5000.
        QTest::newRow("sensor link, two sensors share its fastest rate")
            << true << false << QList<int> {LinkVoltage, LinkLight} << -1 << (Codes(1, 12) << 15)
            << "5000 samples per second";
        QTest::newRow("low-rate model, nothing recorded")
            << false << true << none << -1 << Codes(1, 12) << "1000 samples per second";
        // The same slot may sit on two channels, and both count. Three sensors bring the top code
        // from 12 down to 10, with no shared entry at the end.
        QTest::newRow("low-rate model, three sensors")
            << false << true << QList<int> {Temperature, Voltage, Temperature} << -1 << Codes(1, 10)
            << "100 samples per second";
        QTest::newRow("a measurement whose fastest code is 9")
            << false << false << QList<int> {Voltage} << Voltage << Codes(1, 9) << "50 samples per second";
        QTest::newRow("a sensor's own limits where its measurement names none")
            << false << false << QList<int> {HeartRate} << -1 << Codes(8, 13) << "10000 samples per second";
        // The slow end goes as well: nothing below 13 is left. Code 15 reads 100000 here, not
        // 50000, because a single sensor has the rate to itself.
        QTest::newRow("a sensor that only records fast")
            << false << false << QList<int> {Microphone} << -1 << QList<int> {13, 15} << "100000 samples per second";
    }

    void theRatesOnOffer()
    {
        QFETCH(bool, sensorLink);
        QFETCH(bool, lowRateModel);
        QFETCH(QList<int>, sensors);
        QFETCH(int, cappedSlot);
        QFETCH(QList<int>, codes);
        QFETCH(QString, lastText);

        QList<int> offered;
        QStringList texts;
        if (sensorLink) {
            SensorLinkSetup f;
            QVERIFY(f.Connect(sensors.toVector()));
            // Stops the set-up's own poll, so that the explicit Poll() below brings the status and
            // no timer tick gets in between.
            f.controller().stopTimers(true);
            QVERIFY(f.Poll());
            QCOMPARE(f.ListedSlots(), sensors);
            Offered(f, offered, texts);
        } else {
            WirelessSetup f;
            QVector<QPair<int, int>> plugged;
            // Channels count from 1 while the list counts from 0, so sensors[0] is plugged into
            // channel 1.
            for (int i = 0; i < sensors.size(); ++i)
                plugged.append({i + 1, sensors[i]});
            QVERIFY(f.Connect(plugged, lowRateModel ? WirelessSetup::LowRateModel() : WirelessSetup::Firmware18()));
            QCOMPARE(bool(f.setup.LowRateModel()), lowRateModel);
            // The slot is copied, changed and put back. This happens before the poll, so the
            // listed sensors are reconciled with the lower limit already in place. Rows with -1
            // leave the limits alone.
            if (cappedSlot >= 0) {
                CSensorParametersInfo capped = *f.logic->SensorInfo().Slot(cappedSlot);
                capped.m_Measurements[0].m_MaxRateCode = 9;
                f.logic->SensorInfo().ReplaceSlot(cappedSlot, capped);
            }
            f.controller().stopTimers(true);
            QVERIFY(f.Poll());
            QCOMPARE(f.ListedSlots(), sensors);
            Offered(f, offered, texts);
        }
        // Comes before texts.last(), which must not be called on an empty list. Each row expects
        // at least one code, so an empty offer ends the test here.
        QCOMPARE(offered, codes);
        QCOMPARE(texts.last(), lastText);
        for (int i = 0; i < offered.size(); ++i) {
            // RateText() knows no text for code 15. Where a row offers it, it is the last entry,
            // and lastText has checked it already.
            if (offered[i] != 15)
                QCOMPARE(texts[i], RateText(offered[i]));
        }
    }

    void onlyRecordedMeasurementsLimitTheRates()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Microphone}, {2, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        f.controller().createRateList(LoggerTypeSondrel);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(f.controller().Rates().RateCodes(), (QList<int> {13, 15}));

        // The microphone off: its limit goes, and one sensor shares the rate.
        f.controller().measurementChanged({false}, 0);
        QCOMPARE(f.controller().Rates().RateCodes(), (Codes(1, 13) << 15));
        QCOMPARE(f.controller().Rates().RateTexts().last(), QStringLiteral("100000 samples per second"));
        QCOMPARE(f.setupHost().runButtonEnabled, 1);
        QCOMPARE(f.windows().rateAndDurationInits, 1);

        // The second argument is the position in the sensor list, counted from 0, so 1 is the
        // voltage sensor on channel 2. With it off nothing is recorded, and the run button must go
        // off.
        f.controller().measurementChanged({false}, 1);
        QCOMPARE(f.setupHost().runButtonEnabled, 0);
    }

    void theDurationsFollowTheFamily()
    {
        // The part both families share. Each case appends its own longest durations to a copy,
        // since this list is const. Connecting is enough to set the durations: no poll is run
        // here.
        const QList<int> common {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 15000, 20000};
        {
            WirelessSetup f;
            QVERIFY(f.Connect({{1, Voltage}}));
            QCOMPARE(f.controller().Rates().Durations(), QList<int>(common) << 100000 << 250000);
            QCOMPARE(f.controller().Rates().DurationTexts().last(), QStringLiteral("250000"));
        }
        {
            SensorLinkSetup f;
            QVERIFY(f.Connect({LinkVoltage}));
            QCOMPARE(f.controller().Rates().Durations(), QList<int>(common) << 32000);
            QCOMPARE(f.controller().Rates().DurationTexts().first(), QStringLiteral("10"));
            QCOMPARE(f.controller().Rates().DurationTexts().last(), QStringLiteral("32000"));
        }
    }
};

QTEST_MAIN(TestRatesAndDurations)
#include "tst_rates_and_durations.moc"
