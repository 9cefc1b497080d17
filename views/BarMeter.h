#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

class QPainter;

// The bar: a vertical bar filled from the bottom to the value, with ticks and
// labels along its right edge. The meters view sets its fields and calls
// drawMeter from its own paint event; it paints the whole view. The widget
// itself shows nothing.
class CBarMeter : public QWidget
{
    Q_OBJECT

public:
    explicit CBarMeter(QWidget* parent);

    void drawMeter();
    // Ticks and labels beside the bar. Labels that do not fit beside the ticks
    // make the scale font smaller, for them and for the labels that follow.
    // Nothing while the minimum is not below the maximum.
    void DrawScale(QPainter* painter, QRect bar, QColor color);
    // Nine evenly spaced ticks with 6-digit labels; not used by the bar.
    void drawScales(QPainter* painter, QRect bar);
    // The point size at which text fits the width: the font's own, or smaller
    // one point at a time, down to 1.
    static int getPointSizeForTextToFit(const QString& text, QFont font, int width);

    double minimum() const { return m_Min; }
    double maximum() const { return m_Max; }
    void setMinimum(double min) { m_Min = min; }
    void setMaximum(double max) { m_Max = max; }
    void setRange(double min, double max)
    {
        m_Min = min;
        m_Max = max;
    }
    void setBarGeometry(int left, int top, double width, double height);
    QRect barRect() const;
    double barHeight() const { return m_Height; }
    double filledHeight() const { return m_FilledHeight; }
    void setFilledHeight(double height) { m_FilledHeight = height; }
    const QFont& scaleFont() const { return m_ScaleFont; }
    void setScalePointSize(int size) { m_ScaleFont.setPointSize(size); }
    void setBackgroundImage(const QImage* image) { m_pBackground = image; }
    const QImage* backgroundImage() const { return m_pBackground; }

private:
    QColor m_FillColor = QColor(255, 255, 255);
    QColor m_ScaleColor = Qt::white;
    QColor m_Tint = QColor(255, 0, 0, 100); // over the filled part
    QFont m_ScaleFont;
    int m_Left = 0;
    int m_Top = 0;
    double m_Width = 50.0;
    double m_Height = 200.0;
    double m_FilledHeight = 0.0; // pixels from the bottom
    double m_Min = 0.0;
    double m_Max = 0.0;
    const QImage* m_pBackground = nullptr; // the view's
    QImage m_Strip; // the texture of the filled part
};
