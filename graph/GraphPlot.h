#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QDataStream;

// A text label attached to one sample of a plot. The leader line runs from the
// sample's point at the angle (radians) for the distance (pixels) to the text box.
class CGraphTextAnnotation
{
public:
    CGraphTextAnnotation() = default;
    CGraphTextAnnotation(int sampleIndex, const QString& text, double angle, double distance)
        : m_sampleIndex(sampleIndex)
        , m_text(text)
        , m_angle(angle)
        , m_distance(distance)
    { }

    int SampleIndex() const { return m_sampleIndex; }
    const QString& Text() const { return m_text; }
    double Angle() const { return m_angle; }
    double Distance() const { return m_distance; }
    void SetText(const QString& text) { m_text = text; }

    // Where the label's text is centred for a sample drawn at sample: at the
    // end of the leader line, the distance along the angle.
    QPoint LabelCentre(QPoint sample) const;
    // Where the leader line from sample ends: short of the label, and further
    // short below the sample, where the box hangs lower.
    QPoint LeaderEnd(QPoint sample) const;
    // Turns and stretches the leader line from sample so that the label is
    // centred at centre.
    void CentreAt(QPoint sample, QPoint centre);

    // The annotation's record of a graph block, tags 32 bits wide: the leading
    // tag (written by the plot) and the record up to its end tag. The reader is
    // called after the leading tag; 0 at the end tag, -4 when the stream ends first.
    void saveToFile(QDataStream* stream) const;
    int loadFromFile(QDataStream* stream);

private:
    int m_sampleIndex = 0;
    QString m_text;
    double m_angle = 0.0;
    double m_distance = 0.0;
};

// One plotted series with its own Y range and look; also the graph's X-axis
// record. A value record: the graph hands out copies and takes whole records back.
class CGraphPlot
{
public:
    CGraphPlot();

    // Every field back to its default, except the annotations.
    void init();
    // As the X-axis record: the key, range, name, unit, autoscale flag and
    // colour of plot, the plot that serves as X axis.
    void TakeAxisOf(const CGraphPlot& plot);
    // The text a scale and the choosers give the plot: name(unit with
    // prefix), the unit read left to right in every language.
    QString Title() const;
    // The unit as the labels show it, and as the values are stored, its
    // prefix in front.
    QString ShownUnit() const;
    QString StoredUnit() const;
    // Shows its values as plot does: the unit, both prefixes, the labels'
    // decimals and notation, and the rate code.
    void ShowValuesAs(const CGraphPlot& plot);
    // The factor from the stored values to those the labels show.
    double Multiplier() const;

    int GetNumAnnotations() const { return m_annotations.size(); }
    void AddAnnotation(const CGraphTextAnnotation& annotation) { m_annotations.append(annotation); }
    // Out of range: nothing.
    void RemoveAnnotation(int index);
    // Out of range: an empty label.
    CGraphTextAnnotation GetAnnoation(int index) const;
    // Out of range: nothing.
    void SetAnnotation(int index, const CGraphTextAnnotation& annotation);

    // The plot's record of a graph block, with its annotations. The reader is
    // called after the record's start tag; 0 at the end tag, -4 when the stream
    // ends first.
    void saveToFile(QDataStream* stream) const;
    int loadFromFile(QDataStream* stream);

    int Key() const { return m_key; }
    const QString& Name() const { return m_name; }
    const QString& Unit() const { return m_unit; }
    bool AutoScale() const { return m_autoScale; }
    float Min() const { return m_min; }
    float Max() const { return m_max; }
    int UnitPrefix() const { return m_unitPrefix; }
    int DataUnitPrefix() const { return m_dataUnitPrefix; }
    int Decimals() const { return m_decimals; }
    bool Scientific() const { return m_scientific; }
    QColor Color() const { return m_color; }
    int LineStyle() const { return m_lineStyle; }
    bool Visible() const { return m_visible; }
    int RateCode() const { return m_rateCode; }

    void SetKey(int key) { m_key = key; }
    void SetName(const QString& name) { m_name = name; }
    void SetUnit(const QString& unit) { m_unit = unit; }
    void SetAutoScale(bool autoScale) { m_autoScale = autoScale; }
    void SetRange(float min, float max)
    {
        m_min = min;
        m_max = max;
    }
    void SetUnitPrefix(int prefix) { m_unitPrefix = prefix; }
    void SetDataUnitPrefix(int prefix) { m_dataUnitPrefix = prefix; }
    void SetDecimals(int decimals) { m_decimals = decimals; }
    void SetScientific(bool scientific) { m_scientific = scientific; }
    void SetColor(const QColor& color) { m_color = color; }
    void SetLineStyle(int style) { m_lineStyle = style; }
    void SetVisible(bool visible) { m_visible = visible; }
    void SetRateCode(int rateCode) { m_rateCode = rateCode; }

private:
    int m_key; // series key in the run data store; -1 none (X record: the time axis)
    QString m_name;
    QString m_unit;
    bool m_autoScale; // the Y range follows the data
    // The plot's Y range in the stored unit of its series (X record: the X
    // range). min above max (1, -1) marks a range auto-scaling has still to find.
    float m_min;
    float m_max;
    int m_unitPrefix; // unit-prefix code the scale labels show
    int m_dataUnitPrefix; // unit-prefix code of the stored values
    int m_decimals; // the Y labels start from this many decimals
    bool m_scientific;
    QColor m_color;
    int m_lineStyle; // 0 solid, 1 dashed, 2 solid with dots, 3 dots only
    bool m_visible; // drawn, auto-scaled and listed; false for the plot serving as X axis
    int m_rateCode; // UiRateCode of the series
    QList<CGraphTextAnnotation> m_annotations;
};

// A curve the user predicts by clicking points.
class CPredictPlot
{
public:
    CPredictPlot() = default;
    // A curve of no points in colour over the Y range min to max; the range
    // is its own, not auto-scaled.
    CPredictPlot(const QColor& colour, float min, float max)
        : m_dragMax(max)
    {
        m_plot.SetColor(colour);
        m_plot.SetAutoScale(false);
        m_plot.SetRange(min, max);
    }

    const CGraphPlot& Plot() const { return m_plot; }
    const QList<float>& XValues() const { return m_xValues; }
    const QList<float>& YValues() const { return m_yValues; }

    // The points, X and Y alike.
    int Count() const { return m_xValues.size(); }
    void AddPoint(float x, float y)
    {
        m_xValues.append(x);
        m_yValues.append(y);
    }
    void Clear()
    {
        m_xValues.clear();
        m_yValues.clear();
    }

    // A drag of a Y scale stretches the curve's range from the maximum it
    // had when the drag began.
    void StartScaleDrag() { m_dragMax = m_plot.Max(); }
    void DragScale(float ratio) { m_plot.SetRange(m_plot.Min(), ratio * m_dragMax); }

private:
    CGraphPlot m_plot; // look and Y range
    float m_dragMax = 0.0f; // the Y maximum when a drag of a Y scale began
    QList<float> m_xValues;
    QList<float> m_yValues; // NoSampleValue where no point was given
};

// A plot index after plot removed has left the list: -1 for the removed plot,
// one less for a plot after it.
inline int FollowRemoval(int plotIndex, int removed)
{
    return plotIndex == removed ? -1 : (plotIndex > removed ? plotIndex - 1 : plotIndex);
}

// One bar as last drawn on a bar graph, for the tool tip over it.
class CBarData
{
public:
    QRect m_rect;
    double m_value = 0.0;
};
