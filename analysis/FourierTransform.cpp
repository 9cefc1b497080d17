#include "analysis/FourierTransform.h"

#include <QMutex>
#include <QMutexLocker>
#include <cmath>
#include <cstring>
#include <fftw3.h>
#include <list>
#include <utility>

namespace AnalysisMath {

namespace {

// FFTW's plans for the lengths transformed last. Making a plan costs about as
// much as a transform for a prime length (its tables are built then), so a
// user who transforms the same range again, or a few ranges of one length,
// pays for it once. FFTW's planner is not thread-safe, and a plan must not be
// destroyed while it runs, so one lock covers the cache and the transform.
class PlanCache
{
public:
    ~PlanCache()
    {
        for (auto& entry : m_Plans)
            fftw_destroy_plan(entry.second);
    }

    // The real-to-complex transform of in (n values) into out (n / 2 + 1
    // values), both allocated by fftw_malloc; false when FFTW cannot plan it.
    bool Transform(int n, double* in, fftw_complex* out)
    {
        QMutexLocker lock(&m_Lock);
        fftw_plan plan = Find(n);
        if (!plan) {
            // Estimated, not measured: measuring would take seconds and
            // overwrite the arrays. Planning leaves the input alone.
            plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
            if (!plan)
                return false;
            m_Plans.emplace_front(n, plan);
            if (m_Plans.size() > KeptPlans) {
                fftw_destroy_plan(m_Plans.back().second);
                m_Plans.pop_back();
            }
        }
        fftw_execute_dft_r2c(plan, in, out);
        return true;
    }

private:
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
};

PlanCache& Plans()
{
    static PlanCache plans;
    return plans;
}

} // namespace

QVector<double> AmplitudeSpectrum(const double* y, int n)
{
    QVector<double> amplitudes;
    if (n < 1 || !y)
        return amplitudes;
    const int bins = n / 2 + 1;
    double* in = fftw_alloc_real(size_t(n));
    fftw_complex* out = fftw_alloc_complex(size_t(bins));
    if (in && out)
        std::memcpy(in, y, size_t(n) * sizeof(double));
    if (in && out && Plans().Transform(n, in, out)) {
        const int m = (n - 1) / 2 + 1;
        amplitudes.resize(m);
        double* a = amplitudes.data();
        const double scale = 2.0 / n;
        a[0] = std::hypot(out[0][0], out[0][1]) / n;
        for (int k = 1; k < m; ++k)
            a[k] = scale * std::sqrt(out[k][0] * out[k][0] + out[k][1] * out[k][1]);
    }
    fftw_free(out);
    fftw_free(in);
    return amplitudes;
}

} // namespace AnalysisMath
