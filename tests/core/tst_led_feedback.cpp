// LED feedback of the wireless logger: the value bands, the start-of-run
// decision, one request per band change, and the exact LED frame of a band.
#include "TestMetaType.h"
#include "core/LedFeedback.h"

#include <QTest>
#include <QVector>

#include <cmath>
#include <limits>

// Checks how measured values become LED requests, from the band of a value to the bytes of the
// frame. The feedback object under test hands each request to a callback, which stores it in a
// list that the tests then count and compare. A run begins with ResetRun, then the start-of-run
// decision, then one update per value. That decision settles whether the updates may send
// anything, and an armed run sends a request only when the band changes.
VELMO_TEST_METATYPE(EnumLedStates)

namespace {

// A sequence whose first field is n and whose fourth is 1, the other six being 0.
CLedSequence Steady(unsigned char n)
{
    return CLedSequence(n, 0, 0, 1, 0, 0, 0, 0);
}

// Builds the expected request field by field, independent of the band tables being tested.
CLedRequest Request(const CLedSequence& a, const CLedSequence& b, const CLedSequence& c)
{
    CLedRequest r;
    r.kind = 2;
    r.first = a;
    r.second = b;
    r.third = c;
    return r;
}

} // namespace

// QTest runs all slots and data rows on one instance, so m_Requests would carry over from one to
// the next if MakeFeedback did not clear it.
class LedFeedbackTest : public QObject
{
    Q_OBJECT

    QVector<CLedRequest> m_Requests;

    // The callback holds this object's address and writes to m_Requests, so the returned feedback
    // must not outlive the test object. A second call within a test would also drop the requests
    // recorded so far.
    CLedFeedback MakeFeedback()
    {
        m_Requests.clear();
        return CLedFeedback([this](const CLedRequest& r) { m_Requests << r; });
    }

private slots:
    void valueBands_data()
    {
        QTest::addColumn<int>("quantity"); // 0 humidity, 1 ambient temperature, 2 heart rate, 3 logger temperature
        // The column is float, and QTest checks each row entry against the column's type, so the
        // rows need the f suffix; a plain 20.0 would be a double.
        QTest::addColumn<float>("value");
        QTest::addColumn<EnumLedStates>("band");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("humidity 20") << 0 << 20.0f << LedBand3;
        // Limits belong to the lower band: 50 is still band 4, and 50.01 is band 5.
        QTest::newRow("humidity 50") << 0 << 50.0f << LedBand4;
        QTest::newRow("humidity 50.01") << 0 << 50.01f << LedBand5;
        QTest::newRow("humidity 80") << 0 << 80.0f << LedBand6;
        QTest::newRow("humidity 80.5") << 0 << 80.5f << LedBand7;
        // NaN compares false with every limit; it is expected in band 7, like a value above 80.
        QTest::newRow("humidity NaN") << 0 << nan << LedBand7;
        QTest::newRow("ambient 16") << 1 << 16.0f << LedBand3;
        QTest::newRow("ambient 20") << 1 << 20.0f << LedBand4;
        QTest::newRow("ambient 25.5") << 1 << 25.5f << LedBand5;
        QTest::newRow("ambient 25.6") << 1 << 25.6f << LedBand6;
        QTest::newRow("ambient 40") << 1 << 40.0f << LedBand7;
        // A rate of 0, which is no heartbeat found, still has a band, so an armed heart rate run
        // shows something before the first rate.
        QTest::newRow("heart rate 0") << 2 << 0.0f << LedBand3;
        QTest::newRow("heart rate 110") << 2 << 110.0f << LedBand4;
        QTest::newRow("heart rate 130") << 2 << 130.0f << LedBand5;
        QTest::newRow("heart rate 150") << 2 << 150.0f << LedBand6;
        QTest::newRow("heart rate 170") << 2 << 170.0f << LedBand7;
        QTest::newRow("heart rate 171") << 2 << 171.0f << LedBand8;
        QTest::newRow("logger temperature -5") << 3 << -5.0f << LedBand3;
        QTest::newRow("logger temperature 25") << 3 << 25.0f << LedBand4;
        QTest::newRow("logger temperature 35") << 3 << 35.0f << LedBand5;
        QTest::newRow("logger temperature 45") << 3 << 45.0f << LedBand6;
        QTest::newRow("logger temperature 55") << 3 << 55.0f << LedBand7;
        QTest::newRow("logger temperature 70") << 3 << 70.0f << LedBand8;
        // Only the logger temperature reaches band 9 in these rows; humidity and ambient
        // temperature end at band 7, heart rate at band 8.
        QTest::newRow("logger temperature 70.1") << 3 << 70.1f << LedBand9;
    }

