#pragma once

// The texts a graph shows of a series beside its values: after the first
// cursor's read-out and in the header of the series' CSV column.

#include <QString>

class CDataBranch;
class CGraphPlot;

namespace SeriesTexts {

// The series' description, a fit's goodness written R² also where an older
// file wrote it "R^2" or "RI".
QString Description(const CDataBranch& series);

// The header of a plot's CSV column: its name, the unit its values are stored
// in, and its series' description unless that only repeats the name (as a
// function result's does).
QString CsvHeader(const CGraphPlot& plot, const CDataBranch* series);

} // namespace SeriesTexts
