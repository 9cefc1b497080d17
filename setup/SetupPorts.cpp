/*
 * Turns a logger port into its connector's number and text. The partner test and the text both go
 * through ExternalNumber, so the threshold is applied in one place.
 */
#include "setup/SetupPorts.h"

namespace SetupPorts {

namespace {
constexpr int FirstConnectorPort = 6;
}

int Threshold(bool lowRateModel)
{
    return lowRateModel ? 8 : FirstConnectorPort;
}

int ExternalNumber(int port, bool lowRateModel)
{
    if (port < Threshold(lowRateModel))
        return 0;
    return (port - FirstConnectorPort) / 2 + 1;
}

bool ArePartners(int first, int second, bool lowRateModel)
{
    // Order matters: 6 and 7 are partners, but 7 and 6 are not.
    return ExternalNumber(first, lowRateModel) > 0 && first % 2 == 0 && second == first + 1;
}

QString ExternalText(int port, bool lowRateModel, bool shared)
{
    const int number = ExternalNumber(port, lowRateModel);
    if (number == 0)
        return QString();
    QString text = QString::number(number);
    if (shared)
        text += port % 2 ? QStringLiteral("-2") : QStringLiteral("-1");
    return text;
}

} // namespace SetupPorts
