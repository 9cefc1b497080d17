// How a graph gets its plots and loses them: the run in progress, a logger
// download, a new function result, a Fourier transform, key lists of loaders,
// series dropped from the history or a table, and series deleted from the store.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/SetupInfo.h"
#include "sensors/SensorInfo.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

namespace {

// The measurement of a catalogue slot a series was made from; null for the
// special kinds and for indexes outside the catalogue.
const CSensorMeasuremntInfo* CatalogueMeasurement(const CSensorInfo& catalogue, const CDataBranch& series)
{
    if (series.m_Kind < 0 || series.m_Kind >= SensorSlotCount)
        return nullptr;
    if (series.m_MeasurementIndex < 0 || series.m_MeasurementIndex >= SensorMeasurementCount)
        return nullptr;
    return &catalogue.m_Sensors[series.m_Kind].m_Measurements[series.m_MeasurementIndex];
}

// The keys of a dragged text: every field after the first (the display name);
// a field that is not a decimal number reads as -1.
QList<int> DraggedKeys(const QString& text)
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

// Series of the run's sensors, function results and fitted curves mix on one
// graph; the other kinds only with their own kind.
bool CompatibleKinds(int a, int b)
{
    return a == b || (a <= SpecialSensorFittedCurve && b <= SpecialSensorFittedCurve);
}

} // namespace

CGraphPlot CGraphWindow::PlainPlotOfSeries(int key, const CDataBranch& series)
{
    CGraphPlot plot;
    plot.m_key = key;
    plot.m_name = series.m_Name;
    plot.m_unit = series.m_Unit;
    plot.m_color = series.m_Color;
    // A range still to be found.
    plot.m_min = 1.0f;
    plot.m_max = -1.0f;
    return plot;
}

CGraphPlot CGraphWindow::PlotOfSeries(int key, const CDataBranch& series) const
{
    CGraphPlot plot = PlainPlotOfSeries(key, series);
    plot.m_rateCode = series.m_RateCode;
    // A catalogue series' unit carries its prefix text; the plot shows the
    // prefix from its code, so it takes the bare unit.
    if (const CSensorMeasuremntInfo* measurement = CatalogueMeasurement(m_parts.catalogue, series)) {
        plot.m_unit = measurement->m_Unit;
        plot.m_unitPrefix = plot.m_dataUnitPrefix = measurement->m_UnitPrefix;
    }
    return plot;
}

void CGraphWindow::GetPlotKeys(QList<int>* keys) const
{
    if (!keys)
        return;
    *keys = GetPlotKeys();
}

QList<int> CGraphWindow::GetPlotKeys() const
{
    QList<int> keys;
    for (const CGraphPlot& plot : m_model.Plots())
        keys.append(plot.m_key);
    return keys;
}

bool CGraphWindow::XAxisFuntionsAreLegal()
{
    if (m_model.XPlotIndex() < 0)
        return true;
    const CDataBranch* series = GetDataBranch(m_model.XPlotIndex());
    if (!series || series->m_Kind != SpecialSensorManualX)
        return true;
    QVector<double> values;
    series->CopySamples(0, -1, nullptr, &values);
    for (int i = 1; i < values.size(); ++i)
        if (!(values[i - 1] < values[i]))
            return false;
    return true;
}

// ---------------------------------------------------------------- a run

void CGraphWindow::StartAfresh()
{
    SetDataManager(nullptr);
    ClearAllPlots();
    m_choosers.Clear();
    m_model.ResetXAxis();
    m_mouse.SetMode(0);
}

