#include "analysis/FourierTransform.h"

#include "core/MemoryPages.h"

#include <QMutex>
#include <QMutexLocker>
#include <cmath>
#include <cstring>
#include <fftw3.h>
#include <list>
#include <utility>

namespace AnalysisMath {

namespace {

// FFTW's plans for the lengths transformed last, and the input and output
// arrays of the last length. Making a plan costs about as much as a transform
// for a prime length (its tables are built then), so a user who transforms
// the same range again, or a few ranges of one length, pays for it once; and
// arrays kept from transform to transform are not faulted in afresh each
// time (those above KeptArrayValues are let go after the transform; fresh
// ones get their pages at once, huge where the system has them). FFTW's
// planner is not thread-safe, and a plan must not be destroyed while it runs,
// so one lock covers the cache and the transform.
class PlanCache
{
public:
    ~PlanCache()
    {
        for (auto& entry : m_Plans)
            fftw_destroy_plan(entry.second);
        ReleaseArrays();
    }

    // The amplitudes of the n values fill writes into the input, handed to
    // put a piece at a time; false when FFTW cannot have its arrays or plan
    // the transform.
    bool Spectrum(int n, const std::function<void(double*)>& fill, const std::function<void(const double*, int)>& put)
    {
        QMutexLocker lock(&m_Lock);
        if (!Arrays(n))
            return false;
        fftw_plan plan = Find(n);
        if (!plan) {
            // Estimated, not measured: measuring would take seconds and
            // overwrite the arrays. Planning leaves the input alone.
            plan = fftw_plan_dft_r2c_1d(n, m_In, m_Out, FFTW_ESTIMATE);
            if (!plan) {
                if (n > KeptArrayValues)
                    ReleaseArrays();
                return false;
            }
            m_Plans.emplace_front(n, plan);
            if (m_Plans.size() > KeptPlans) {
                fftw_destroy_plan(m_Plans.back().second);
                m_Plans.pop_back();
            }
        }
        fill(m_In);
        // Arrays from fftw_malloc share the alignment the plan was made for.
        fftw_execute_dft_r2c(plan, m_In, m_Out);
        const int m = (n - 1) / 2 + 1;
        const double scale = 2.0 / n;
        const fftw_complex* out = m_Out;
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
        if (n > KeptArrayValues)
            ReleaseArrays();
        return true;
    }

private:
    // Input and output arrays for length n, the kept ones when they fit.
    bool Arrays(int n)
    {
        if (m_In && m_Length == n)
            return true;
        ReleaseArrays();
        m_In = fftw_alloc_real(size_t(n));
        m_Out = fftw_alloc_complex(size_t(n / 2 + 1));
        m_Length = n;
        if (m_In && m_Out) {
            for (const auto& array : {std::make_pair(static_cast<void*>(m_In), size_t(n) * sizeof(double)),
                     std::make_pair(static_cast<void*>(m_Out), size_t(n / 2 + 1) * sizeof(fftw_complex))}) {
                MemoryPages::PreferHugePages(array.first, array.second);
                MemoryPages::Prefault(array.first, array.second);
            }
            return true;
        }
        ReleaseArrays();
        return false;
    }
    void ReleaseArrays()
    {
        fftw_free(m_Out);
        fftw_free(m_In);
        m_Out = nullptr;
        m_In = nullptr;
        m_Length = 0;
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
    static constexpr int KeptArrayValues = 1 << 21;
    QMutex m_Lock;
    std::list<std::pair<int, fftw_plan>> m_Plans; // most recently used first
    double* m_In = nullptr;
    fftw_complex* m_Out = nullptr;
    int m_Length = 0;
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

bool AmplitudeSpectrum(int n, const std::function<void(double* input)>& fill,
    const std::function<void(const double* amplitudes, int count)>& put)
{
    return n >= 1 && Plans().Spectrum(n, fill, put);
}

} // namespace AnalysisMath
