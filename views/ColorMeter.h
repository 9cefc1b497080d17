#pragma once

#include <QColor>
#include <QWidget>

class QImage;

// The colour patch: a rounded rectangle in the base colour's hue, black at the
// minimum and at full brightness at the maximum. The meters view sets its
// fields and calls drawMeter from its own paint event; it paints the whole
// view. The widget itself shows nothing.
class CColorMeter : public QWidget
{
    Q_OBJECT

public:
    explicit CColorMeter(QWidget* parent);

    void drawMeter();
    // The colour the patch is painted with.
    QColor patchColor() const;

    double minimum() const { return m_Min; }
    double maximum() const { return m_Max; }
    void setMinimum(double min) { m_Min = min; }
    void setMaximum(double max) { m_Max = max; }
    void setRange(double min, double max)
    {
        m_Min = min;
        m_Max = max;
    }
    int value() const { return m_Value; }
    // 0 to 255, the brightness.
    void setValue(int value) { m_Value = qBound(0, value, 255); }
    void setCornerRadius(int radius) { m_CornerRadius = radius; }
    int cornerRadius() const { return m_CornerRadius; }
    void setBackgroundImage(const QImage* image) { m_pBackground = image; }
    const QImage* backgroundImage() const { return m_pBackground; }

private:
    QColor m_FillColor = Qt::white;
    QColor m_BaseColor = Qt::red; // its hue and saturation stay
    int m_Value = 0;
    double m_Min = 0.0;
    double m_Max = 0.0;
    int m_CornerRadius = 25;
    const QImage* m_pBackground = nullptr; // the view's
};
