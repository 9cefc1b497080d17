#pragma once

#include <QString>

// The experiment length shown under the rate and duration choosers, from its
// total in seconds: below a minute the seconds themselves (six significant
// digits), else whole days, hours, minutes and seconds, the leading unit always
// and each later one only when it is above 0 ("1 days 1 seconds"). The total is
// single precision because the set-up computes it so; the whole numbers are
// truncated. Unit words are translated in the context "CFullSetupWindow" and
// stay plural, as the product always showed them.
QString ExperimentLengthText(float seconds);
