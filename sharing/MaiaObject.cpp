#include "sharing/MaiaObject.h"

#include "sharing/MaiaFault.h"

#include <QDateTime>
#include <QDomImplementation>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUuid>
#include <QXmlStreamReader>
#include <QtDebug>

#include <string.h>

namespace {

// Arrays and structs nested deeper than this read as invalid values: a peer's
// document must not be able to exhaust the stack through recursion.
constexpr int MaxNesting = 64;

// Qt's DOM parser recurses once per element level and overflows the stack
// some ten thousand levels down; no XML-RPC document comes near this.
constexpr int MaxDocumentDepth = 512;

const QString ValueTag = QStringLiteral("value");

// Texts are written as they are. Qt's own check of characters takes each half
// of a character outside the basic plane for an invalid character and would
// drop it (or the whole text); every text is checked here instead
// (MaiaObject::canCarry), and one XML cannot carry is never written.
void writeTextsWhole()
{
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::AcceptInvalidChars);
}

bool isCarriedCharacter(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

bool isWritable(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
        return true;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid();
    default:
        return false;
    }
}

QString typeNameOf(const QVariant& value)
{
    return value.isValid() ? QString::fromLatin1(value.typeName()) : QStringLiteral("invalid");
}

QDomElement textElement(QDomDocument& doc, const QString& tag, const QString& text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(doc.createTextNode(text));
    return element;
}

// The first element named exactly name below root, in document order. A walk
// without recursion, as the peer decides how deep the tree is.
QDomElement firstDescendant(const QDomNode& root, const QString& name)
{
    QDomNode node = root.firstChild();
    while (!node.isNull()) {
        if (node.isElement() && node.toElement().tagName() == name)
            return node.toElement();
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node != root && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == root)
            break;
        node = node.nextSibling();
    }
    return QDomElement();
}

QVariant readValue(const QDomElement& element, int depth)
{
    if (element.tagName().toLower() != ValueTag)
        return QVariant();
    const QDomNode first = element.firstChild();
    if (!first.isElement())
        return element.text();
    const QDomElement typed = first.toElement();
    const QString type = typed.tagName().toLower();
    if (type == QLatin1String("string"))
        return typed.text();
    if (type == QLatin1String("i4") || type == QLatin1String("int"))
        return typed.text().toInt(nullptr, 10);
    if (type == QLatin1String("double"))
        return typed.text().toDouble();
    if (type == QLatin1String("boolean")) {
        const QString text = typed.text();
        return text.toLower() == QLatin1String("true") || text == QLatin1String("1");
    }
    if (type == QLatin1String("base64"))
        return QByteArray::fromBase64(typed.text().toLatin1());
    if (type == QLatin1String("datetime") || type == QLatin1String("datetime.iso8601"))
        return MaiaObject::dateTimeFromText(typed.text());
    if (type == QLatin1String("array")) {
        if (depth >= MaxNesting)
            return QVariant();
        QList<QVariant> list;
        const QDomNode data = typed.firstChild();
        for (QDomNode child = data.firstChild(); !child.isNull(); child = child.nextSibling())
            list.append(readValue(child.toElement(), depth + 1));
        return list;
    }
    if (type == QLatin1String("struct")) {
        if (depth >= MaxNesting)
            return QVariant();
        QMap<QString, QVariant> map;
        for (QDomNode member = typed.firstChild(); !member.isNull(); member = member.nextSibling()) {
            const QString name = firstDescendant(member, QStringLiteral("name")).text();
            map[name] = readValue(firstDescendant(member, ValueTag), depth + 1);
        }
        return map;
    }
    return QVariant(); // "nil" and unknown types
}

} // namespace

MaiaObject::MaiaObject(QObject* parent)
    : QObject(parent)
{ }

MaiaObject::~MaiaObject() = default;

QDomProcessingInstruction MaiaObject::xmlDeclaration(QDomDocument& doc)
{
    return doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
}

