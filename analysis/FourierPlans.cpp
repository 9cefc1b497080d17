#include "analysis/FourierPlans.h"

#include "core/MemoryPages.h"

#include <QMutexLocker>
#include <QThreadPool>
#include <cmath>
#include <fftw3.h>

CFourierPlans::CFourierPlans(std::chrono::milliseconds idle)
    : m_Idle(idle, [this] { return ForgetIdle(); })
{ }

CFourierPlans::~CFourierPlans()
{
    QMutexLocker lock(&m_Lock);
    while (m_Planning > 0)
        m_Planned.wait(&m_Lock);
    for (auto& entry : m_Plans)
        fftw_destroy_plan(entry.second);
    m_Plans.clear();
}

bool CFourierPlans::Spectrum(
    int n, const std::function<void(double*)>& fill, const std::function<void(const double*, int)>& put)
{
    // In place: the spectrum overwrites the values (the array has room for
    // its one more bin), so a transform takes half the memory. On a huge
    // page's boundary, aligned as every plan was made for.
    const MemoryPages::CBlock room(size_t(n / 2 + 1) * sizeof(fftw_complex));
    if (!room)
        return false;
    {
        QMutexLocker lock(&m_Lock);
        if (!Transform(n, room.As<fftw_complex>(), fill, put))
            return false;
    }
    m_Idle.Used();
    return true;
}

void CFourierPlans::PlanAhead(int n)
{
    // While a transform holds the lock, the plan is asked for anyway: the
    // caller need not wait to find out.
    if (m_Lock.tryLock()) {
        const bool kept = Find(n) != nullptr;
        m_Lock.unlock();
        if (kept) {
            m_Idle.Used();
            return;
        }
    }
    ++m_Planning;
    QThreadPool::globalInstance()->start([this, n] {
        QMutexLocker lock(&m_Lock);
        if (!Find(n))
            PlanOnModel(n);
        // A use: on a busy pool the plan may come after the idle time
        // passed since it was asked for, and would stay until the next
        // transform.
        m_Idle.Used();
        --m_Planning;
        m_Planned.wakeAll();
    });
    m_Idle.Used();
}

int CFourierPlans::KeptPlans()
{
    QMutexLocker lock(&m_Lock);
    return int(m_Plans.size());
}

bool CFourierPlans::ForgetIdle()
{
    // A transform or a plan being made holds the lock: the plans are busy.
    if (!m_Lock.tryLock())
        return false;
    for (auto& entry : m_Plans)
        fftw_destroy_plan(entry.second);
    m_Plans.clear();
    m_Lock.unlock();
    return true;
}

bool CFourierPlans::Transform(int n, fftw_complex* room, const std::function<void(double*)>& fill,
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

// A new plan for n values in place in the room that starts at in (and out),
// kept in front; null when FFTW cannot make one. Estimated, not measured:
// measuring would take seconds and overwrite the arrays. An estimated plan
// reads and writes neither array, and any room of the same alignment can be
// transformed with it.
fftw_plan CFourierPlans::Plan(int n, double* in, fftw_complex* out)
{
    const fftw_plan plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
    if (!plan)
        return nullptr;
    m_Plans.emplace_front(n, plan);
    if (m_Plans.size() > MostPlans) {
        fftw_destroy_plan(m_Plans.back().second);
        m_Plans.pop_back();
    }
    return plan;
}

// The plan for n values made on a model of the room: memory of the room's
// size from FFTW's allocator (aligned as the room is), which planning leaves
// untouched, so none of its pages is ever put in.
void CFourierPlans::PlanOnModel(int n)
{
    fftw_complex* model = fftw_alloc_complex(size_t(n / 2 + 1));
    if (!model)
        return;
    Plan(n, reinterpret_cast<double*>(model), model);
    fftw_free(model);
}

// The plan for length n, moved to the front; null when there is none.
fftw_plan CFourierPlans::Find(int n)
{
    for (auto it = m_Plans.begin(); it != m_Plans.end(); ++it) {
        if (it->first == n) {
            m_Plans.splice(m_Plans.begin(), m_Plans, it);
            return m_Plans.front().second;
        }
    }
    return nullptr;
}
