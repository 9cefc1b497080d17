// Random bytes as the sharing service's answer: decoded as the client decodes a
// body, read by the response parser, and every value it yields written back as
// a response, so both the reader and the writer see what a peer can send.

#include "sharing/MaiaObject.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

struct Fixture {
    int argc = 1;
    char name[5] = "fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication app {argc, argv};

    Fixture()
    {
        // Warnings about values without XML-RPC form would only slow the search.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;

    QByteArray body(reinterpret_cast<const char*>(data), int(size));
    const int nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);

    auto* call = new MaiaObject;
    QObject::connect(call, &MaiaObject::aresponse, [](QVariant& value, QNetworkReply*) {
        (void)MaiaObject::unsupportedType(value);
        (void)MaiaObject::prepareResponse(value);
    });
    QObject::connect(call, &MaiaObject::fault, [](int, const QString& text, QNetworkReply*) { (void)text.size(); });
    call->parseResponse(QString::fromUtf8(body), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
