#include "graph/SeriesTexts.h"

#include "core/DataBranch.h"
#include "graph/GraphPlot.h"

namespace SeriesTexts {

QString Description(const CDataBranch& series)
{
    QString text = series.Description();
    text.replace(QLatin1String("R^2"), QStringLiteral("R\u00B2"));
    // The fits' equations of earlier versions: ",  RI = 0.987".
    text.replace(QLatin1String(",  RI = "), QStringLiteral(",  R\u00B2 = "));
    return text;
}

QString CsvHeader(const CGraphPlot& plot, const CDataBranch* series)
{
    // The cells hold the stored values: the unit names their prefix.
    QString header = plot.Name();
    if (!plot.Unit().isEmpty())
        header += QLatin1Char('(') + plot.StoredUnit() + QLatin1Char(')');
    const QString description = series ? Description(*series) : QString();
    if (!description.isEmpty() && description != plot.Name())
        header += QLatin1Char(' ') + description;
    return header;
}

} // namespace SeriesTexts