    void valueBands()
    {
        QFETCH(int, quantity);
        QFETCH(float, value);
        QFETCH(EnumLedStates, band);
        switch (quantity) {
        case 0:
            QCOMPARE(CLedFeedback::calculateHumidityLedState(value), band);
            break;
        case 1:
            QCOMPARE(CLedFeedback::calculateAmbientTemperatureLedState(value), band);
            break;
        case 2:
            QCOMPARE(CLedFeedback::calculateHeartRateLedState(value), band);
            break;
        default:
            QCOMPARE(CLedFeedback::calculateSondTemperatureLedState(value), band);
        }
    }

    void ledFrameOfOneBand_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<EnumLedStates>("band");
        QTest::addColumn<QByteArray>("frame");
        // fromHex skips the spaces, which only set the parts apart: four bytes, one byte, then
        // three groups of eight, 29 bytes in all.
        QTest::newRow("heart rate band 3")
            << 2 << LedBand3 << QByteArray::fromHex("bc9e1a50 02 fff81e00081e0000 0000000000000000 0000000000000000");
        QTest::newRow("heart rate band 8")
            << 2 << LedBand8 << QByteArray::fromHex("bc9e1a50 02 ffcd050033050000 0000000000000000 0000000000000000");
        QTest::newRow("humidity band 4") << 0 << LedBand4
                                         << QByteArray::fromHex(
                                                "bc9e1a50 02 0000000100000000 0000000100000000 1e00000100000000");
        QTest::newRow("logger temperature band 9")
            << 3 << LedBand9 << QByteArray::fromHex("bc9e1a50 02 ffef0f0f00000000 0000000100000000 0000000100000000");
        QTest::newRow("ambient temperature band 6")
            << 1 << LedBand6 << QByteArray::fromHex("bc9e1a50 02 6400000100000000 0000000100000000 0000000100000000");
    }

    void ledFrameOfOneBand()
    {
        QFETCH(int, quantity);
        QFETCH(EnumLedStates, band);
        QFETCH(QByteArray, frame);
        // No ResetRun or start-of-run decision comes first: the activate methods send at once,
        // whatever the run's state.
        CLedFeedback feedback = MakeFeedback();
        switch (quantity) {
        case 0:
            feedback.activateHumidityLedSequence(band);
            break;
        case 1:
            feedback.activateAmbientTemperatureLedSequence(band);
            break;
        case 2:
            feedback.activateHeartRateLedSequence(band);
            break;
        default:
            feedback.activateSondTemperatureLedSequence(band);
        }
        // QCOMPARE leaves the test when it fails, so first() below is not reached with an empty
        // list.
        QCOMPARE(m_Requests.size(), 1);
        QCOMPARE(SondLedFrame(m_Requests.first()).toHex(), frame.toHex());
        QCOMPARE(feedback.State(), band);
    }

    // Each band given here is one that its quantity has no sequence for. The call must send
    // nothing rather than read past the table.
    void bandOutsideTheTableSendsNothing()
    {
        CLedFeedback feedback = MakeFeedback();
        feedback.activateHumidityLedSequence(LedBand8);
        feedback.activateAmbientTemperatureLedSequence(LedMeasuring);
        feedback.activateHeartRateLedSequence(LedBand9);
        QVERIFY(m_Requests.isEmpty());
    }

    void runWithSeveralValuesShowsTheMeasuringIndicationOnce()
    {
        CLedFeedback feedback = MakeFeedback();
        feedback.ResetRun();
        // With several values in the run no single band could stand for them all, so the
        // indication is sent here and the state stays at LedMeasuring.
        feedback.activateGeneralMeasuringLedSequence(true, true, 166);
        for (float h : {10.0f, 55.0f, 90.0f})
            feedback.updateHumidityLedSequence(h);
        feedback.updateHeartRateLedSequence(120.0f);
        // The values above lie far enough apart to change band, yet the list still holds just the
        // one request from the start of the run.
        QCOMPARE(m_Requests, QVector<CLedRequest>({Request(CLedSequence(), Steady(255), CLedSequence())}));
        QCOMPARE(feedback.State(), LedMeasuring);
    }

    // Being armed sends nothing by itself. The first rate of 0 sends band 3 and the second
    // nothing; 80 sends band 4, and 85 and 90 stay within it. Five updates make two requests.
    void heartRateRunFollowsTheRateBands()
    {
        CLedFeedback feedback = MakeFeedback();
        feedback.ResetRun();
        feedback.activateGeneralMeasuringLedSequence(false, true, 178);
        QVERIFY(m_Requests.isEmpty());
        QCOMPARE(feedback.State(), LedFeedbackArmed);
        for (float rate : {0.0f, 0.0f, 80.0f, 85.0f, 90.0f})
            feedback.updateHeartRateLedSequence(rate);
        QCOMPARE(m_Requests.size(), 2); // band 3 once, band 4 once
        QCOMPARE(m_Requests[0].first, CLedSequence(255, 248, 30, 0, 8, 30, 0, 0));
        QCOMPARE(m_Requests[1].first, CLedSequence(255, 246, 25, 0, 10, 25, 0, 0));
        QCOMPARE(feedback.State(), LedBand4);
    }

    void startOfRunDecision_data()
    {
        QTest::addColumn<bool>("several");
        QTest::addColumn<bool>("lowRate");
        QTest::addColumn<int>("firstSlot");
        QTest::addColumn<EnumLedStates>("state");
        QTest::addColumn<int>("requests");
        // The clear flag wins over several values, which with the flag set would have given the
        // measuring indication.
        QTest::newRow("low-rate flag clear") << true << false << 100 << LedNoFeedback << 0;
        QTest::newRow("one sensor without feedback") << false << true << 100 << LedMeasuring << 1;
        // A slot of -1 is no sensor, and it leaves the run armed without a request, unlike slot
        // 100, a sensor that has no bands to show.
        QTest::newRow("no sensor in the set-up") << false << true << -1 << LedFeedbackArmed << 0;
        QTest::newRow("humidity alone") << false << true << 166 << LedFeedbackArmed << 0;
        QTest::newRow("pressure-temperature alone, no updates") << false << true << 169 << LedFeedbackArmed << 0;
    }

    void startOfRunDecision()
    {
        QFETCH(bool, several);
        QFETCH(bool, lowRate);
        QFETCH(int, firstSlot);
        QFETCH(EnumLedStates, state);
        QFETCH(int, requests);
        CLedFeedback feedback = MakeFeedback();
        feedback.ResetRun();
        // Checked before the decision, so that the state compared below is known to come from the
        // decision and not from the reset.
        QCOMPARE(feedback.State(), LedNoFeedback);
        feedback.activateGeneralMeasuringLedSequence(several, lowRate, firstSlot);
        QCOMPARE(feedback.State(), state);
        QCOMPARE(m_Requests.size(), requests);
    }

    // The two temperatures lie in different bands, so an armed run would have sent requests for
    // them. With the flag clear, the updates themselves must stay silent, not just the start of
    // the run.
    void lowRateFlagClearSendsNothingDuringTheRun()
    {
        CLedFeedback feedback = MakeFeedback();
        feedback.ResetRun();
        feedback.activateGeneralMeasuringLedSequence(false, false, 179);
        feedback.updateSondTemperatureLedSequence(20.0f);
        feedback.updateSondTemperatureLedSequence(80.0f);
        QVERIFY(m_Requests.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LedFeedbackTest)
#include "tst_led_feedback.moc"
