#pragma once

#include <QString>

// The experiment length shown under the rate and duration choosers, from its
// total in seconds: below a minute the seconds themselves (six significant
// digits), else whole days, hours, minutes and seconds, the leading unit always
// and each later one only when it is above 0 ("1 day 1 second"). The total is
// single precision because the set-up computes it so; the whole numbers are
// truncated. Each count takes the form its language gives that number ("1
// minute", "2 minutes"; Russian "1 минута", "2 минуты", "5 минут"), translated
// in the context "CFullSetupWindow"; a number of seconds with a fraction takes
// the form of its own text. The parts are joined as the language joins them
// (no space in Japanese and Chinese).
QString ExperimentLengthText(float seconds);
