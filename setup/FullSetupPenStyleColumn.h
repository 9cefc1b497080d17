#pragma once

// The Plot cell of the full set-up table: how the series of the measurement
// the row shows is drawn, chosen from four pictures (solid line, dashed line,
// line with dots, dots). The user's choice, also of the style already shown,
// is reported to the set-up controller; the program's selection is not.

#include <QWidget>

class QComboBox;
class QVBoxLayout;

class FullSetupPenStyleColumn : public QWidget
{
    Q_OBJECT

public:
    enum PenStyle { SolidLine = 0, DashedLine = 1, LineWithDots = 2, DotsOnly = 3 };

    explicit FullSetupPenStyleColumn(int channel, QWidget* parent = nullptr);

    void init();
    // Shows the style without reporting it.
    void setPlotStyle(int style);
    int plotStyle() const;
    void setDisabled(bool disabled);
    void setMeasurementIndex(int index) { m_measurementIndex = index; }
    int measurementIndex() const { return m_measurementIndex; }
    void setBackgroundColor(const QColor& color);
    int channel() const { return m_index; }
    QComboBox* combo() const { return m_combo; }

public slots:
    void comboModified(int index);

signals:
    void PenStyleModified(int style, int index, int measurement);

private:
    QVBoxLayout* m_layout;
    int m_index;
    int m_measurementIndex = 0;
    int m_style = SolidLine; // the style the user chose last
    QComboBox* m_combo;
};
