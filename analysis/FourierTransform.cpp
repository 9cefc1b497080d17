#include "analysis/FourierTransform.h"

#include "core/MemoryPages.h"
#include "core/ReleaseWhenIdle.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fftw3.h>
#include <list>
#include <utility>

namespace AnalysisMath {

namespace {

// FFTW's plans for the lengths transformed last. Making a plan costs several
// times a transform (its tables are built then), so a user who transforms the
// same range again, or a few ranges of one length, pays for it once. A plan
// holds tables of about as many values as its length (90 MB for 10 million
// samples), so the plans go once no transform has been made for a while
// (KeptForNextCall).
// FFTW's planner is not thread-safe, and a plan must not be destroyed while
// it runs, so one lock covers the cache and the transform.
class PlanCache
{
public:
    PlanCache()
        : m_Idle(KeptForNextCall, [this] { ForgetIdle(); })
    { }

    // The amplitudes of the n values fill writes into the input, handed to
    // put a piece at a time; false when FFTW cannot have its arrays or plan
    // the transform.
    bool Spectrum(int n, const std::function<void(double*)>& fill, const std::function<void(const double*, int)>& put)
    {
        // In place: the spectrum overwrites the values (the array has room
        // for its one more bin), so a transform takes half the memory. On a
        // huge page's boundary, aligned as every plan was made for.
        const MemoryPages::CBlock room(size_t(n / 2 + 1) * sizeof(fftw_complex));
        if (!room.As<fftw_complex>())
            return false;
        {
            QMutexLocker lock(&m_Lock);
            if (!Transform(n, room.As<fftw_complex>(), fill, put))
                return false;
        }
        m_Idle.Used();
        return true;
    }

    // Has the plan for n values made on the thread pool, unless it is kept:
    // a transform of n that comes while it is being made waits for it
    // instead of making it again.
    void PlanAhead(int n)
    {
        // While a transform holds the lock, the plan is asked for anyway:
        // the caller need not wait to find out.
        if (m_Lock.tryLock()) {
            const bool kept = Find(n) != nullptr;
            m_Lock.unlock();
            if (kept) {
                m_Idle.Used();
                return;
            }
        }
        QThreadPool::globalInstance()->start([this, n] {
            QMutexLocker lock(&m_Lock);
            if (!Find(n))
                PlanOnModel(n);
        });
        // A use: a plan no transform comes for goes with the others.
        m_Idle.Used();
    }

private:
    // Destroys every plan, unless a transform runs (which is a use).
    void ForgetIdle()
    {
        if (!m_Lock.tryLock())
            return;
        for (auto& entry : m_Plans)
            fftw_destroy_plan(entry.second);
        m_Plans.clear();
        m_Lock.unlock();
    }

    bool Transform(int n, fftw_complex* room, const std::function<void(double*)>& fill,
        const std::function<void(const double*, int)>& put)
    {
        double* in = reinterpret_cast<double*>(room);
        fftw_complex* out = room;
        fftw_plan plan = Find(n);
        if (!plan)
            plan = Plan(n, in, out);
        if (!plan)
            return false;
        fill(in);
        fftw_execute_dft_r2c(plan, in, out);
        const int m = (n - 1) / 2 + 1;
        const double scale = 2.0 / n;
        // Handed over a block at a time from the stack.
        constexpr int Block = 1024;
        double amplitudes[Block];
        amplitudes[0] = std::hypot(out[0][0], out[0][1]) / n;
        int filled = 1;
        for (int k = 1; k < m; ++k) {
            if (filled == Block) {
                put(amplitudes, filled);
                filled = 0;
            }
            amplitudes[filled++] = scale * std::sqrt(out[k][0] * out[k][0] + out[k][1] * out[k][1]);
        }
        put(amplitudes, filled);
        return true;
    }

    // A new plan for n values in place in the room that starts at in (and
    // out), kept in front; null when FFTW cannot make one. Estimated, not
    // measured: measuring would take seconds and overwrite the arrays. An
    // estimated plan reads and writes neither array, and any room of the
    // same alignment can be transformed with it.
    fftw_plan Plan(int n, double* in, fftw_complex* out)
    {
        const fftw_plan plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
        if (!plan)
            return nullptr;
        m_Plans.emplace_front(n, plan);
        if (m_Plans.size() > KeptPlans) {
            fftw_destroy_plan(m_Plans.back().second);
            m_Plans.pop_back();
        }
        return plan;
    }

    // The plan for n values made on a model of the room: memory of the
    // room's size from FFTW's allocator (aligned as the room is), which
    // planning leaves untouched, so none of its pages is ever put in.
    void PlanOnModel(int n)
    {
        fftw_complex* model = fftw_alloc_complex(size_t(n / 2 + 1));
        if (!model)
            return;
        Plan(n, reinterpret_cast<double*>(model), model);
        fftw_free(model);
    }

    // The plan for length n, moved to the front; null when there is none.
    fftw_plan Find(int n)
    {
        for (auto it = m_Plans.begin(); it != m_Plans.end(); ++it) {
            if (it->first == n) {
                m_Plans.splice(m_Plans.begin(), m_Plans, it);
                return m_Plans.front().second;
            }
        }
        return nullptr;
    }

    static constexpr size_t KeptPlans = 4;
    QMutex m_Lock;
    std::list<std::pair<int, fftw_plan>> m_Plans; // most recently used first
    CReleaseWhenIdle m_Idle;
};

PlanCache& Plans()
{
    // Never destroyed: its timer lives on the application's thread.
    static PlanCache* plans = new PlanCache;
    return *plans;
}

} // namespace

QVector<double> AmplitudeSpectrum(const double* y, int n)
{
    QVector<double> amplitudes;
    if (n < 1 || !y)
        return amplitudes;
    amplitudes.resize((n - 1) / 2 + 1);
    if (!AmplitudeSpectrum(y, n, amplitudes.data()))
        amplitudes.clear();
    return amplitudes;
}

bool AmplitudeSpectrum(const double* y, int n, double* amplitudes)
{
    if (n < 1 || !y || !amplitudes)
        return false;
    return Plans().Spectrum(
        n, [&](double* input) { std::memcpy(input, y, size_t(n) * sizeof(double)); },
        [&](const double* values, int count) {
            std::memcpy(amplitudes, values, size_t(count) * sizeof(double));
            amplitudes += count;
        });
}

void PlanSpectrum(int n)
{
    if (n >= 1)
        Plans().PlanAhead(n);
}

bool AmplitudeSpectrum(int n, const std::function<void(double* input)>& fill,
    const std::function<void(const double* amplitudes, int count)>& put)
{
    return n >= 1 && Plans().Spectrum(n, fill, put);
}

} // namespace AnalysisMath
