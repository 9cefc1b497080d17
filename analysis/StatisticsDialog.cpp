#include "analysis/StatisticsDialog.h"

#include "analysis/Functions.h"
#include "ui_StatisticsDialog.h"
#include "windowbase/PromptService.h"
#include "windowbase/ReadingOrder.h"

#include <QLayout>

#include <QtConcurrent>

namespace {

QString Number(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

} // namespace

StatisticsDialog::StatisticsDialog(CFunctions& functions, QWidget* parent)
    : QDialog(parent)
    , m_Functions(functions)
    , m_ui(new Ui::StatisticsDialog)
{
    m_ui->setupUi(this);
    // A busy indicator: nothing tells how far a computation has come.
    m_ui->progressBar->setMinimum(0);
    m_ui->progressBar->setMaximum(0);
}

// The watcher lets go of a computation still running without waiting for
// it; the series it reads may go once the reading is revoked.
StatisticsDialog::~StatisticsDialog()
{
    m_Source.Revoke();
}

void StatisticsDialog::init(int key, int start, int end, double multiplier, const QString& unit)
{
    m_ui->progressBar->show();
    m_ui->resultGrid->hide();
    connect(m_ui->closeButton, &QPushButton::clicked, this, &StatisticsDialog::onClose);
    connect(&m_Watcher, &QFutureWatcher<CStatisticsInfo>::finished, this, &StatisticsDialog::ResultReady);
    // The title says which series the figures describe.
    const QString name = m_Functions.SeriesName(key);
    setWindowTitle(name.isEmpty() ? tr("Statistics") : tr("Statistics - %1").arg(name));
    m_Source = m_Functions.StatisticsSource(key, start, end);
    m_Multiplier = multiplier;
    m_Unit = unit.isEmpty() ? m_Source.Unit() : unit;
    const CStatisticsSource source = m_Source;
    m_Watcher.setFuture(QtConcurrent::run([source]() { return CFunctions::FunctionStatistics(source); }));
}

void StatisticsDialog::ResultReady()
{
    const CStatisticsInfo info = m_Watcher.result();
    m_ui->progressBar->hide();
    m_ui->resultGrid->show();

    const double m = m_Multiplier;
    const QString unit = m_Unit.isEmpty() ? QString() : QLatin1Char(' ') + m_Unit;
    // A figure with its unit reads as written in every language.
    const auto value = [&](double v) { return LeftToRight(Number(v * m) + unit); };
    m_ui->averageLabel->setText(value(info.mean));
    m_ui->medianLabel->setText(value(info.median));
    m_ui->stdevLabel->setText(tr("%1 (population: divided by n)").arg(value(info.standardDeviation)));
    m_ui->minLabel->setText(value(info.min));
    m_ui->maxLabel->setText(value(info.max));
    m_ui->sumLabel->setText(value(info.sum));
    m_ui->samplesLabel->setText(QString::number(info.count));

    // Samples taken by hand have no interval: no rate, and no time to take an area over.
    const bool timed = info.rate > 0.0;
    m_ui->rateTitleLabel->setVisible(timed);
    m_ui->rateLabel->setVisible(timed);
    m_ui->areaTitleLabel->setVisible(timed);
    m_ui->areaLabel->setVisible(timed);
    if (timed) {
        const QString areaUnit = m_Unit.isEmpty() ? tr("s") : m_Unit + QLatin1Char('*') + tr("s");
        m_ui->areaLabel->setText(LeftToRight(Number(info.area * m) + QLatin1Char(' ') + areaUnit));
        m_ui->rateLabel->setText(QStringLiteral("%1 %2").arg(Number(info.rate), tr("Samples per second")));
    }
    // The figures take more room than the busy bar, in some languages much
    // more: grown to them now (the grid's layout first, which then asks the
    // dialog's for room), the dialog is centred on its window again rather
    // than growing to the right of where it opened.
    const QSize before = size();
    m_ui->resultGrid->layout()->activate();
    layout()->activate();
    if (isVisible() && size() != before)
        CPromptService::CentreOnWindow(*this);
}

void StatisticsDialog::onClose()
{
    done(0);
}