void CGraphWindow::StartRunning()
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    m_running = true;
    StartAfresh();
    m_timerGraph = false;

    int xIndex = -1;
    if (m_dataManager->GetNumDataFolders() > 0) {
        const CDataFolder* run = m_dataManager->GetLastDataFolder();
        const QVector<int> keys = run ? run->m_BranchKeys.GetRange(0) : QVector<int>();
        CSetupInfo& setup = m_parts.setup;
        for (int key : keys) {
            CDataBranch* series = m_dataManager->GetDataBranch(key);
            if (!series)
                continue;
            // The set-up's record, copied under its lock.
            bool hasRecord = false;
            CMeasurementSetup record;
            {
                CSetupInfo::Locker lock(&setup);
                if (const CMeasurementSetup* found
                    = setup.Measurement(series->m_SensorListIndex, series->m_Kind, series->m_MeasurementIndex)) {
                    record = *found;
                    hasRecord = true;
                }
            }
            CGraphPlot plot;
            plot.m_key = key;
            plot.m_name = series->m_Name;
            plot.m_unit = series->m_Unit;
            plot.m_color = series->m_Color;
            plot.m_min = 1.0f;
            plot.m_max = -1.0f;
            const CSensorMeasuremntInfo* measurement = CatalogueMeasurement(m_parts.catalogue, *series);
            if (series->m_Kind == SpecialSensorTimer) {
                plot.m_min = 0.0f;
                plot.m_max = 1.0f;
            } else if (measurement) {
                const bool ionElectrode = series->m_Kind == 130 || series->m_Kind == 131;
                plot.m_unit = measurement->m_Unit;
                plot.m_unitPrefix = plot.m_dataUnitPrefix = measurement->m_UnitPrefix;
                // Without the set-up's record the series keeps its own name,
                // colour and an automatic range.
                if (hasRecord) {
                    plot.m_name
                        = run->m_Name + QLatin1Char('-') + (ionElectrode ? series->m_Name : measurement->m_Name);
                    plot.m_min = float(record.scaleMin);
                    plot.m_max = float(record.scaleMax);
                    if (record.color.isValid()) {
                        plot.m_color = record.color;
                        series->m_Color = record.color;
                    }
                    plot.m_autoScale = record.scaleType == 0;
                    plot.m_lineStyle = record.plotStyle;
                }
            }
            const int index = m_model.PlotCount();
            {
                CSetupInfo::Locker lock(&setup);
                if (setup.m_ManualX && setup.m_RateCode == 0) {
                    if (series->m_Kind == SpecialSensorManualX)
                        xIndex = index;
                } else if (!setup.m_XAxis.isTime && setup.m_XAxis.sensorListIndex == series->m_SensorListIndex
                    && setup.m_XAxis.measurementIndex == series->m_MeasurementIndex) {
                    xIndex = index;
                }
            }
            plot.m_rateCode = series->m_RateCode;
            if (series->m_Kind == SpecialSensorTimer && xIndex != index) {
                m_model.SetGraphType(3);
                m_timerGraph = true;
            }
            AddPlot(plot);
        }
    }
    if (xIndex >= 0) {
        CGraphPlot xPlot = GetPlot(xIndex);
        SetXPlot(&xPlot, false, xIndex);
    }
    notifyHasNewDataToSave();
    BuildScaleCombos();
    m_ranges.ResetScales(m_timerGraph);
    SelectScaleCombos();
    m_model.SetXPlotIndex(xIndex);
    // The X axis was taken above; a timer graph stays one of bars.
    if (xIndex >= 0 && m_model.GraphType() != 3)
        m_model.SetGraphType(2);
    // The empty graph is painted when the event loop comes round, not here:
    // the run's start brings other paints, and one pass of the loop drawing
    // them all would stall it. The plot area is laid out now, for the combos.
    UpdateInternalrect();
    m_paintMode = 0;
    update();
    m_repaintTimer->start(50);
    UpdateButtons();
    ResizeScaleCombos();
}

void CGraphWindow::UpdateNewData()
{
    if (!m_running && !m_videoPlayback)
        return;
    // The new samples are summarised a notice's worth at a time, between the
    // live repaints: the repaint then finds little left to read.
    for (int i = 0; i < m_model.PlotCount(); ++i)
        Summary(GetDataBranch(i));
    // The new ranges show at the repaint timer's next paint, at most 50 ms on:
    // a paint of its own as well would often fall into the same pass of the
    // event loop as the timer's, and stall it twice as long.
    const bool timerPaints = m_repaintTimer->isActive();
    if (m_ranges.CarryOutRescales(LoggerIsRunning() || m_videoPlayback, Following()) && !timerPaints)
        update();
}

