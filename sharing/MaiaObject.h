#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QNetworkReply> // complete, so receivers can connect to the signals by pointer
#include <QObject>
#include <QString>
#include <QVariant>

class QDateTime;

// One outgoing XML-RPC call, from the moment the client sends it until its
// answer has been delivered, and the conversions between Qt values and XML-RPC
// documents that the client and the server share.
//
// Values written: bool, int, double, QString, QByteArray (base64), QDateTime,
// QVariantList (array) and QVariantMap (struct). Any other type has no XML-RPC
// form: it is left out of the document and a warning names it, and
// unsupportedType() lets a caller refuse such a call before it is sent.
//
// Texts are written whole, characters outside the basic plane included. A
// text holding a character XML cannot carry is never changed to fit: it is
// left out like a value without XML-RPC form, and canCarry() lets a caller
// refuse it before anything is written.
class MaiaObject : public QObject
{
    Q_OBJECT

public:
    explicit MaiaObject(QObject* parent = nullptr);
    ~MaiaObject() override;

    // The "value" element for arg, in a document of its own; a null element
    // for a value of an unsupported type.
    static QDomElement toXml(QVariant arg);
    // The value read from a "value" element; invalid for anything unreadable.
    static QVariant fromXml(const QDomElement& element);

    // The method-call document for method with args.
    static QString prepareCall(QString method, QList<QVariant> args);
    // The same as UTF-8, for a call whose argument secretArg (a string, a
    // password) must leave no copy behind: it is written straight into the
    // document's one buffer, never into another string, so overwriting that
    // buffer (SecretMemory::Wipe) is all it takes. The secret reads back as
    // it is. A secretArg outside args: none. Empty when the secret holds a
    // character XML cannot carry.
    static QByteArray prepareCallBytes(QString method, QList<QVariant> args, int secretArg);
    // The method-response document for a result; a null result gives empty params.
    static QString prepareResponse(QVariant arg);

    // Whether XML 1.0 can carry every character of text: none of the control
    // characters but tab, line feed and carriage return, no U+FFFE or
    // U+FFFF, and no half of a character outside the basic plane without its
    // other half.
    static bool canCarry(const QString& text);
    // ... of every text in value: its strings and its members' names,
    // nested ones included.
    static bool canCarry(const QVariant& value);
    // The type name of the first value (nested ones included) that has no
    // XML-RPC form; empty when every value can be written.
    static QString unsupportedType(const QVariant& value);
    static QString unsupportedType(const QList<QVariant>& values);

    // The text of a date-time in the service's form: local wall time with
    // dashes, then UTC minus local in whole hours with its sign ("-2" two hours
    // east of UTC, "+5" five hours west, "-0" at UTC).
    static QString dateTimeText(const QDateTime& value);
    // Reads the writer's own form and the compact XML-RPC form
    // (yyyyMMddThh:mm:ss, local time); an invalid date-time for anything else.
    static QDateTime dateTimeFromText(const QString& text);

    // Parses a document from a peer, refusing one nested deeper than the
    // parser can take; false with the parser's message and line otherwise.
    static bool readDocument(const QString& text, QDomDocument* doc, QString* message, int* line);

    // Building blocks shared with the fault and the server.
    static QDomElement writeValue(QDomDocument& doc, const QVariant& value);
    static QDomProcessingInstruction xmlDeclaration(QDomDocument& doc);

signals:
    // Exactly one of these per call; receivers must not keep the value's
    // reference after returning. reply is the network reply that carried the
    // answer, or null for a call that was refused before anything was sent.
    void aresponse(QVariant&, QNetworkReply* reply);
    void fault(int, const QString&, QNetworkReply* reply);

public slots:
    // Reads a method-response document, emits one of the two signals, then
    // schedules this object's deletion (never deleted inside its own signal).
    // Later calls on the same object do nothing.
    void parseResponse(QString response, QNetworkReply* reply);

private:
    bool m_answered = false;
};
