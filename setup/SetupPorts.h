#pragma once

// How the set-up numbers the external ports of the wireless/USB logger family,
// one rule for the full window's port badges and the minimal window's summary
// rows. From logger port 6 on, each pair of ports (6 and 7, 8 and 9, ...) is
// one connector numbered (port - 6) / 2 + 1; its even port is the first
// channel and its odd port the second. Ports below the threshold (8 on the
// low-rate model, which has no connector on ports 6 and 7, else 6) carry no
// number.

#include <QString>

namespace SetupPorts {

int Threshold(bool lowRateModel);
// The connector's number, or 0 for a port below the threshold.
int ExternalNumber(int port, bool lowRateModel);
// The two channels of one numbered connector, the even port first.
bool ArePartners(int first, int second, bool lowRateModel);
// The connector's number as shown: empty below the threshold; when both of the
// connector's channels are in use, "-1" follows it for the even port and "-2"
// for the odd one.
QString ExternalText(int port, bool lowRateModel, bool shared);

} // namespace SetupPorts