void CGraphWindow::EndRunning()
{
    if (m_running) {
        m_running = false;
        if (m_model.GraphType() != 3)
            AutoScaleAllAxis(false);
        update();
        m_repaintTimer->stop();
    }
    UpdateButtons();
}

// ---------------------------------------------------------------- after the fact

void CGraphWindow::LoggerDownloadNewData(bool)
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    StartAfresh();
    if (m_dataManager->GetNumDataFolders() == 0)
        return;
    const CDataFolder* run = m_dataManager->GetLastDataFolder();
    const QVector<int> keys = run ? run->m_BranchKeys.GetRange(0) : QVector<int>();
    for (int key : keys) {
        const CDataBranch* series = m_dataManager->GetDataBranch(key);
        if (!series)
            continue;
        CGraphPlot plot = PlainPlotOfSeries(key, *series);
        plot.m_rateCode = series->m_RateCode;
        AddPlot(plot);
    }
    RepaintGraph(0);
    AutoScaleAllAxis(false);
    BuildScaleCombos();
    ResizeScaleCombos();
    notifyHasNewDataToSave();
}

void CGraphWindow::NewFunctionData(int datKey, int sourceKey1, int)
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    const CDataBranch* series = m_dataManager->GetDataBranch(datKey);
    if (!series)
        return;
    CGraphPlot plot;
    plot.m_key = datKey;
    plot.m_color = series->m_Color;
    plot.m_name = series->m_Name;
    // A fitted curve is drawn on the scale of the data it was fitted to.
    if (series->m_Kind == SpecialSensorFittedCurve) {
        for (const CGraphPlot& source : m_model.Plots()) {
            if (source.m_key != sourceKey1)
                continue;
            plot.m_autoScale = false;
            plot.m_min = source.m_min;
            plot.m_max = source.m_max;
        }
    }
    AddPlot(plot);
    const int index = m_model.PlotCount() - 1;
    m_ranges.AutoScaleYAxis(short(index), 0, 0, false, false);
    const int left = m_model.LeftScalePlot();
    BuildScaleCombos();
    m_model.SetScalePlots(left, index);
    m_cursors.SelectCursorPlot(index, true, nullptr);
    m_mouse.SetMode(0);
    if (m_cursors.Cursor2Plot() != -1)
        m_cursors.SelectCursor2Plot(nullptr, true);
    notifyHasNewDataToSave();
    RepaintGraph(0);
    ResizeScaleCombos();
}

void CGraphWindow::setFourierGraph(int fourierKey, int frequencyKey)
{
    QList<int> keys {fourierKey, frequencyKey};
    AddPlotsFromKeyArray(keys);
    CGraphPlot frequencies = GetPlot(1);
    if (frequencies.m_key != -1) {
        m_model.SetXAxis(&frequencies, false, 1);
        SetGraphType(2);
        SetAxisMinMax(-1, frequencies.m_min, frequencies.m_max, true);
        m_model.SetXPlotIndex(1);
    }
    AutoScaleAllAxis(false);
    m_cursors.SelectCursorPlot(-1, false, nullptr);
    update();
    BuildScaleCombos();
    SelectScaleCombos();
    ResizeScaleCombos();
    lockGraph(true);
}

void CGraphWindow::AddPlotsFromKeyArray(QList<int>& keys)
{
    for (int key : keys) {
        if (key == -1)
            continue;
        const CDataBranch* series = m_dataManager->GetDataBranch(key);
        if (!series)
            continue;
        AddPlot(PlotOfSeries(key, *series));
        notifyHasNewDataToSave();
    }
    // The choosers list every plot under its title, each entry mapped to its plot.
    BuildScaleCombos();
    m_ranges.ResetScales(m_timerGraph);
    AutoScaleAllAxis(false);
    RepaintGraph(0);
    ResizeScaleCombos();
}

// ---------------------------------------------------------------- drag and drop

