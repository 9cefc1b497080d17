#pragma once

#include <QMap>
#include <QString>

// The request header of one HTTP call to the XML-RPC server: the method and the
// header fields. Field names match in any letter case; a field's value is the
// text after its first colon, trimmed (so "Host: h:8080" keeps "h:8080"); lines
// without a colon are skipped.
class QHttpRequestHeader
{
public:
    explicit QHttpRequestHeader(QString text);
    virtual ~QHttpRequestHeader();

    // A request line and at least two fields, with the method GET or POST.
    bool isValid() const;
    QString method() const;
    // The field's value; empty when there is none.
    QString value(const QString& name) const;
    bool hasContentLength() const;
    // -1 when "Content-Length" is missing or not a plain decimal number.
    qint64 contentLength() const;

private:
    QString m_text;
    QString m_method;
    QMap<QString, QString> m_fields; // lower-cased name to value
};

// The status line and fields of the server's answer.
class QHttpResponseHeader
{
public:
    QHttpResponseHeader(int code, QString reason);
    virtual ~QHttpResponseHeader();

    void setValue(const QString& name, const QString& value);
    // The status line, the fields in ascending order of name, the empty line.
    virtual QString toString() const;

private:
    int m_code;
    QString m_reason;
    QMap<QString, QString> m_fields;
};
