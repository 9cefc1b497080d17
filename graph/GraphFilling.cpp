#include "graph/GraphFilling.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/SetupInfo.h"
#include "graph/GraphModel.h"
#include "graph/GraphSeries.h"
#include "sensors/SensorInfo.h"

#include <QStringList>

namespace {

// The measurement of a catalogue slot a series was made from; null for the
// special kinds and for indexes outside the catalogue.
const CSensorMeasuremntInfo* CatalogueMeasurement(const CSensorInfo& catalogue, const CDataBranch& series)
{
    if (series.Kind() < 0 || series.Kind() >= SensorSlotCount)
        return nullptr;
    if (series.MeasurementIndex() < 0 || series.MeasurementIndex() >= SensorMeasurementCount)
        return nullptr;
    return &catalogue.Slot(series.Kind())->m_Measurements[series.MeasurementIndex()];
}

// A catalogue series' unit text carries its prefix; the plot shows the prefix
// from its code, so it takes the bare unit.
void TakeCatalogueUnit(CGraphPlot& plot, const CSensorMeasuremntInfo& measurement)
{
    plot.SetUnit(measurement.m_Unit);
    plot.SetUnitPrefix(measurement.m_UnitPrefix);
    plot.SetDataUnitPrefix(measurement.m_UnitPrefix);
}

// Series of the run's sensors, function results and fitted curves mix on one
// graph; the other kinds only with their own kind.
bool CompatibleKinds(int a, int b)
{
    return a == b || (a <= SpecialSensorFittedCurve && b <= SpecialSensorFittedCurve);
}

} // namespace

CGraphPlot CGraphFilling::PlainPlotOfSeries(int key, const CDataBranch& series)
{
    CGraphPlot plot;
    plot.SetKey(key);
    plot.SetName(series.Name());
    plot.SetUnit(series.Unit());
    plot.SetColor(series.Color());
    // A range still to be found.
    plot.SetRange(1.0f, -1.0f);
    return plot;
}

CGraphPlot CGraphFilling::PlotOfSeries(int key, const CDataBranch& series) const
{
    CGraphPlot plot = PlainPlotOfSeries(key, series);
    plot.SetRateCode(series.RateCode());
    if (const CSensorMeasuremntInfo* measurement = CatalogueMeasurement(m_catalogue, series))
        TakeCatalogueUnit(plot, *measurement);
    return plot;
}

QList<CGraphPlot> CGraphFilling::PlainPlotsOfRun(const CDataFolder* run, bool withRateCode) const
{
    QList<CGraphPlot> plots;
    const QVector<int> keys = run ? run->BranchKeys().GetRange(0) : QVector<int>();
    for (int key : keys) {
        const CDataBranch* series = m_series.Store().GetDataBranch(key);
        if (!series)
            continue;
        CGraphPlot plot = PlainPlotOfSeries(key, *series);
        if (withRateCode)
            plot.SetRateCode(series->RateCode());
        plots << plot;
    }
    return plots;
}

CGraphFilling::RunPlots CGraphFilling::PlotsOfRun() const
{
    RunPlots filled;
    CDataManager& store = m_series.Store();
    if (store.GetNumDataFolders() <= 0)
        return filled;
    const CDataFolder* run = store.GetLastDataFolder();
    const QVector<int> keys = run ? run->BranchKeys().GetRange(0) : QVector<int>();
    for (int key : keys) {
        CDataBranch* series = m_series.Store().GetDataBranch(key);
        if (!series)
            continue;
        // The set-up's record, copied under its lock.
        bool hasRecord = false;
        CMeasurementSetup record;
        {
            CSetupInfo::Locker lock(&m_setup);
            if (const CMeasurementSetup* found
                = m_setup.Measurement(series->SensorListIndex(), series->Kind(), series->MeasurementIndex())) {
                record = *found;
                hasRecord = true;
            }
        }
        CGraphPlot plot = PlainPlotOfSeries(key, *series);
        const CSensorMeasuremntInfo* measurement = CatalogueMeasurement(m_catalogue, *series);
        if (series->Kind() == SpecialSensorTimer) {
            plot.SetRange(0.0f, 1.0f);
        } else if (measurement) {
            const bool ionElectrode = series->Kind() == 130 || series->Kind() == 131;
            TakeCatalogueUnit(plot, *measurement);
            // Without the set-up's record the series keeps its own name,
            // colour and an automatic range.
            if (hasRecord) {
                plot.SetName(run->Name() + QLatin1Char('-') + (ionElectrode ? series->Name() : measurement->m_Name));
                plot.SetRange(float(record.scaleMin), float(record.scaleMax));
                if (record.color.isValid()) {
                    plot.SetColor(record.color);
                    series->SetColor(record.color);
                }
                plot.SetAutoScale(record.scaleType == 0);
                plot.SetLineStyle(record.plotStyle);
            }
        }
        const int index = filled.plots.size();
        {
            CSetupInfo::Locker lock(&m_setup);
            if (m_setup.ManualX() && m_setup.RateCode() == 0) {
                if (series->Kind() == SpecialSensorManualX)
                    filled.xIndex = index;
            } else if (!m_setup.XAxis().isTime && m_setup.XAxis().sensorListIndex == series->SensorListIndex()
                && m_setup.XAxis().measurementIndex == series->MeasurementIndex()) {
                filled.xIndex = index;
            }
        }
        plot.SetRateCode(series->RateCode());
        if (series->Kind() == SpecialSensorTimer && filled.xIndex != index)
            filled.timer = true;
        filled.plots << plot;
    }
    return filled;
}

CGraphPlot CGraphFilling::ResultPlot(int key, const CDataBranch& series, const CGraphModel& model, int sourceKey)
{
    CGraphPlot plot;
    plot.SetKey(key);
    plot.SetColor(series.Color());
    plot.SetName(series.Name());
    // The result's values are in its series' unit (V/s of a derivative of
    // volts), whose text carries its prefix, as a plain plot takes it.
    plot.SetUnit(series.Unit());
    // A fitted curve is drawn on the scale of the data it was fitted to, its
    // values shown as that plot shows them: they are in the data's unit.
    if (series.Kind() == SpecialSensorFittedCurve) {
        for (const CGraphPlot& source : model.Plots()) {
            if (source.Key() != sourceKey)
                continue;
            plot.SetAutoScale(false);
            plot.SetRange(source.Min(), source.Max());
            plot.ShowValuesAs(source);
        }
    }
    return plot;
}

QList<int> CGraphFilling::DraggedKeys(const QString& text)
{
    QList<int> keys;
    const QStringList fields = text.split(QLatin1Char(','));
    for (int i = 1; i < fields.size(); ++i) {
        bool ok = false;
        const int key = fields.at(i).trimmed().toInt(&ok);
        keys.append(ok ? key : -1);
    }
    return keys;
}

bool CGraphFilling::TakesDrop(const QList<int>& keys, const CDataBranch* reference) const
{
    for (int key : keys) {
        const CDataBranch* series = key == -1 ? nullptr : m_series.Store().GetDataBranch(key);
        if (!series)
            return false;
        if (reference
            && (!CompatibleKinds(series->Kind(), reference->Kind())
                || series->SampleInterval() != reference->SampleInterval()))
            return false;
    }
    return true;
}
