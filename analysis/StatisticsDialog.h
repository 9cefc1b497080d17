#pragma once

#include "analysis/Statistics.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QString>

#include <memory>

class CFunctions;
namespace Ui {
class StatisticsDialog;
}

// The statistics of the range between the graph's cursors on the selected
// plot: average, median, standard deviation, minimum, maximum, sum, area,
// number of samples and rate. The samples are read and computed on the
// thread pool behind a busy bar, the window going on meanwhile; Close ends
// the dialog at any time: it revokes the reading, waiting for a piece being
// read at most, so the series may be deleted at once, and a computation
// still running ends with nobody waiting for it. The caller runs the dialog
// modally (CPromptService::Exec); it ends with 0.
class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StatisticsDialog(CFunctions& functions, QWidget* parent = nullptr);
    ~StatisticsDialog() override;

    // key: the series of the selected plot; start, end: the cursors' sample
    // indexes in either order (-1 when not placed: the whole series).
    // multiplier and unit: how the graph shows the plot's values, when it
    // shows them with another unit prefix than they are stored with; by
    // default the stored values in the series' unit.
    void init(int key, int start, int end, double multiplier = 1.0, const QString& unit = QString());

private slots:
    void ResultReady();
    void onClose();

private:
    CFunctions& m_Functions;
    std::unique_ptr<Ui::StatisticsDialog> m_ui;
    QFutureWatcher<CStatisticsInfo> m_Watcher;
    CStatisticsSource m_Source; // the reading the computation does
    double m_Multiplier = 1.0;
    QString m_Unit;
};
