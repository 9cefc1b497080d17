// The experiment length under the rate and duration choosers: the number of
// samples times the connected logger's sample interval, in days, hours,
// minutes and seconds; and how the sampling, rate and duration choices reach
// the set-up. One simulated wireless logger with one recorded sensor serves
// every case. No catalogue is loaded: the words are the sources' ("1
// minutes"), each catalogue giving them their forms (English included, see
// translations/tst_plural_forms).

#include "SetupFixture.h"

#include <QTest>

#include <memory>

namespace {

constexpr int Voltage = 88;

} // namespace

class TestExperimentLength : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WirelessSetup> f;

    void Choose(int samples, int rate)
    {
        CSetupInfo::Locker lock(&f->setup);
        f->setup.SetNumberOfSamples(samples);
        f->setup.SetRateCode(rate);
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<WirelessSetup>();
        QVERIFY(f->Connect({{1, Voltage}}));
        f->controller().stopTimers(true);
        QVERIFY(f->Poll());
        QCOMPARE(f->setup.GetActiveSensorsCount(), 1);
    }
    void cleanupTestCase() { f.reset(); }

    void theLengthOfARun_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("text");

        QTest::newRow("100 every second") << 100 << 6 << "1 minutes 40 seconds";
        QTest::newRow("100 every minute") << 100 << 4 << "1 hours 40 minutes";
        QTest::newRow("20000 every 10 seconds") << 20000 << 5 << "2 days 7 hours 33 minutes 20 seconds";
        QTest::newRow("100 every hour") << 100 << 1 << "4 days 4 hours";
        QTest::newRow("100 at 1000 per second") << 100 << 12 << "0.1 seconds";
        QTest::newRow("125 at 10 per second") << 125 << 7 << "12.5 seconds";
        QTest::newRow("59 every second") << 59 << 6 << "59 seconds";
        QTest::newRow("exactly a minute") << 60 << 6 << "1 minutes";
        QTest::newRow("exactly an hour") << 3600 << 6 << "1 hours";
        QTest::newRow("a day and a second") << 86401 << 6 << "1 days 1 seconds";
        QTest::newRow("a day, an hour and a second") << 90001 << 6 << "1 days 1 hours 1 seconds";
        QTest::newRow("250000 every hour") << 250000 << 1 << "10416 days 16 hours";
        // One recorded sensor has the logger's whole 100000 samples per second.
        QTest::newRow("10 at the logger's fastest") << 10 << 15 << "0.0001 seconds";
        QTest::newRow("no samples") << 0 << 6 << "0 seconds";
    }

    void theLengthOfARun()
    {
        QFETCH(int, samples);
        QFETCH(int, rate);
        QFETCH(QString, text);
        Choose(samples, rate);
        f->controller().updateDurationLabel();
        QCOMPARE(f->windows().durationText, text);
    }

    void manualSamplingClearsTheLengthAndAutomaticTakesTheChoosersRate()
    {
        Choose(100, 6);
        f->controller().updateDurationLabel();
        QCOMPARE(f->windows().durationText, QStringLiteral("1 minutes 40 seconds"));

        f->controller().samplingTypeChanged(0);
        QCOMPARE(f->setup.RateCode(), 0);
        QCOMPARE(f->windows().durationText, QString());
        QCOMPARE(f->setupHost().manualButtonShown, 1);
        QVERIFY(!f->windows().Enabled(SetupControl::Rate));
        QVERIFY(f->windows().Enabled(SetupControl::ManualValues));
        QCOMPARE(f->windows().manualX, 1);

        f->windows().currentRate = 7;
        f->controller().samplingTypeChanged(1);
        QCOMPARE(f->setup.RateCode(), 7);
        QCOMPARE(f->windows().durationText, QStringLiteral("10 seconds"));
        QCOMPARE(f->setupHost().manualButtonShown, 0);
        QVERIFY(f->windows().Enabled(SetupControl::Rate));
        QVERIFY(!f->windows().Enabled(SetupControl::ManualValues));
        QCOMPARE(f->windows().manualX, 0);

        // No rate on offer: the stored one stays and nothing else changes.
        f->windows().currentRate = -1;
        const int writes = f->windows().durationTextWrites;
        f->controller().samplingTypeChanged(1);
        QCOMPARE(f->setup.RateCode(), 7);
        QCOMPARE(f->windows().durationTextWrites, writes);

        // A timing run never samples by hand: no manual-sample button.
        f->setupHost().manualButtonShown = -1;
        f->host.runMode = 1;
        f->controller().samplingTypeChanged(0);
        QCOMPARE(f->setupHost().manualButtonShown, -1);
        f->host.runMode = 0;
    }

    void aNegativeNumberOfSamplesLeavesTheLengthAsItWas()
    {
        Choose(100, 6);
        f->controller().updateDurationLabel();
        Choose(-1, 4);
        f->controller().updateDurationLabel();
        QCOMPARE(f->windows().durationText, QStringLiteral("1 minutes 40 seconds"));
    }

    void rateAndDurationChoicesOutsideTheirListsAreChecked()
    {
        CSetupWindow& c = f->controller();
        c.createRateList(LoggerTypeSondrel);
        c.createDurationList(LoggerTypeSondrel);
        Choose(100, 6);

        c.rateChanged(2);
        QCOMPARE(f->setup.RateCode(), c.Rates().RateCodes()[2]);
        for (int index : {-1, int(c.Rates().RateCodes().size())}) {
            c.rateChanged(index);
            QCOMPARE(f->setup.RateCode(), c.Rates().RateCodes()[2]);
        }

        c.durationChanged(4);
        QCOMPARE(f->setup.NumberOfSamples(), 200);
        c.durationChanged(int(c.Rates().Durations().size()));
        QCOMPARE(f->setup.NumberOfSamples(), 0);
    }
};

QTEST_MAIN(TestExperimentLength)
#include "tst_experiment_length.moc"