QString MaiaObject::dateTimeText(const QDateTime& value)
{
    // The suffix comes from the value's own offset, not from hour numbers, so
    // it is the same at 00:30 as at noon. A zone with a half-hour part keeps
    // its whole hours (UTC+5:30 gives -5 all day): the service's form has no
    // minutes.
    const int hours = -(value.offsetFromUtc() / 3600);
    const QString suffix = hours > 0 ? QStringLiteral("+%1").arg(hours) : QStringLiteral("-%1").arg(-hours);
    return value.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")) + suffix;
}

QDateTime MaiaObject::dateTimeFromText(const QString& text)
{
    static const QRegularExpression own(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2})([+-])(\\d{1,2})$"));
    const QRegularExpressionMatch match = own.match(text);
    if (match.hasMatch()) {
        const QDateTime wall = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"));
        if (!wall.isValid())
            return QDateTime();
        // The suffix is UTC minus local, so "-2" means two hours east of UTC.
        const int hours = match.captured(3).toInt();
        const int offset = (match.captured(2) == QLatin1String("-") ? hours : -hours) * 3600;
        return QDateTime(wall.date(), wall.time(), Qt::OffsetFromUTC, offset).toLocalTime();
    }
    return QDateTime::fromString(text, QStringLiteral("yyyyMMdd'T'hh:mm:ss"));
}

bool MaiaObject::readDocument(const QString& text, QDomDocument* doc, QString* message, int* line)
{
    // A pass of the stream reader, which keeps no stack of its own, before the
    // DOM parser sees the text. A text that is not well formed is left for the
    // DOM parser to report.
    QXmlStreamReader scan(text);
    int depth = 0;
    while (!scan.atEnd()) {
        const QXmlStreamReader::TokenType token = scan.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxDocumentDepth) {
            *message = QStringLiteral("nested deeper than %1 levels").arg(MaxDocumentDepth);
            *line = int(scan.lineNumber());
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return doc->setContent(text, message, line);
}

QDomElement MaiaObject::writeValue(QDomDocument& doc, const QVariant& value)
{
    writeTextsWhole();
    if (!isWritable(value)) {
        qWarning("XML-RPC: a value of type %s has no XML-RPC form and is left out", qPrintable(typeNameOf(value)));
        return QDomElement();
    }
    // Never the text itself in the warning: it may be a password.
    if (value.userType() == QMetaType::QString && !canCarry(value.toString())) {
        qWarning("XML-RPC: a text holding a character XML cannot carry is left out");
        return QDomElement();
    }
    QDomElement element = doc.createElement(ValueTag);
    switch (value.userType()) {
    case QMetaType::Bool:
        element.appendChild(textElement(doc, QStringLiteral("boolean"), value.toBool() ? "1" : "0"));
        break;
    case QMetaType::Int:
        element.appendChild(textElement(doc, QStringLiteral("int"), QString::number(value.toInt())));
        break;
    case QMetaType::Double:
        element.appendChild(textElement(doc, QStringLiteral("double"), QString::number(value.toDouble(), 'g', 6)));
        break;
    case QMetaType::QString:
        element.appendChild(textElement(doc, QStringLiteral("string"), value.toString()));
        break;
    case QMetaType::QByteArray:
        element.appendChild(textElement(doc, QStringLiteral("base64"), QString::fromLatin1(value.toByteArray().toBase64())));
        break;
    case QMetaType::QDateTime:
        element.appendChild(textElement(doc, QStringLiteral("dateTime.iso8601"), dateTimeText(value.toDateTime())));
        break;
    case QMetaType::QVariantList: {
        QDomElement array = doc.createElement(QStringLiteral("array"));
        QDomElement data = doc.createElement(QStringLiteral("data"));
        array.appendChild(data);
        for (const QVariant& entry : value.toList()) {
            const QDomElement inner = writeValue(doc, entry);
            if (!inner.isNull())
                data.appendChild(inner);
        }
        element.appendChild(array);
        break;
    }
    case QMetaType::QVariantMap: {
        QDomElement structure = doc.createElement(QStringLiteral("struct"));
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!canCarry(it.key())) {
                qWarning("XML-RPC: a member whose name holds a character XML cannot carry is left out");
                continue;
            }
            QDomElement member = doc.createElement(QStringLiteral("member"));
            member.appendChild(textElement(doc, QStringLiteral("name"), it.key()));
            const QDomElement inner = writeValue(doc, it.value());
            if (!inner.isNull())
                member.appendChild(inner);
            structure.appendChild(member);
        }
        element.appendChild(structure);
        break;
    }
    }
    return element;
}

