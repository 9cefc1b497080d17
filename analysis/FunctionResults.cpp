/*
 * Turns computed values into new series in the store, or into a message when a function failed.
 * Store and StoreInPlace report a failure first and otherwise build the series through one of the
 * two Add overloads. The Add that takes arrays copies them into fresh sample storage and passes
 * that to the other Add, which creates the branch, describes it, hands it the samples and only
 * then lists it under its parent. A null return means that no series was added.
 */
#include "analysis/FunctionResults.h"

#include "analysis/SeriesPieces.h"
#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/Utilities.h"
#include "windowbase/PromptService.h"

#include <cstring>

using AnalysisMath::Failure;
using AnalysisMath::Result;

CFunctionResults::CFunctionResults(CDataManager& store, CPromptService& prompts)
    : m_Store(store)
    , m_Prompts(prompts)
{ }

short CFunctionResults::Prefix(const CDataBranch& source, bool ofTime)
{
    return ofTime ? short(UnitPrefixNone) : source.UnitPrefix();
}

CDataBranch* CFunctionResults::Add(int parentKey, const double* x, const double* y, int count, const QString& name,
    const QString& description, double sampleInterval, const QString& unit, short unitPrefix, int kind)
{
    count = qMax(count, 0);
    // X that the series would keep as a first value and a step (sample
    // numbers without a gap) is told as such, not written into fresh storage
    // to be compared there: bit for bit, as the series compares it.
    const double first = count > 0 ? x[0] : 0.0;
    // One sample gives step 0; with none the loop is skipped and regular stays true. For x = 5, 6,
    // 8 the step is 1 and the third value should be 7, so regular turns false and the whole X
    // column is written out.
    const double step = count > 1 ? x[1] - first : 0.0;
    bool regular = true;
    for (int i = 0; i < count && regular; ++i) {
        const double expected = SeriesPieces::ProgressionAt(first, step, i);
        // Comparing bytes tells 0.0 from -0.0, which == would not, so the X read back is exactly
        // the X given.
        regular = std::memcmp(&expected, x + i, sizeof(double)) == 0;
    }
    CNewSamples samples;
    // Lacking memory for the samples, no series is made.
    if (!samples.Reserve(count, !regular))
        return nullptr;
    if (regular)
        samples.SetRegularX(first, step);
    else
        samples.X().write(0, x, count);
    samples.Y().write(0, y, count);
    return Add(parentKey, &samples, count, name, description, sampleInterval, unit, unitPrefix, kind);
}

CDataBranch* CFunctionResults::Add(int parentKey, CNewSamples* samples, int count, const QString& name,
    const QString& description, double sampleInterval, const QString& unit, short unitPrefix, int kind)
{
    const int key = m_Store.CreateDataBranch(kind, sampleInterval, -1, -1, parentKey);
    CDataBranch* branch = m_Store.GetDataBranch(key);
    // The samples have not been taken at this point and stay with the caller.
    if (!branch)
        return nullptr;
    branch->SetMeasurementIndex(-1);
    branch->SetSensorListIndex(-1);
    branch->SetKind(kind);
    branch->SetDescription(description);
    branch->Rename(name);
    branch->SetUnit(unit);
    branch->SetUnitPrefix(unitPrefix);
    branch->SetSampleInterval(sampleInterval);
    // The samples were computed where no other thread could see them; the
    // new series publishes them all at once.
    branch->TakeSamples(samples, count);
    // Listed under its parent only once it is complete.
    m_Store.AddChildBranch(key, parentKey);
    // A fitted curve is also linked to its parent's fits. If the parent cannot be found, the curve
    // is still returned, only without that link.
    if (kind == SpecialSensorFittedCurve) {
        branch->SetParentKey(parentKey);
        if (CDataBranch* parent = m_Store.GetDataBranch(parentKey))
            parent->LinkFit(key);
    }
    return branch;
}

void CFunctionResults::Report(Failure failure)
{
    QString text;
    QString title;
    // There is no default case: a new Failure value needs its own text here, or the message box
    // would open empty.
    switch (failure) {
    case Failure::None:
        return;
    case Failure::TooFewSamples:
        text = tr("Too few samples.");
        break;
    case Failure::InvalidValues:
        text = tr("Invalid values.");
        break;
    case Failure::InvalidValuesTan:
        text = tr("Invalid values");
        break;
    case Failure::OutOfRange:
        text = tr("Out of range.");
        break;
    case Failure::ArcCosRange:
        text = tr("ArcCos defined between [-1 , 1]");
        break;
    case Failure::ArcSinRange:
        text = tr("ArcSin defined between [-1 , 1]");
        break;
    case Failure::FitInvalidValues:
        text = tr("Invalid values");
        break;
    case Failure::PowerNotPositive:
        title = tr("Power Curve");
        text = tr("The data must be greater and not equal to zero");
        break;
    case Failure::ExponentialGap:
        text = tr("Exponential curve fit defined between (0 , Inf) ");
        break;
    case Failure::ExponentialNotPositive:
        text = tr("Values must be greater than 0");
        break;
    case Failure::FitSingular:
        text = tr("These samples do not determine the curve: choose a lower order or a wider range.");
        break;
    case Failure::NoSampleInterval:
        text = tr("These samples were taken by hand, without a sample interval, so they have no frequency spectrum.");
        break;
    case Failure::NoMemory:
        text = tr("Not enough memory.");
        break;
    }
    m_Prompts.Message(nullptr, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

CDataBranch* CFunctionResults::StoreInPlace(const Result& result, CNewSamples* out, const CDataBranch& source,
    int start, const QString& name, const QString& unit, short unitPrefix)
{
    if (result.failure != Failure::None) {
        Report(result.failure);
        return nullptr;
    }
    // The Y values already lie in out from index 0, so only X is fetched, from the very samples
    // they were computed from. With start 100, first 3 and count 50 that is samples 103 to 152.
    if (!SeriesPieces::TakeSourceX(source, start + result.first, result.count, out)) {
        Report(Failure::NoMemory);
        return nullptr;
    }
    return Add(
        source.Key(), out, result.count, name, name, source.SampleInterval(), unit, unitPrefix, SpecialSensorFunction);
}

CDataBranch* CFunctionResults::Store(const Result& result, const double* x, const double* y, const CDataBranch& source,
    const QString& name, const QString& unit, short unitPrefix)
{
    if (result.failure != Failure::None) {
        Report(result.failure);
        return nullptr;
    }
    // Unlike StoreInPlace, the arrays still hold the whole run, so X and Y are both cut at first:
    // with first 2 and count 5, elements 2 to 6 are kept. Moving only one pointer would break the
    // pairs.
    return Add(source.Key(), x + result.first, y + result.first, result.count, name, name, source.SampleInterval(),
        unit, unitPrefix, SpecialSensorFunction);
}