void CGraphWindow::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
    if (m_locked || !event->mimeData()->hasText() || LoggerIsRunning() || m_videoPlayback)
        return;
    const CDataBranch* reference = nullptr;
    if (m_model.HasPlots()) {
        reference = GetDataBranch(0);
        if (!reference)
            return;
    }
    for (int key : DraggedKeys(event->mimeData()->text())) {
        const CDataBranch* series = key == -1 ? nullptr : m_dataManager->GetDataBranch(key);
        if (!series)
            return;
        if (reference
            && (!CompatibleKinds(series->m_Kind, reference->m_Kind)
                || series->m_SampleInterval != reference->m_SampleInterval))
            return;
    }
    event->acceptProposedAction();
}

void CGraphWindow::dropEvent(QDropEvent* event)
{
    event->ignore();
    if (LoggerIsRunning() || m_locked || !event->mimeData()->hasText())
        return;
    const QPoint position = event->posF().toPoint();
    int added = 0;
    bool videoAsked = false;
    for (int key : DraggedKeys(event->mimeData()->text())) {
        const CDataBranch* series = key == -1 ? nullptr : m_dataManager->GetDataBranch(key);
        if (!series)
            continue;
        event->acceptProposedAction();
        AddPlot(PlotOfSeries(key, *series));
        ++added;
        if (series->m_Kind == SpecialSensorTimer) {
            SetGraphType(3);
            m_timerGraph = true;
        }
        notifyHasNewDataToSave();
        const CDataFolder* run = m_dataManager->GetDataFolder(series->m_OwnerKey);
        if (!videoAsked && run && !run->m_VideoFile.isEmpty() && !run->m_VideoFrames.isEmpty()) {
            videoAsked = true;
            WindowsManager().OpenVideoWindow(run->m_VideoFile, run->m_Key);
        }
    }
    if (added == 0)
        return;
    m_ranges.ResetScales(m_timerGraph);
    AutoScaleAllAxis(false);
    RepaintGraph(0);
    BuildScaleCombos();
    ResizeScaleCombos();
    // One series dropped on the X scale becomes the X axis.
    if (added == 1 && m_model.GraphType() != 3 && CheckMouseInScale(position) == -1) {
        const int last = m_model.PlotCount() - 1;
        CGraphPlot plot = GetPlot(last);
        m_model.SetXPlotIndex(last);
        SetXPlot(&plot, false, last);
        SetGraphType(2);
        SetAxisMinMax(-1, plot.m_min, plot.m_max, true);
        ResizeScaleCombos();
        update();
    }
}

// ---------------------------------------------------------------- series deleted

void CGraphWindow::RemovePlot(int index)
{
    if (index < 0 || index >= m_model.PlotCount())
        return;
    const bool xAxis = m_model.RemovePlot(index);
    m_cursors.PlotRemoved(index);
    // Indexes of plots after the removed one move down; those of the removed
    // plot name nothing any more.
    m_drags.PlotRemoved(index);
    m_annotations.PlotRemoved(index);
    // Back on the time axis, the X range follows the data.
    if (xAxis && m_model.HasPlots())
        AutoScaleXAxis(LoggerIsRunning(), 0);
}

void CGraphWindow::DataDeleted(int key)
{
    m_plotsChanging = true;
    bool removed = false;
    for (int i = m_model.PlotCount() - 1; i >= 0; --i) {
        if (m_model.Plots().at(i).m_key != key)
            continue;
        RemovePlot(i);
        removed = true;
        i = m_model.PlotCount();
    }
    // An X axis no plot carries any more.
    if (m_model.XKey() == key) {
        m_model.ResetXAxis();
        if (m_model.GraphType() == 2)
            SetGraphType(1);
        removed = true;
    }
    if (removed) {
        m_cursors.SelectCursorPlot(-1, false, nullptr);
        m_cursors.SelectCursor2Plot(nullptr, true);
        BuildScaleCombos();
        ResizeScaleCombos();
        update();
    }
    m_plotsChanging = false;
}
