/*
 * Splits a request's header text once, in the constructor, into a method and a field map that the
 * getters read; the response class works the other way, gathering fields and writing them out as
 * text. Request names are lower-cased both when stored and when looked up, while response names
 * keep the case they were given.
 */
#include "sharing/HttpHeaders.h"

#include <QStringList>

namespace {

const QString ContentLength = QStringLiteral("content-length");

} // namespace

QHttpRequestHeader::QHttpRequestHeader(QString text)
    : m_text(std::move(text))
{
    const QStringList lines = m_text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // A blank line ends the header, so nothing after it is taken for a field.
        if (line.trimmed().isEmpty())
            break;
        if (i == 0) {
            m_method = line.section(QLatin1Char(' '), 0, 0);
            continue;
        }
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        // A repeated field replaces the earlier one, so isValid() counts it once.
        m_fields[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
    }
}

QHttpRequestHeader::~QHttpRequestHeader() = default;

bool QHttpRequestHeader::isValid() const
{
    return !m_text.isEmpty() && (m_method == QLatin1String("GET") || m_method == QLatin1String("POST"))
        && m_fields.size() > 1;
}

QString QHttpRequestHeader::method() const
{
    return m_method;
}

QString QHttpRequestHeader::value(const QString& name) const
{
    return m_fields.value(name.toLower());
}

bool QHttpRequestHeader::hasContentLength() const
{
    return m_fields.contains(ContentLength);
}

qint64 QHttpRequestHeader::contentLength() const
{
    const QString text = m_fields.value(ContentLength);
    // Eighteen digits always fit a qint64, whose largest value has nineteen, so the conversion
    // below cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return -1;
    // Signs and inner spaces are refused too: "+5" gives -1.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return text.toLongLong();
}

QHttpResponseHeader::QHttpResponseHeader(int code, QString reason)
    : m_code(code)
    , m_reason(std::move(reason))
{
}

QHttpResponseHeader::~QHttpResponseHeader() = default;

void QHttpResponseHeader::setValue(const QString& name, const QString& value)
{
    m_fields[name] = value;
}

QString QHttpResponseHeader::toString() const
{
    QString text = QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(m_code).arg(m_reason);
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        text += it.key() + QStringLiteral(": ") + it.value() + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\n");
}
