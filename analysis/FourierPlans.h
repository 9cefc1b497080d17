#pragma once

#include "core/ReleaseWhenIdle.h"

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <chrono>
#include <fftw3.h>
#include <functional>
#include <list>
#include <utility>

// FFTW's plans for the lengths transformed last. Making a plan costs several
// times a transform (its tables are built then), so a user who transforms the
// same range again, or a few ranges of one length, pays for it once. A plan
// holds tables of about as many values as its length (90 MB for 10 million
// samples), so the plans go once no transform has been made, nor a plan, for
// the idle time (the program's: KeptForNextCall).
// FFTW's planner is not thread-safe, and a plan must not be destroyed while
// it runs, so one lock covers the cache and the transform. Any thread.
class CFourierPlans
{
public:
    explicit CFourierPlans(std::chrono::milliseconds idle);
    // Waits for a plan being made on the thread pool.
    ~CFourierPlans();
    CFourierPlans(const CFourierPlans&) = delete;
    CFourierPlans& operator=(const CFourierPlans&) = delete;

    // The amplitudes of the n values fill writes into the input, handed to
    // put a piece at a time; false when FFTW cannot have its arrays or plan
    // the transform.
    bool Spectrum(int n, const std::function<void(double*)>& fill, const std::function<void(const double*, int)>& put);

    // Has the plan for n values made on the thread pool, unless it is kept:
    // a transform of n that comes while it is being made waits for it
    // instead of making it again.
    void PlanAhead(int n);

    // The number of plans kept.
    int KeptPlans();

private:
    // Destroys every plan; false (to be tried again) while the lock is held.
    bool ForgetIdle();
    bool Transform(int n, fftw_complex* room, const std::function<void(double*)>& fill,
        const std::function<void(const double*, int)>& put);
    fftw_plan Plan(int n, double* in, fftw_complex* out);
    void PlanOnModel(int n);
    fftw_plan Find(int n);

    static constexpr size_t MostPlans = 4;
    QMutex m_Lock;
    std::list<std::pair<int, fftw_plan>> m_Plans; // most recently used first
    std::atomic<int> m_Planning {0}; // plans asked of the thread pool and not made yet
    QWaitCondition m_Planned;
    CReleaseWhenIdle m_Idle;
};
