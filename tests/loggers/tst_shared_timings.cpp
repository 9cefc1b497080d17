// A logger family's timings, changed on one thread while workers read them:
// every read is one whole record as it was set, never a mix of two.

#include "loggers/SharedTimings.h"
#include "loggers/sondrel/SondrelTimings.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Every field of the record set to the same value.
SondrelTimings Uniform(int value)
{
    SondrelTimings t;
    t.detectionPeriodMs = t.helloIntervalMs = t.helloLimit = t.portSettleMs = value;
    t.portOpenRetries = t.portBusyRetries = t.portOpenRetryMs = t.runAckWaitMs = value;
    t.ackWaitMs = t.resends = t.afterCommandMs = t.afterFirmwareCommandMs = value;
    t.goodbyeSettleMs = t.experimentEndedWaitMs = t.drainMs = t.watchdogIdlePeriodMs = value;
    t.watchdogFastRunPeriodMs = t.watchdogSilentTicks = value;
    return t;
}

bool IsUniform(const SondrelTimings& t)
{
    return t.helloIntervalMs == t.detectionPeriodMs && t.helloLimit == t.detectionPeriodMs
        && t.portSettleMs == t.detectionPeriodMs && t.portOpenRetries == t.detectionPeriodMs
        && t.portBusyRetries == t.detectionPeriodMs && t.portOpenRetryMs == t.detectionPeriodMs
        && t.runAckWaitMs == t.detectionPeriodMs && t.ackWaitMs == t.detectionPeriodMs
        && t.resends == t.detectionPeriodMs && t.afterCommandMs == t.detectionPeriodMs
        && t.afterFirmwareCommandMs == t.detectionPeriodMs && t.goodbyeSettleMs == t.detectionPeriodMs
        && t.experimentEndedWaitMs == t.detectionPeriodMs && t.drainMs == t.detectionPeriodMs
        && t.watchdogIdlePeriodMs == t.detectionPeriodMs && t.watchdogFastRunPeriodMs == t.detectionPeriodMs
        && t.watchdogSilentTicks == t.detectionPeriodMs;
}

} // namespace

class TestSharedTimings : public QObject
{
    Q_OBJECT

private slots:
    void aRecordSetWhileWorkersReadIsSeenWhole()
    {
        CSharedTimings<SondrelTimings> timings {Uniform(0)};
        std::atomic<bool> done {false};
        std::atomic<int> torn {0};
        std::atomic<int> reads {0};
        std::vector<std::thread> workers;
        for (int w = 0; w < 2; ++w)
            workers.emplace_back([&] {
                while (!done) {
                    if (!IsUniform(timings.Get()))
                        ++torn;
                    ++reads;
                }
            });
        // The records change while both workers read: from their first read
        // until they have read many times, within a bounded number of sets.
        QTRY_VERIFY(reads.load() > 0);
        int value = 0;
        const int firstRead = reads.load();
        while (value < 2000000 && reads.load() - firstRead < 50000)
            timings.Set(Uniform(++value));
        done = true;
        for (std::thread& worker : workers)
            worker.join();
        QCOMPARE(torn.load(), 0);
        QCOMPARE(timings.Get().ackWaitMs, value);
    }
};

QTEST_MAIN(TestSharedTimings)
#include "tst_shared_timings.moc"