QDomElement MaiaObject::toXml(QVariant arg)
{
    QDomDocument doc;
    return writeValue(doc, arg);
}

QVariant MaiaObject::fromXml(const QDomElement& element)
{
    return readValue(element, 0);
}

QString MaiaObject::unsupportedType(const QVariant& value)
{
    if (!isWritable(value))
        return typeNameOf(value);
    if (value.userType() == QMetaType::QVariantList)
        return unsupportedType(value.toList());
    if (value.userType() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (const QVariant& entry : map) {
            const QString name = unsupportedType(entry);
            if (!name.isEmpty())
                return name;
        }
    }
    return QString();
}

bool MaiaObject::canCarry(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        uint c = text.at(i).unicode();
        // A character outside the basic plane is a high half and a low half
        // together; either half alone is no character at all.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (!isCarriedCharacter(c))
            return false;
    }
    return true;
}

bool MaiaObject::canCarry(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return canCarry(value.toString());
    case QMetaType::QVariantList:
        for (const QVariant& entry : value.toList())
            if (!canCarry(entry))
                return false;
        return true;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (!canCarry(it.key()) || !canCarry(it.value()))
                return false;
        return true;
    }
    default:
        return true;
    }
}

QString MaiaObject::unsupportedType(const QList<QVariant>& values)
{
    for (const QVariant& value : values) {
        const QString name = unsupportedType(value);
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

QString MaiaObject::prepareCall(QString method, QList<QVariant> args)
{
    QDomDocument doc;
    doc.appendChild(xmlDeclaration(doc));
    QDomElement call = doc.createElement(QStringLiteral("methodCall"));
    doc.appendChild(call);
    call.appendChild(textElement(doc, QStringLiteral("methodName"), method));
    QDomElement params = doc.createElement(QStringLiteral("params"));
    call.appendChild(params);
    for (const QVariant& arg : args) {
        QDomElement param = doc.createElement(QStringLiteral("param"));
        const QDomElement value = writeValue(doc, arg);
        if (!value.isNull())
            param.appendChild(value);
        params.appendChild(param);
    }
    return doc.toString(1);
}

QByteArray MaiaObject::prepareCallBytes(QString method, QList<QVariant> args, int secretArg)
{
    if (secretArg < 0 || secretArg >= args.size() || args.at(secretArg).userType() != QMetaType::QString)
        return prepareCall(method, args).toUtf8();
    // The document is written around a stand-in, which the secret replaces.
    const QString secret = args.at(secretArg).toString(); // shares the caller's buffer
    if (!canCarry(secret))
        return QByteArray();
    const QByteArray standIn = "maia-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    args[secretArg] = QString::fromLatin1(standIn);
    const QByteArray around = prepareCall(method, args).toUtf8();
    const int at = around.indexOf(standIn);
    if (at < 0 || around.indexOf(standIn, at + 1) >= 0)
        return QByteArray(); // cannot happen: a fresh random stand-in

    // The characters of the secret as the document writer gives them: markup
    // escaped, a carriage return as a reference so that it is not read as a
    // line end, every other character in UTF-8 (one outside the basic plane,
    // a pair of halves in the secret, as the four bytes of the one character).
    auto visit = [&secret](auto&& put) {
        for (int i = 0; i < secret.size(); ++i) {
            uint u = secret.at(i).unicode();
            if (u == '&') {
                put("&amp;");
            } else if (u == '<') {
                put("&lt;");
            } else if (u == '>') {
                put("&gt;");
            } else if (u == '\r') {
                put("&#xd;");
            } else {
                if (QChar::isHighSurrogate(u) && i + 1 < secret.size()) {
                    u = QChar::surrogateToUcs4(secret.at(i), secret.at(i + 1));
                    ++i;
                }
                char bytes[4];
                int n = 0;
                if (u < 0x80) {
                    bytes[n++] = char(u);
                } else if (u < 0x800) {
                    bytes[n++] = char(0xC0 | (u >> 6));
                    bytes[n++] = char(0x80 | (u & 0x3F));
                } else if (u < 0x10000) {
                    bytes[n++] = char(0xE0 | (u >> 12));
                    bytes[n++] = char(0x80 | ((u >> 6) & 0x3F));
                    bytes[n++] = char(0x80 | (u & 0x3F));
                } else {
                    bytes[n++] = char(0xF0 | (u >> 18));
                    bytes[n++] = char(0x80 | ((u >> 12) & 0x3F));
                    bytes[n++] = char(0x80 | ((u >> 6) & 0x3F));
                    bytes[n++] = char(0x80 | (u & 0x3F));
                }
                put(QByteArray::fromRawData(bytes, n));
                explicit_bzero(bytes, sizeof bytes);
            }
        }
    };
    int length = 0;
    visit([&length](const QByteArray& piece) { length += piece.size(); });
    // One buffer of the final size: appending never moves it, so no copy of
    // the secret is left where it was before.
    QByteArray call;
    call.reserve(around.size() - standIn.size() + length);
    call.append(around.constData(), at);
    visit([&call](const QByteArray& piece) {
        for (const char b : piece)
            call.append(b);
    });
    call.append(around.constData() + at + standIn.size(), around.size() - at - standIn.size());
    return call;
}

QString MaiaObject::prepareResponse(QVariant arg)
{
    QDomDocument doc;
    doc.appendChild(xmlDeclaration(doc));
    QDomElement response = doc.createElement(QStringLiteral("methodResponse"));
    doc.appendChild(response);
    QDomElement params = doc.createElement(QStringLiteral("params"));
    response.appendChild(params);
    if (!arg.isNull()) {
        QDomElement param = doc.createElement(QStringLiteral("param"));
        const QDomElement value = writeValue(doc, arg);
        if (!value.isNull())
            param.appendChild(value);
        params.appendChild(param);
    }
    return doc.toString(1);
}

void MaiaObject::parseResponse(QString response, QNetworkReply* reply)
{
    if (m_answered)
        return;
    m_answered = true;

    QDomDocument doc;
    QString message;
    int line = 0;
    if (!readDocument(response, &doc, &message, &line)) {
        emit fault(-32700, QStringLiteral("parse error: response not well formed at line %1: %2").arg(line).arg(message),
            reply);
    } else {
        const QDomNode first = doc.documentElement().firstChild();
        const QString kind = first.toElement().tagName().toLower();
        if (kind == QLatin1String("params")) {
            QVariant value;
            const QDomNode param = first.firstChild();
            if (!param.isNull())
                value = fromXml(param.firstChild().toElement());
            emit aresponse(value, reply);
        } else if (kind == QLatin1String("fault")) {
            const QVariantMap map = fromXml(first.firstChild().toElement()).toMap();
            emit fault(map.value(QStringLiteral("faultCode")).toInt(), map.value(QStringLiteral("faultString")).toString(),
                reply);
        } else {
            emit fault(-32600, tr("parse error: invalid xml-rpc. not conforming to the XML-RPC format."), reply);
        }
    }
    // Deferred: a receiver may still be inside this object's signal, and
    // deleting the sender under it would pull the object from beneath it.
    deleteLater();
}
