#pragma once

#include "analysis/AnalysisMath.h"

#include <QCoreApplication>
#include <QString>

class CDataBranch;
class CDataManager;
class CNewSamples;
class CPromptService;

// Where the function library's results go: each is created as a new series in
// the store, a child of its first source, only once all its values are known;
// a function that produced nothing shows why (critical, no parent, empty
// title) and creates nothing.
class CFunctionResults
{
    // The texts keep the function library's translation context.
    Q_DECLARE_TR_FUNCTIONS(CFunctions)

public:
    CFunctionResults(CDataManager& store, CPromptService& prompts);

    // Creates a result series under parentKey with the pairs (x[i], y[i]) and
    // returns it; null when its samples cannot be stored. Kind 20481 (a
    // fitted curve) is also listed among the parent's fitted curves.
    CDataBranch* Add(int parentKey, const double* x, const double* y, int count, const QString& name,
        const QString& description, double sampleInterval, const QString& unit, short unitPrefix, int kind);
    // The same with the first count samples computed straight into samples
    // (its columns are taken over).
    CDataBranch* Add(int parentKey, CNewSamples* samples, int count, const QString& name, const QString& description,
        double sampleInterval, const QString& unit, short unitPrefix, int kind);

    // Creates the result of a function over source, or shows why there is none.
    CDataBranch* Store(const AnalysisMath::Result& result, const double* x, const double* y, const CDataBranch& source,
        const QString& name, const QString& unit, short unitPrefix);
    // The same for a result computed into out, whose values belong to the
    // samples from start + result.first of source, one to one.
    CDataBranch* StoreInPlace(const AnalysisMath::Result& result, CNewSamples* out, const CDataBranch& source,
        int start, const QString& name, const QString& unit, short unitPrefix);

    // The unit-prefix code of a one-series result: a function of time has none of its own.
    static short Prefix(const CDataBranch& source, bool ofTime);

    // Shows the message of a failure (nothing for none).
    void Report(AnalysisMath::Failure failure);

private:
    CDataManager& m_Store;
    CPromptService& m_Prompts;
};
