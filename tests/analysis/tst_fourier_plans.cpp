// FFTW's plans kept for the next transform go once no transform and no plan
// has come for the idle time: also a plan asked for ahead that a busy thread
// pool makes only after that time has passed.
#include "analysis/FourierPlans.h"
#include "core/ReleaseWhenIdle.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

constexpr std::chrono::milliseconds Idle {50};

} // namespace

class FourierPlansTest : public QObject
{
    Q_OBJECT

private slots:
    void aTransformsPlanIsKeptThenGoesOnceIdle();
    void aPlanMadeLateOnABusyPoolGoesOnceIdle();
};

void FourierPlansTest::aTransformsPlanIsKeptThenGoesOnceIdle()
{
    CFourierPlans plans(Idle);
    constexpr int N = 64;
    int amplitudes = 0;
    double first = -1.0;
    const bool done = plans.Spectrum(
        N,
        [](double* input) {
            for (int i = 0; i < N; ++i)
                input[i] = 2.0;
        },
        [&](const double* values, int count) {
            if (amplitudes == 0)
                first = values[0];
            amplitudes += count;
        });
    QVERIFY(done);
    QCOMPARE(amplitudes, N / 2);
    QCOMPARE(first, 2.0); // the absolute mean
    QCOMPARE(plans.KeptPlans(), 1);
    QTRY_COMPARE(plans.KeptPlans(), 0);
}

void FourierPlansTest::aPlanMadeLateOnABusyPoolGoesOnceIdle()
{
    CFourierPlans plans(Idle);
    // Every thread of the pool busy until let go.
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore letGo;
    std::atomic<int> busy {0};
    const int threads = pool->maxThreadCount();
    for (int t = 0; t < threads; ++t)
        pool->start([&] {
            ++busy;
            letGo.acquire();
        });
    QTRY_COMPARE(busy.load(), threads);

    plans.PlanAhead(1000);
    // Twice the idle time passes before the pool makes the plan: the plans'
    // own timer, started before this one, has run out meanwhile.
    std::atomic<bool> passed {false};
    CReleaseWhenIdle witness(2 * Idle, [&] { return passed = true; });
    witness.Used();
    QTRY_VERIFY(passed.load());
    QCOMPARE(plans.KeptPlans(), 0);

    letGo.release(threads);
    QVERIFY(pool->waitForDone(60000));
    // Made now, after the plans' timer ran out with nothing to forget.
    QCOMPARE(plans.KeptPlans(), 1);
    QTRY_COMPARE(plans.KeptPlans(), 0);
}

QTEST_GUILESS_MAIN(FourierPlansTest)
#include "tst_fourier_plans.moc"
